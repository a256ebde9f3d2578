// What the shipped files/ give the main window: for every dialog of the
// parameter, wireless and download windows a model that an edition offers,
// whose row shows the button and whose press opens that dialog; and the
// Mobile_RUVO edition, which checks four of the lists word for word, starting
// without a message.
#include "DialogFactory.h"
#include "MainWindowFixture.h"
#include "OemClass.h"
#include "OemEditions.h"
#include "SettingsFiles.h"
#include "UsbIdentify.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace {

// Stands in for every dialog the main window can open: records the class and
// closes the dialog as soon as it runs.
class DialogRecorder {
public:
    // The registered functions keep a pointer to this recorder, so they must leave the factory
    // before it is destroyed. The name is captured by value because the loop variable is gone when
    // a button is pressed.
    DialogRecorder() {
        for (const QString& name : KnownDialogClasses())
            DialogFactory::instance().registerDialog(name, [this, name] {
                // The name is noted when the factory builds the dialog, even if the caller then
                // never runs it.
                opened.append(name);
                auto dialog = std::make_unique<QDialog>();
                // The timer fires once an event loop runs, which is the dialog's own loop when it
                // is run modally; without it the button press would never return. Using the dialog
                // as context drops the call if the dialog is destroyed first.
                QTimer::singleShot(0, dialog.get(), &QDialog::reject);
                return dialog;
            });
    }
    ~DialogRecorder() {
        for (const QString& name : KnownDialogClasses())
            DialogFactory::instance().unregisterDialog(name);
        // Puts the shell's real dialogs back for whatever runs next.
        RegisterShellDialogs();
    }
    DialogRecorder(const DialogRecorder&) = delete;
    DialogRecorder& operator=(const DialogRecorder&) = delete;

    // Names in the order of building, repeats included, so comparing with a list of one name also
    // proves that no second dialog was built.
    QStringList opened;
};

// One row of the printer list and what its button must open. A model with several buttons has an
// entry for each: ZW-K655 appears for its parameters, code page, Arabic, Wi-Fi, font and image
// buttons.
struct Reach {
    const char* model;
    const char* edition; // the edition that offers the model; "" the maker's own
    // A pointer to member, so the table can name a button before any window exists; the test
    // applies it to its window.
    QPushButton* T_frmMain_Mobile::*button;
    const char* dialog;
};

using M = T_frmMain_Mobile;

