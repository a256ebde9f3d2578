#pragma once
// A program folder of its own for a benchmark that starts the program, laid
// out as shipped: a copy of files/ its owner may write, our command library
// in Vandir/ (without it the start warns, and waits for the warning to be
// closed), and a private per-user data folder. The program starts there
// while it lives; the folder it found at an earlier start is forgotten.
#include "Global.h"
#include "ProgramContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class BenchProgramFolder {
public:
    BenchProgramFolder() {
        QDir().mkpath(filesDir());
        const QDir shipped(QStringLiteral(ZORV_FILES_DIR));
        for (const QString& name : shipped.entryList(QDir::Files)) {
            QFile::copy(shipped.filePath(name), filesDir() + name);
            QFile::setPermissions(filesDir() + name, QFile::ReadOwner | QFile::WriteOwner);
        }
        const QFileInfo library(QStringLiteral(ZORV_COMMANDS_LIBRARY));
        QDir().mkpath(root.path() + "/Vandir");
        for (const QString& name : {library.fileName(), QStringLiteral("PermissionTable.txt")})
            QFile::copy(library.dir().filePath(name), root.path() + "/Vandir/" + name);
        qputenv("XDG_DATA_HOME", (root.path() + "/xdg").toUtf8());
        SetProgramFolder(root.path());
        SetProgramArguments({QStringLiteral("ZorvUtility")});
        gExeDir.clear();
    }
    ~BenchProgramFolder() {
        SetProgramFolder(QString());
        gExeDir.clear();
    }
    BenchProgramFolder(const BenchProgramFolder&) = delete;
    BenchProgramFolder& operator=(const BenchProgramFolder&) = delete;

    QString filesDir() const { return root.path() + "/files/"; }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(filesDir() + name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bytes);
    }

private:
    QTemporaryDir root;
};
