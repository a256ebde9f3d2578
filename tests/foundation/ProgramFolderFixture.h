#pragma once
// A throw-away program folder with files/ for tests of the settings and
// language code, installed as the program folder while the fixture lives.
#include "Global.h"
#include "ProgramContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ProgramFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("files");
        SetProgramFolder(root.path());
        gFilesDir = filesDir();
    }
    void TearDown() override {
        SetProgramFolder(QString());
        SetProgramArguments({});
        gFilesDir.clear();
    }
    QString programDir() const { return root.path() + "/"; }
    QString filesDir() const { return root.path() + "/files/"; }
    // Writes a file below the program folder (UTF-8, as given).
    QString writeFile(const QString& relativePath, const QByteArray& bytes) const {
        const QString path = programDir() + relativePath;
        QDir().mkpath(path.section('/', 0, -2));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    static QByteArray readFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
};
