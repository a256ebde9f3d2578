// Every window the main window opens, in English and in Simplified Chinese,
// shows its captions whole: no label, button, check box, group title,
// caption field or list column is narrower than its text, and none is
// covered; each opens on the screen, titled with the words of its button. The language is
// switched on the running program, as a user does with the language combo.
#include "DialogFixture.h"
#include "DownloadDialogs.h"
#include "FormDevTest.h"
#include "FormMsgBox.h"
#include "ParameterDialogs.h"
#include "TextFit.h"
#include "WirelessDialogs.h"

#include <QScreen>

namespace {

struct Opening {
    const char* model;
    const char* button; // the main window's button that opens the window
    // The window's title begins with the button's words. Not so for the
    // windows that serve more than one button (the printer entry, the
    // firmware window) and the Wi-Fi set-up windows, which take the
    // settings title.
    bool titledAsButton = true;
};

// One model for each window a button opens.
const Opening kOpenings[] = {
    {"ZW-R655S", "btnParameterSetting"},
    {"ZW-R655Q", "btnParameterSetting"},
    {"ZW-K355", "btnParameterSetting"},
    {"PZ-WL605", "btnParameterSetting"},
    {"W-3", "btnParameterSetting"},
    {"WLJ3", "btnParameterSetting"},
    {"WLG-III", "btnParameterSetting"},
    {"WLG-II(BT4.0)", "btnParameterSetting"},
    {"PZ-WL305", "btnParameterSetting"},
    {"WLG-II", "btnParameterSetting"},
    {"WG155", "btnParameterSetting"},
    {"ZW-G655", "btnParameterSetting"},
    {"ZW-R655", "btnParameterSetting"},
    {"ZW-G625", "btnParameterSetting"},
    {"ZW-G365", "btnParameterSetting"},
    {"ZW-G655PRO", "btnParameterSetting"},
    {"ZW-K655", "btnSetCodepage"},
    {"ZW-K655", "Button3"},
    {"ZW-G655PRO", "btnWifi", false},
    {"ZW-G6 PRO", "btnWifi", false},
    {"ZW-G365", "btnWifi", false},
    {"ZW-K655", "btnWifi"},
    {"ZW-K355", "btnWifi"},
    {"ZW-G365", "btnSetBTFunction2"},
    {"ZW-G365", "btnAdvancedSettings"},
    {"Q68R", "btnRfidSet"},
    {"ZW-R655Q", "btnDFU"},
    {"ZW-G365", "btnWifiFireware", false},
    {"ZW-R655Q", "btnDownloadFont"},
    {"ZW-K655", "btnDownloadFont"},
    {"ZW-G655PRO", "btnDownloadUserFont"},
    {"ZW-G655PRO", "btnDownloadImages"},
    {"ZW-K655", "btnDownloadImages"},
    {"ZW-R655", "btnTempletManage"},
    {"ZW-K655", "btnPrintText"},
    {"ZW-K655", "btnCommandTest"},
    {"ZW-G655PRO", "btnPrinterInformation"},
    {"ZW-G655PRO", "btnPrinterStatus"},
    {"ZW-G655PRO", "btnReadIp"},
    {"ZW-K655", "btnAddPrinter", false},
    {"ZW-K655", "btnModifyPrinter", false},
};

class WindowTextFit : public DialogFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        RegisterParameterDialogs();
        RegisterWirelessDialogs();
        RegisterDownloadDialogs();
        DialogFixture::SetUp();
    }
    // The program started in the other language and switched to this one.
    T_frmMain_Mobile& startIn(const QString& language, const char* model) {
        writeFile("PrinterList.txt",
                  "\r\n" + QByteArray(model) + "|NET|" + portSetting().toUtf8() +
                      "|desk\r\nWLG-II(BT4.0)|USB|USB|\r\nZW-G655PRO|COM|COM1,115200,n,8,1,n|\r\n");
        writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=0\r\n");
        T_frmMain_Mobile& window = startAndShow();
        window.ApplyLanguage(language == QLatin1String("1033") ? QStringLiteral("2052")
                                                               : QStringLiteral("1033"));
        window.ApplyLanguage(language);
        return window;
    }
};

