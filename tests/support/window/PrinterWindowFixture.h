#pragma once
// Set-up of the window tests that talk to a printer: the three port-library
// units plugged into one emulated printer in process, a fake clock, a box
// hook, and a program folder whose language file answers each key with the
// key itself (so a test reads which text a window showed).
#include "BoxKinds.h"
#include "Clock.h"
#include "EmulatedPortLibrary.h"
#include "EmulatedPrinter.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PrinterLibCpcl.h"
#include "PrinterLibEsc.h"
#include "PrinterLibTspl.h"
#include "ProgramContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

inline BArr Bytes(const std::string& s) {
    return BArr(s.begin(), s.end());
}

// The V1 text command as the printer receives it.
inline BArr V1(const std::string& line) {
    return Bytes("\x1b\x1c& V1 " + line + "\r\n");
}

class PrinterWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("files");
        SetProgramFolder(root.path());
        gExeDir = root.path() + "/";
        gFilesDir = root.path() + "/files/";
        gLangFile = "Lang.ini";
        gLangId = "1033";
        writeLanguageFile({});
        plug(library);
        gPrinterProtocol = 0;
        gPortName = "USB";
        gSdkPrinterModel = "M1";
        gPrinterModel.clear();
        gFeatureModel.clear();
        gPortOpened = 0;
        gLastSdkResult = 0;
        gErr_OpenPort = "ErrOpen";
        gErr_ReadData = "ErrRead";
        gErr_Receive = "ErrReceive";
        gMSG_Title_Error = "Error";
        gMSG_Title_Message = "Message";
        gMSG_Title_Warn = "Warn";
    }
    void TearDown() override {
        const QStringList broken = BoxesBreakingTheKindRule(
            boxes.shown(), {{gMSG_Title_Error}, {gMSG_Title_Warn}, {gMSG_Title_Message}});
        EXPECT_TRUE(broken.isEmpty()) << broken.join('\n').toStdString();
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()}) {
            unit->destroy();
            unit->setLibrary(nullptr);
        }
        gPortOpened = 0;
        SetProgramFolder(QString());
        gFilesDir.clear();
        gExeDir.clear();
    }

    // Routes the three library units to this emulated library (for a table
    // case that needs a printer of its own).
    static void plug(EmulatedPortLibrary& emulated) {
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()}) {
            unit->destroy();
            unit->setLibrary(&emulated);
        }
        EscUnit().create("M1");
    }

    void selectModel(const QString& model) {
        gPrinterModel = model;
        gFeatureModel = model;
    }

    // Every key of the language section answers "<key>"; extra lines are added as given.
    void writeLanguageFile(const QStringList& extraLines) {
        QFile file(gFilesDir + gLangFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[1033]\r\n");
        for (const char* key :
             {"Lang_PrinterState_0", "Lang_PrinterState_3", "Lang_PrinterState_4", "Lang_PrinterState_7",
              "Lang_PrinterState_13", "Lang_PrinterState_bit0_1", "Lang_PrinterState_bit1_1",
              "Lang_PrinterState_bit2_1", "Lang_PrinterState_bit3_1", "Lang_State_Normal",
              "FormInfo_NoAnswer", "FormInfo_Unusable"})
            file.write(QByteArray(key) + "=<" + key + ">\r\n");
        // The read-fault lines keep the items they name.
        for (const char* key : {"ReadFault_Unanswered", "ReadFault_Unusable"})
            file.write(QByteArray(key) + "=<" + key + " {0}>\r\n");
        for (const QString& line : extraLines)
            file.write(line.toUtf8() + "\r\n");
    }

    // Every port that was opened has been closed again.
    void expectPortClosed() const { expectPortClosed(library); }
    static void expectPortClosed(const EmulatedPortLibrary& emulated) {
        EXPECT_FALSE(emulated.portOpen());
        EXPECT_EQ(gPortOpened.load(), 0);
    }

    QTemporaryDir root;
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    BoxTestHook boxes;
    EmulatedPrinter printer;
    EmulatedPortLibrary library{printer};
};
