// The main window opens the dialogs of the dialog folders only through the
// factory, by class name: a stand-in registered under the parameter dialogs'
// names is what the parameter button shows, modally, for the selected printer.
#include "DialogChoice.h"
#include "DialogFixture.h"

namespace {

const QStringList kParameterDialogs = {"TfrmParaSet_M_IK__Special_ZW_R655S",
                                       "TfrmParaSet_M_IK__Special_ZW_R655Q",
                                       "T_frmParaSet_K355",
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
                                       "TfrmParaSet_G655PRO"};

class StandInDialog : public QDialog {
public:
    explicit StandInDialog(const QString& className) { setObjectName(className); }
};

class StandInDialogShow : public DialogFixture {
protected:
    void TearDown() override {
        for (const QString& name : kParameterDialogs)
            DialogFactory::instance().unregisterDialog(name);
        DialogFixture::TearDown();
    }
};

} // namespace

TEST_F(StandInDialogShow, ParameterButtonShowsTheRegisteredDialogModally) {
    for (const QString& name : kParameterDialogs)
        DialogFactory::instance().registerDialog(name,
                                                 [name] { return std::make_unique<StandInDialog>(name); });
    startWithPrinter(QStringLiteral("ZW-R655"));

    QString shown;
    bool modal = false;
    dialogs.expect("*", [&](QDialog& dialog) {
        shown = dialog.objectName();
        modal = dialog.isModal();
    });
    press("btnParameterSetting");

    EXPECT_TRUE(kParameterDialogs.contains(shown)) << shown.toStdString();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(boxes.shown().empty());
}

// The test-text button asks these printers for their command set first: only
// an answer byte counts. A silent printer gets the read error box naming the
// command set, and no dialog; an answer of 2 opens the label dialog.
TEST_F(StandInDialogShow, TestTextButtonCountsOnlyAnAnsweredCommandSet) {
    startWithPrinter(QStringLiteral("K6PLUS"));
    printer.setAnswerFault(EmulatedPrinter::AnswerFault::Silent);
    press("btnPrintText");
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, "Cannot read data from the printer.\nNo answer came for: Command language.");

    printer.setAnswerFault(EmulatedPrinter::AnswerFault::None);
    printer.setCommandSet(2);
    QString shown;
    dialogs.expect("*", [&](QDialog& dialog) { shown = dialog.objectName(); });
    press("btnPrintText");
    EXPECT_EQ(shown, QStringLiteral("T_frmPrintTextMobile"));
    EXPECT_EQ(boxes.count(), 1u);
}
