#pragma once
// A program folder holding a copy of the shipped files/, a private per-user
// data folder, a box hook, and the program started on them through the
// program entry (singletons, main window, printer entry dialog).
#include "BoxKinds.h"
#include "FormMain_Mobile.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "ProgramContext.h"
#include "ProgramMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir().mkpath(filesDir());
        const QDir shipped(QStringLiteral(ZORV_FILES_DIR));
        for (const QString& name : shipped.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(shipped.filePath(name), filesDir() + name));
        for (const QString& name : QDir(filesDir()).entryList(QDir::Files))
            QFile(filesDir() + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        savedXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", (root.path() + "/xdg").toUtf8());
        QDir().mkpath(root.path() + "/xdg");
#ifdef ZORV_COMMANDS_LIBRARY
        installCommandsLibrary();
#endif
        SetProgramFolder(root.path());
        SetProgramArguments({QStringLiteral("ZorvUtility")});
        gExeDir.clear();
        gFilesDir = filesDir();
        gLangId.clear();
    }
    void TearDown() override {
        const QStringList broken = BoxesBreakingTheKindRule(
            boxes.shown(), BoxTitlesOf(QStringLiteral(ZORV_FILES_DIR "/UtilityForMobileLanguage.ini")));
        EXPECT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
        windows.reset();
        SetProgramFolder(QString());
        SetProgramArguments({});
        qputenv("XDG_DATA_HOME", savedXdg);
        gExeDir.clear();
        gFilesDir.clear();
    }

    QString filesDir() const {
        return root.path() + "/files/";
    }

#ifdef ZORV_COMMANDS_LIBRARY
    // Our command library beside the program, as shipped: it gives a selection
    // its model name and the permission values that some buttons test. A copy
    // already there is replaced, so a test that took it away can put it back.
    void installCommandsLibrary() const {
        const QFileInfo library(QStringLiteral(ZORV_COMMANDS_LIBRARY));
        ASSERT_TRUE(QDir(root.path()).mkpath("Vandir"));
        for (const QString& name : {library.fileName(), QStringLiteral("PermissionTable.txt")}) {
            const QString target = root.path() + "/Vandir/" + name;
            QFile::remove(target);
            ASSERT_TRUE(QFile::copy(library.dir().filePath(name), target)) << name.toStdString();
        }
    }
#endif

    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(filesDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray readFile(const QString& name) const {
        QFile file(filesDir() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The program entry up to the message loop, with these parameters.
    T_frmMain_Mobile& start(const QStringList& parameters = {}) {
        SetProgramArguments(QStringList{QStringLiteral("ZorvUtility")} + parameters);
        windows = StartProgram();
        return *windows->Main;
    }
    T_frmMain_Mobile& startAndShow(const QStringList& parameters = {}) {
        T_frmMain_Mobile& window = start(parameters);
        window.show();
        return window;
    }

    static int rowCount(const T_frmMain_Mobile& window) {
        return window.lvPrinterList->topLevelItemCount();
    }
    static int selectedRow(const T_frmMain_Mobile& window) {
        const auto items = window.lvPrinterList->selectedItems();
        return items.isEmpty() ? -1 : window.lvPrinterList->indexOfTopLevelItem(items.first());
    }

    QTemporaryDir root;
    QByteArray savedXdg;
    BoxTestHook boxes;
    std::unique_ptr<ProgramWindows> windows;
};
