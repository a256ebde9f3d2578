/*
 * Keeps a map from class name to creator and makes dialogs through it, so a caller needs only the
 * name. create is the common path: showModal uses it for a dialog that lives for one call,
 * createStartUpInstances for the hidden ones kept in startUp_. Creators have to be registered
 * before either runs, since a missing one gives null and a log line. Of the two fixed name lists,
 * only the start-up list is read here.
 */
#include "DialogFactory.h"

#include "DebugLog.h"
#include "DialogControls.h"
#include "GlobalVar.h"
#include "ProgramState.h"

namespace {

void LogNotBuilt(const QString& className) {
    const QString text = QStringLiteral("DialogFactory: no dialog built for ") + className;
    DebugLog(text);
    // The diagnostic line above is written even while the global object does not exist yet.
    if (gGlobalVar)
        gGlobalVar->Log(text);
}

} // namespace

DialogFactory& DialogFactory::instance() {
    static DialogFactory factory;
    return factory;
}

void DialogFactory::registerDialog(const QString& className, Creator creator) {
    // Assignment through the index both adds a new class and replaces the creator of a known one.
    creators_[className] = std::move(creator);
}

// Drops only the creator; a start-up instance already made of the class stays in startUp_.
void DialogFactory::unregisterDialog(const QString& className) {
    creators_.erase(className);
}

bool DialogFactory::isRegistered(const QString& className) const {
    return creators_.count(className) != 0;
}

QStringList DialogFactory::registeredClasses() const {
    QStringList classes;
    // The map is ordered by key, so the names come out sorted, not in order of registration.
    for (const auto& entry : creators_)
        classes << entry.first;
    return classes;
}

std::unique_ptr<QDialog> DialogFactory::create(const QString& className) const {
    const auto it = creators_.find(className);
    // A creator that itself returns null ends like an unregistered class: logged below, and null
    // for the caller.
    std::unique_ptr<QDialog> dialog = it == creators_.end() ? nullptr : it->second();
    if (dialog)
        ClearDefaultButtons(dialog.get());
    else
        LogNotBuilt(className);
    return dialog;
}

// The local pointer owns the dialog, so it is destroyed on return and the caller keeps nothing but
// the result code. kNotShown is -1, apart from Qt's Rejected (0) and Accepted (1).
int DialogFactory::showModal(const QString& className, const ShowOptions& options) const {
    std::unique_ptr<QDialog> dialog = create(className);
    if (!dialog)
        return kNotShown;
    // Runs before the window is shown, so that the dialog's first show already finds the fields
    // set.
    if (options.prepare)
        options.prepare(*dialog);
    if (options.toTop)
        BringFormToTop(dialog.get());
    return dialog->exec();
}

// The loop starts at index 2 because the first two names belong to the program entry, which leaves
// 27 of the 29 as candidates; changing the head of the list changes what is skipped.
void DialogFactory::createStartUpInstances() {
    const QStringList& classes = StartUpDialogClasses();
    // The main window and the printer entry dialog are made by the program entry.
    for (qsizetype i = 2; i < classes.size(); ++i) {
        // Unregistered classes are passed over without a log line, and classes that already have
        // an instance are not made twice, so a repeated call adds only what is missing.
        if (!isRegistered(classes[i]) || startUpInstance(classes[i]))
            continue;
        if (auto dialog = create(classes[i]))
            startUp_.emplace_back(classes[i], std::move(dialog));
    }
}

void DialogFactory::releaseStartUpInstances() {
    startUp_.clear();
}

// Destroys the instances before the creators that made them.
void DialogFactory::clear() {
    startUp_.clear();
    creators_.clear();
}

// The pointer stays owned by startUp_ and dangles after releaseStartUpInstances or clear.
QDialog* DialogFactory::startUpInstance(const QString& className) const {
    for (const auto& [name, dialog] : startUp_)
        if (name == className)
            return dialog.get();
    return nullptr;
}

const QStringList& KnownDialogClasses() {
    static const QStringList classes = {
        // Parameter dialogs.
        "T_frmParaSet_K355", "T_frmParaSet_K655", "T_frmParaSet_WXL3", "T_frmParaSet_WLJ3",
        "T_frmParaSet_WLG36", "T_frmParaSet_WLG3BT4", "T_frmParaSet_WLG3LV", "T_frmParaSet_WLG1",
        "T_frmParaSet_WG155", "T_frmParaSet_G655", "T_frmParaSet_R655", "T_frmParaSet_R655S",
        "TfrmParaSet_R955_2", "TfrmParaSet_G655PRO", "TfrmParaSet_M_IK__Special_ZW_R655S",
        "TfrmParaSet_M_IK__Special_ZW_R655Q", "TfrmParaSetDynamicA", "T_frmSetCodepage", "T_frmSetArabic",
        "T_frmParaSet_R955",
        // Wireless dialogs.
        "TfrmWifiSetting_Mobile_3", "TfrmWifiSetting_Mobile_2",
        "TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365", "TfrmWifiSetting_Mobile_ZW_K655",
        "T_frmWifiSetting_Mobile", "TForm20", "TfrmRfidSet_M_SK__Special_ZW_G365", "TfrmRfidSet",
        "TfrmSet_Bt_1", "TfrmMobileAdvancedSettings",
        // Downloads.
        "T_frmDownloadFont_R655S", "T_frmDownloadFont", "TForm10", "TForm29", "T_frmDownloadImages",
        "TfrmDLF", "T_frmTempletManage", "TfrmDFU_R655S", "TfrmDLFile", "T_frmImagesManageTSPL",
        "T_frmDownloadFile_TSPL", "TForm7",
        // The shell's own dialogs.
        "TForm14", "TForm15", "T_frm_Mobile_CommandTest", "T_frmPrintText", "T_frmPrintTextMobile",
        "TfrmPrinterText_ESC", "T_frmPrinterManage", "TForm21"};
    return classes;
}

// The order carries meaning: createStartUpInstances skips the first two entries by position, not
// by name.
const QStringList& StartUpDialogClasses() {
    static const QStringList classes = {"T_frmMain_Mobile",
                                        "T_frmPrinterManage",
                                        "T_frmSetCodepage",
                                        "T_frmDownloadFont",
                                        "TForm10",
                                        "TfrmDLFile",
                                        "TForm29",
                                        "T_frmPrintTextMobile",
                                        "T_frmImagesManageTSPL",
                                        "T_frmDownloadFile_TSPL",
                                        "T_frmParaSet_K355",
                                        "T_frmParaSet_WXL3",
                                        "T_frmParaSet_WLJ3",
                                        "T_frmParaSet_WLG3BT4",
                                        "T_frmParaSet_WLG3LV",
                                        "T_frmParaSet_WLG1",
                                        "T_frmParaSet_WLG36",
                                        "T_frmParaSet_G655",
                                        "T_frmDownloadImages",
                                        "TForm7",
                                        "T_frmTempletManage",
                                        "T_frmParaSet_R655",
                                        "T_frmSetArabic",
                                        "T_frmWifiSetting_Mobile",
                                        "T_frmParaSet_WG155",
                                        "TfrmDFU_R655S",
                                        "T_frmDownloadFont_R655S",
                                        "T_frmParaSet_R955",
                                        "TfrmDLF"};
    return classes;
}

void BringFormToTop(QWidget* form) {
    if (form)
        form->raise();
}

namespace {
// Initialised for its side effect: the reset is registered during static initialisation. The
// factory itself is reached inside the lambda, so it need not exist before the reset runs.
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::Shell, [] { DialogFactory::instance().clear(); });
} // namespace
