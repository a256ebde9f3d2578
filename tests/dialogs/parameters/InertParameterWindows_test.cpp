// The parameter windows that exchange nothing: the developers' skeleton the
// main window shows in debug mode, and the R955 window made at start-up.
#include "BlockDialogFixture.h"
#include "DialogFactory.h"

#include <QTabWidget>

namespace {

using InertWindows = BlockDialogFixture;

// One press of the parameter button brings up two dialogs in turn. Their names are collected as
// they appear, and the order is compared at the end.
TEST_F(InertWindows, InDebugModeTheSkeletonComesBeforeTheModelsDialog) {
    // The destructor clears the global flag when the test body is left, also after an early
    // return, so later tests do not get the skeleton as well.
    struct DebugMode {
        DebugMode() { gDebugMode = true; }
        ~DebugMode() { gDebugMode = false; }
    } debug;
    printer.setParaBlock(Golden({}));
    startWithPrinter("PZ-WL605"); // the K655 dialog
    QStringList order;
    // Registered before the button is pressed, since the skeleton appears within the same press as
    // the K655 dialog.
    dialogs.expect("TfrmParaSetDynamicA", [&](QDialog& d) {
        order << d.objectName();
        const QString caption = text("Lang_All_00210091_11");
        EXPECT_EQ(d.windowTitle(), caption);
        EXPECT_EQ(d.size(), QSize(1266, 585));
        auto* pages = control<QTabWidget>(d, "pagecA");
        const struct {
            const char* tab;
            bool visible;
            QString text;
        } tabs[] = {{"tabsUserParaA", true, caption},
                    {"tabsUserParaB", false, caption},
                    {"tabsUserParaBt", false, ""}};
        for (const auto& tab : tabs) {
            // A hidden tab keeps its index and its text, so the invisible pages can be looked up
            // in the same way as the visible one.
            const int index = pages->indexOf(control<QWidget>(d, tab.tab));
            EXPECT_EQ(pages->isTabVisible(index), tab.visible) << tab.tab;
            EXPECT_EQ(pages->tabText(index), tab.text) << tab.tab;
        }
        for (const char* name : {"pagecA_2", "PageControl1"})
            EXPECT_NE(d.findChild<QTabWidget*>(name), nullptr) << name;
        for (const char* name : {"edtlbl_Codepage", "cmbCodepage", "txtSupport_Codepage", "StatusBarA",
                                 "pnlTool", "btnRead", "btnWrite"})
            EXPECT_NE(d.findChild<QWidget*>(name), nullptr) << name;
    });
    openParameters("T_frmParaSet_K655", [&](QDialog& d) { order << d.objectName(); });
    EXPECT_EQ(order, (QStringList{"TfrmParaSetDynamicA", "T_frmParaSet_K655"}));
}

// The window is fetched from the factory without pressing the button. Zero connections and zero
// message boxes show that making it neither reads the printer nor reports anything.
TEST_F(InertWindows, TheR955WindowIsMadeHiddenAtStartUpWithoutPrinterTraffic) {
    startWithPrinter("ZW-R955");
    QDialog* window = DialogFactory::instance().startUpInstance("T_frmParaSet_R955");
    // The pointer is used on the following lines, so the test has to stop here if there is no
    // window.
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(405, 310));
    for (const char* name : {"txtBTPWD", "chkSimplePairing", "cmbDensity", "cmbPaperType",
                             "cmbCoverPositioning", "cmbStandBy", "cmbPowerDown", "cmbProtocolType",
                             "txtFirstPageFeed", "txtFeedAfterLocation", "btnSet", "btnClose"})
        EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(emulator.connectionCount(), 0);
    EXPECT_EQ(boxes.count(), 0u);
}

} // namespace
