// The dialog factory: creation by class name, the one prepare step, the
// modal show and the freeing afterwards; unbuilt classes show nothing.
#include "DialogFactory.h"

#include <QShowEvent>
#include <gtest/gtest.h>

namespace {

// Closes itself with its result as soon as it is shown and reports its end.
class SelfClosingDialog : public QDialog {
public:
    // The constructor raises the counter and the destructor lowers it, so it holds the number of
    // dialogs now alive. The int must outlive them all.
    explicit SelfClosingDialog(int* alive) : alive_(alive) { ++*alive_; }
    ~SelfClosingDialog() override { --*alive_; }
    int result = 7;

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        // Queued, because done() has to run inside the modal loop. Called directly during the show
        // it would come before that loop starts, and nothing would end the loop afterwards.
        QMetaObject::invokeMethod(
            this, [this] { done(result); }, Qt::QueuedConnection);
    }

private:
    int* alive_;
};

class DialogFactoryTest : public testing::Test {
protected:
    // The factory is shared by the whole process, so whatever a test leaves behind would reach the
    // next one. The instances go first because their destructors write to this fixture's counter.
    // A test that registers a further name has to add it here.
    void TearDown() override {
        factory.releaseStartUpInstances();
        factory.unregisterDialog("TForm10");
        factory.unregisterDialog("TfrmDFU_R655S");
    }
    void registerSelfClosing(const QString& name) {
        // The maker captures the fixture and must not be called after the fixture is gone, which
        // is why TearDown unregisters it.
        factory.registerDialog(name, [this] { return std::make_unique<SelfClosingDialog>(&alive); });
    }
    DialogFactory& factory = DialogFactory::instance();
    int alive = 0;
};

// Without a registered maker the prepare step must not run either, as there is no dialog to hand
// to it.
TEST_F(DialogFactoryTest, UnbuiltDialogShowsNothing) {
    EXPECT_FALSE(factory.isRegistered("TfrmDFU_R655S"));
    EXPECT_EQ(factory.create("TfrmDFU_R655S"), nullptr);
    bool prepared = false;
    DialogFactory::ShowOptions options;
    options.prepare = [&prepared](QDialog&) { prepared = true; };
    EXPECT_EQ(factory.showModal("TfrmDFU_R655S", options), DialogFactory::kNotShown);
    EXPECT_FALSE(prepared);
}

TEST_F(DialogFactoryTest, ShowsModallyWithTheFieldSetAndFreesTheDialog) {
    registerSelfClosing("TfrmDFU_R655S");
    bool otaSeen = false;
    DialogFactory::ShowOptions options;
    options.toTop = true;
    options.prepare = [&](QDialog& dialog) {
        dialog.setProperty(kPropWifiModuleOta, true);
        // Becomes true only if the property can be read back and the dialog is still hidden, which
        // proves that prepare runs before the show.
        otaSeen = dialog.property(kPropWifiModuleOta).toBool() && !dialog.isVisible();
    };
    // The 7 is the dialog's own result, passed through done() and returned by showModal.
    EXPECT_EQ(factory.showModal("TfrmDFU_R655S", options), 7);
    EXPECT_TRUE(otaSeen);
    EXPECT_EQ(alive, 0) << "the dialog is freed when it closes";
}

TEST_F(DialogFactoryTest, LaterRegistrationReplacesAndUnregisterForgets) {
    // A plain QDialog does not close itself, so the 7 below can come only from the second
    // registration.
    factory.registerDialog("TForm10", [] { return std::make_unique<QDialog>(); });
    registerSelfClosing("TForm10");
    EXPECT_EQ(factory.showModal("TForm10"), 7);
    factory.unregisterDialog("TForm10");
    EXPECT_EQ(factory.showModal("TForm10"), DialogFactory::kNotShown);
}

TEST_F(DialogFactoryTest, StartUpInstancesOfRegisteredClassesLiveUntilReleased) {
    registerSelfClosing("TForm10");
    registerSelfClosing("TfrmDFU_R655S");
    factory.createStartUpInstances();
    factory.createStartUpInstances(); // no second instance
    // Two calls for two registered classes leave one instance each. The start-up classes without a
    // maker are passed over, so asking for one of them gives null.
    EXPECT_EQ(alive, 2);
    ASSERT_NE(factory.startUpInstance("TForm10"), nullptr);
    EXPECT_FALSE(factory.startUpInstance("TForm10")->isVisible());
    EXPECT_EQ(factory.startUpInstance("T_frmParaSet_K355"), nullptr);
    factory.releaseStartUpInstances();
    EXPECT_EQ(alive, 0);
}

TEST(DialogClassLists, StartUpListInCreationOrderAndEveryDialogKnown) {
    const QStringList& startUp = StartUpDialogClasses();
    ASSERT_EQ(startUp.size(), 29);
    EXPECT_EQ(startUp.first(), "T_frmMain_Mobile");
    EXPECT_EQ(startUp[1], "T_frmPrinterManage");
    EXPECT_EQ(startUp.last(), "TfrmDLF");
    // removeDuplicates changes the list it works on and returns how many entries it removed, so it
    // is given a copy and must answer 0.
    EXPECT_EQ(QStringList(startUp).removeDuplicates(), 0);
    // Starts at 1 because the first entry, the main window, is not required to be among the known
    // dialogs.
    for (qsizetype i = 1; i < startUp.size(); ++i)
        EXPECT_TRUE(KnownDialogClasses().contains(startUp[i])) << startUp[i].toStdString();
}

} // namespace