// One model for each dialog (and the ones the Mobile_RUVO edition names).
const Reach kReach[] = {
    {"ZW-R655S", "", &M::btnParameterSetting, "TfrmParaSet_M_IK__Special_ZW_R655S"},
    {"ZW-R655Q", "", &M::btnParameterSetting, "TfrmParaSet_M_IK__Special_ZW_R655Q"},
    {"ZW-K355", "", &M::btnParameterSetting, "T_frmParaSet_K355"},
    {"ZW-K655", "", &M::btnParameterSetting, "T_frmParaSet_K355"},
    {"PZ-WL605", "", &M::btnParameterSetting, "T_frmParaSet_K655"},
    {"W-3", "", &M::btnParameterSetting, "T_frmParaSet_WXL3"},
    {"WLJ3", "", &M::btnParameterSetting, "T_frmParaSet_WLJ3"},
    {"WLG-III", "", &M::btnParameterSetting, "T_frmParaSet_WLG36"},
    {"F7", "", &M::btnParameterSetting, "T_frmParaSet_WLG36"},
    {"WLG-II(BT4.0)", "", &M::btnParameterSetting, "T_frmParaSet_WLG3BT4"},
    {"PZ-WL305", "", &M::btnParameterSetting, "T_frmParaSet_WLG3LV"},
    {"WLG-II-LV", "", &M::btnParameterSetting, "T_frmParaSet_WLG3LV"},
    {"WLG-II", "", &M::btnParameterSetting, "T_frmParaSet_WLG1"},
    {"WG155", "", &M::btnParameterSetting, "T_frmParaSet_WG155"},
    {"SG8", "Mobile_SG8", &M::btnParameterSetting, "T_frmParaSet_WG155"},
    {"ZW-G655", "", &M::btnParameterSetting, "T_frmParaSet_G655"},
    {"ZW-G6", "", &M::btnParameterSetting, "T_frmParaSet_G655"},
    {"ZW-R655", "", &M::btnParameterSetting, "T_frmParaSet_R655"},
    {"ZW-G625", "", &M::btnParameterSetting, "T_frmParaSet_R655S"},
    {"ZW-G365", "", &M::btnParameterSetting, "TfrmParaSet_R955_2"},
    {"ZW-G655PRO", "", &M::btnParameterSetting, "TfrmParaSet_G655PRO"},
    {"ZW-G6 PRO", "", &M::btnParameterSetting, "TfrmParaSet_G655PRO"},
    {"ZW-K655", "", &M::btnSetCodepage, "T_frmSetCodepage"},
    {"ZW-K655", "", &M::Button3, "T_frmSetArabic"},
    {"ZW-K355", "", &M::Button3, "T_frmSetArabic"},
    {"ZW-G655PRO", "", &M::btnWifi, "TfrmWifiSetting_Mobile_3"},
    {"ZW-G6 PRO", "", &M::btnWifi, "TfrmWifiSetting_Mobile_2"},
    {"UG155", "", &M::btnWifi, "TfrmWifiSetting_Mobile_2"},
    {"ZW-G365", "", &M::btnWifi, "TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365"},
    {"ZW-K655", "", &M::btnWifi, "TfrmWifiSetting_Mobile_ZW_K655"},
    {"ZW-K355", "", &M::btnWifi, "T_frmWifiSetting_Mobile"},
    {"ZW-G365", "", &M::btnSetBTFunction2, "TfrmSet_Bt_1"},
    {"ZW-G365", "", &M::btnAdvancedSettings, "TfrmMobileAdvancedSettings"},
    {"Q68R", "", &M::btnRfidSet, "TfrmRfidSet"},
    {"ZW-R655Q", "", &M::btnDFU, "TfrmDFU_R655S"},
    {"ZW-G365", "", &M::btnWifiFireware, "TfrmDFU_R655S"},
    {"ZW-R655Q", "", &M::btnDownloadFont, "T_frmDownloadFont_R655S"},
    {"ZW-K655", "", &M::btnDownloadFont, "T_frmDownloadFont"},
    {"ZW-G655PRO", "", &M::btnDownloadUserFont, "TfrmDLF"},
    {"ZW-G655PRO", "", &M::btnDownloadImages, "TForm10"},
    {"ZW-R655E", "Mobile_Logistics", &M::btnDownloadImages, "TForm29"},
    {"ZW-K655", "", &M::btnDownloadImages, "T_frmDownloadImages"},
    {"ZW-K355", "", &M::btnDownloadImages, "T_frmDownloadImages"},
    {"ZW-R655", "", &M::btnTempletManage, "T_frmTempletManage"},
};

class ShippedModelLists : public MainWindowFixture {};

} // namespace

