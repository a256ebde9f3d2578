/*
 * Each test gets a temporary program folder and fixed values in the program's globals. SetUp first
 * saves the current texts and settings, then points the program folder and gFilesDir into the
 * temporary root, copies the language file there and sets known values. TearDown puts the saved
 * values back by position and empties the folder, the model names and the selected address, so no
 * path into the removed folder stays behind.
 */
#pragma once
// A throw-away program folder for the printer list and its windows: files/
// with the shipped language file, English texts, the common texts the
// windows show, and a box hook that answers every message.
#include "Global.h"
#include "MessageBoxes.h"
#include "ProgramContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class PrinterListFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // TearDown reads these back by index, 0 for gLangFile up to 9 for gClose, so both orders
        // must change together.
        saved = {gLangFile,          gLangId,    gToolType,          gMSG_Title_Error,
                 gMSG_Title_Message, gConnectOK, gErr_CreatePrinter, gErr_OpenPort,
                 gErr_FileNotExist,  gClose};
        // QFile::copy creates no directories, so files/ must exist before the language file is
        // copied.
        QDir(root.path()).mkpath("files");
        SetProgramFolder(root.path());
        gFilesDir = root.path() + "/files/";
        ASSERT_TRUE(QFile::copy(ZORV_FILES_DIR "/UtilityForMobileLanguage.ini",
                                gFilesDir + "UtilityForMobileLanguage.ini"));
        gLangFile = "UtilityForMobileLanguage.ini";
        gLangId = "1033";
        gToolType = "Mobile";
        gMSG_Title_Error = "Error";
        gMSG_Title_Message = "Message";
        gConnectOK = "Connected";
        gErr_CreatePrinter = "Cannot create printer";
        gErr_OpenPort = "Cannot open port";
        gErr_FileNotExist = "The file does not exist.";
        gClose = "Close";
        gPrinterNameList = QStringList{"Q68R", "ZW-G655PRO", "KOBRE", "NB952"};
        gSelectedIp.clear();
    }
    void TearDown() override {
        SetProgramFolder(QString());
        gFilesDir.clear();
        gLangFile = saved[0];
        gLangId = saved[1];
        gToolType = saved[2];
        gMSG_Title_Error = saved[3];
        gMSG_Title_Message = saved[4];
        gConnectOK = saved[5];
        gErr_CreatePrinter = saved[6];
        gErr_OpenPort = saved[7];
        gErr_FileNotExist = saved[8];
        gClose = saved[9];
        gPrinterNameList.clear();
        gSelectedIp.clear();
    }

    QString listPath() const { return gFilesDir + "PrinterList.txt"; }
    // The bytes go out as given, since the file is not opened in text mode. A failed open ends
    // this helper only, not the calling test.
    void writeList(const QByteArray& bytes) const {
        QFile file(listPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // A missing list and an empty one both read as an empty array.
    QByteArray readList() const {
        QFile file(listPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir root;
    BoxTestHook boxes;
    QStringList saved; // the globals this fixture sets, restored afterwards
};