std::string joined(const QStringList& found) {
    return found.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST_P(WindowTextFit, MainWindowShowsEveryCaptionWhole) {
    for (const char* model : {"ZW-G655PRO", "ZW-R655", "ZW-G365", "WLG-II(BT4.0)"}) {
        T_frmMain_Mobile& window = startIn(QLatin1String(GetParam()), model);
        EXPECT_EQ(joined(CutCaptions(window)), "") << model;
        windows.reset();
    }
}

TEST_P(WindowTextFit, EveryWindowAButtonOpensShowsEveryCaptionWhole) {
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(std::string(opening.button) + " of " + opening.model);
        T_frmMain_Mobile& window = startIn(QLatin1String(GetParam()), opening.model);
        auto* button = window.findChild<QAbstractButton*>(QLatin1String(opening.button));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisibleTo(&window));
        QString opened;
        QStringList found;
        dialogs.expect("*", [&](QDialog& dialog) {
            opened = dialog.objectName();
            found = CutCaptions(dialog);
            if (opening.titledAsButton && !dialog.windowTitle().startsWith(button->text()))
                found << QStringLiteral("titled \"%1\" under the button \"%2\"")
                             .arg(dialog.windowTitle(), button->text());
            // A window that fits the screen opens on it.
            const QRect area = dialog.screen()->availableGeometry();
            if (dialog.width() <= area.width() && dialog.height() <= area.height() &&
                !area.contains(dialog.frameGeometry()))
                found << QStringLiteral("off the screen at %1,%2").arg(dialog.x()).arg(dialog.y());
        });
        dialogs.run([button] { button->click(); });
        dialogs.clear();
        EXPECT_FALSE(opened.isEmpty()) << "no window opened";
        EXPECT_EQ(joined(found), "") << opened.toStdString();
        windows.reset();
    }
}

// The windows that no button of the models above opens (other editions'
// models, other command sets, windows made but never opened, the text box
// and the developer's window), each made and shown as the program makes it.
TEST_P(WindowTextFit, WindowsNoButtonAboveOpensShowEveryCaptionWhole) {
    startIn(QLatin1String(GetParam()), "ZW-G655PRO");
    std::vector<std::pair<QString, std::function<std::unique_ptr<QWidget>()>>> windowsToShow;
    for (const char* name :
         {"TForm20", "TForm29", "TForm7", "T_frmDownloadFile_TSPL", "T_frmImagesManageTSPL",
          "T_frmParaSet_R955", "T_frmPrintTextMobile", "TfrmDLFile", "TfrmParaSetDynamicA",
          "TfrmPrinterText_ESC", "TfrmRfidSet_M_SK__Special_ZW_G365"})
        windowsToShow.emplace_back(name,
                                   [name] { return DialogFactory::instance().create(QLatin1String(name)); });
    windowsToShow.emplace_back("TfrmFormMsgBox", [] {
        auto box = std::make_unique<TfrmFormMsgBox>();
        box->SetMessage(QStringLiteral("A longer text\r\nof two lines"));
        return box;
    });
    windowsToShow.emplace_back("TfrmTestMain", [] { return std::make_unique<TfrmTestMain>(); });
    for (const auto& [name, make] : windowsToShow) {
        std::unique_ptr<QWidget> shown = make();
        ASSERT_NE(shown, nullptr) << name.toStdString();
        shown->show();
        QTest::qWait(20);
        EXPECT_EQ(joined(CutCaptions(*shown)), "") << name.toStdString();
        shown->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextFit, testing::Values("1033", "2052"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "1033" ? "English" : "Chinese";
                         });