// Entry n of kReach becomes row n of the list, so one index serves the table and the window. All
// rows are worked in one window, started once; the edition of an entry only decides in which model
// list its model is looked up.
TEST_F(ShippedModelLists, EveryDialogOpensForAModelAnEditionOffers) {
    // Network rows to a closed loopback port: the printer checks find no
    // printer and let the buttons go on.
    QByteArray list = "\r\n";
    for (const Reach& reach : kReach)
        list += QByteArray(reach.model) + "|NET|NET,127.0.0.1,1|\r\n";
    // Written before the start, since the window takes its rows from this file.
    writeFile("PrinterList.txt", list);
    T_frmMain_Mobile& window = startAndShow();
    // The row number indexes kReach below, so a surplus row would read past the end of the table.
    ASSERT_EQ(rowCount(window), static_cast<int>(std::size(kReach)));

    // A set, because several models may share a dialog, as ZW-K355 and ZW-K655 do with
    // T_frmParaSet_K355.
    QSet<QString> reached;
    for (int row = 0; row < rowCount(window); ++row) {
        const Reach& reach = kReach[row];
        SCOPED_TRACE(std::string(reach.model) + " -> " + reach.dialog);
        // Fresh for each row, so a model offered by an earlier edition cannot count for this one:
        // SG8 must come from Mobile_SG8 itself.
        QStringList offered;
        const auto edition = MakeOemProfile(QStringLiteral("Mobile"), QString::fromLatin1(reach.edition));
        // Stops here on a null profile, which is dereferenced next.
        ASSERT_TRUE(edition);
        FillPrinterModelList(*edition, offered);
        EXPECT_TRUE(offered.contains(QLatin1String(reach.model)));

        window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(row));
        // The click handler is called directly after the row is made current, so the buttons
        // checked below belong to this row.
        window.lvPrinterListClick();
        QPushButton* button = window.*reach.button;
        // click() also works on a hidden button, so the press alone would not prove that the user
        // can reach it.
        ASSERT_TRUE(button->isVisibleTo(&window));
        // Lives for one row: its list starts empty, and the real dialogs are back before the next
        // row.
        DialogRecorder dialogs;
        // Counted after the row is selected, so only messages caused by the press fail the check.
        const std::size_t boxesBefore = boxes.count();
        button->click();
        EXPECT_EQ(dialogs.opened, QStringList{QLatin1String(reach.dialog)});
        EXPECT_EQ(boxes.count(), boxesBefore);
        // This takes the name from the table, since the check above already compared it with what
        // opened. The last loop therefore tells whether the table still covers each dialog named
        // there.
        reached.insert(QLatin1String(reach.dialog));
    }
    // Every dialog a main-window button opens (the certificate dialog opens
    // from the full Wi-Fi dialog; the string-key RFID dialog belongs to a
    // model whose RFID button the Mobile line does not show).
    for (const char* dialog : {"T_frmParaSet_K355",
                               "T_frmParaSet_K655",
                               "T_frmParaSet_WXL3",
                               "T_frmParaSet_WLJ3",
                               "T_frmParaSet_WLG36",
                               "T_frmParaSet_WLG3BT4",
                               "T_frmParaSet_WLG3LV",
                               "T_frmParaSet_WLG1",
                               "T_frmParaSet_WG155",
                               "T_frmParaSet_G655",
                               "T_frmParaSet_R655",
                               "T_frmParaSet_R655S",
                               "TfrmParaSet_R955_2",
                               "TfrmParaSet_G655PRO",
                               "TfrmParaSet_M_IK__Special_ZW_R655S",
                               "TfrmParaSet_M_IK__Special_ZW_R655Q",
                               "T_frmSetCodepage",
                               "T_frmSetArabic",
                               "TfrmWifiSetting_Mobile_3",
                               "TfrmWifiSetting_Mobile_2",
                               "TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365",
                               "TfrmWifiSetting_Mobile_ZW_K655",
                               "T_frmWifiSetting_Mobile",
                               "TfrmRfidSet",
                               "TfrmSet_Bt_1",
                               "TfrmMobileAdvancedSettings",
                               "T_frmDownloadFont_R655S",
                               "T_frmDownloadFont",
                               "TForm10",
                               "TForm29",
                               "T_frmDownloadImages",
                               "TfrmDLF",
                               "T_frmTempletManage",
                               "TfrmDFU_R655S"})
        EXPECT_TRUE(reached.contains(QLatin1String(dialog))) << dialog;
}

TEST_F(ShippedModelLists, RuvoEditionStartsWithoutAMessage) {
    // The edition is read at the start, so the option file must be in place before the window is
    // made.
    writeFile("Option.ini", "[Option]\r\nToolType=Mobile\r\nOemCo=Mobile_RUVO\r\nCompanyType=\r\n");
    T_frmMain_Mobile& window = startAndShow();
    EXPECT_EQ(gOemCo, "Mobile_RUVO");
    EXPECT_EQ(boxes.count(), 0u);
    // Runs only when the check above has failed, and then prints the text of each message to show
    // which list was refused.
    for (const auto& box : boxes.shown())
        ADD_FAILURE() << box.request.text.toStdString();
    // Its lists give ZW-K655 the Arabic and image buttons.
    writeFile("PrinterList.txt", "\r\nZW-K655|NET|NET,127.0.0.1,1|\r\n");
    // Empties the rows of the first start, so that the reload shows just the list written above,
    // in the same window and edition.
    window.lvPrinterList->clear();
    // No row is clicked afterwards: loading itself must select the printer and show its buttons.
    window.LoadPrinterList();
    EXPECT_TRUE(window.Button3->isVisibleTo(&window));
    EXPECT_TRUE(window.btnDownloadImages->isVisibleTo(&window));
}
