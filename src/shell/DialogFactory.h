#pragma once
// The one place where the main window creates, shows modally and frees its
// dialogs, by class name. The dialogs of the shell and of the parameter,
// wireless and download folders register a creator here; a class whose dialog
// is not built (not registered) is written to the diagnostic log and nothing
// is shown.
//
// Registration: a static library drops an object file that nothing refers to,
// so a static "self-registering" object inside a dialog's .cpp is not enough.
// Each dialog folder offers one function that registers its dialogs
// (RegisterShellDialogs below for the shell; the dialog folders add their own,
// called by the program entry before the main window is created):
//
//     DialogFactory::instance().registerDialog("TForm14", [] {
//         return std::make_unique<TForm14>();
//     });
//
// A dialog is created without an owner and without arguments. The main window
// sets nothing in a dialog before showing it, except two fields, which the
// dialogs expose as Qt properties under the names below (the main window
// cannot include the dialog folders' headers: they sit above it).
#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Q_PROPERTY names of the two fields the main window sets before showing.
inline constexpr char kPropWifiModuleOta[] = "WifiModuleOta"; // TfrmDFU_R655S, bool
inline constexpr char kPropMaxWidthText[] = "MaxWidthText";   // T_frmPrintTextMobile, QString

class DialogFactory {
public:
    using Creator = std::function<std::unique_ptr<QDialog>()>;
    // Called with the created dialog before it is shown.
    using Prepare = std::function<void(QDialog&)>;

    struct ShowOptions {
        bool toTop = false; // BringFormToTop before showing
        Prepare prepare;    // the one or two fields set before showing
    };

    // Result of showModal when no dialog could be shown.
    static constexpr int kNotShown = -1;

    static DialogFactory& instance();

    // A later registration of the same class replaces the earlier one.
    void registerDialog(const QString& className, Creator creator);
    void unregisterDialog(const QString& className);
    bool isRegistered(const QString& className) const;
    QStringList registeredClasses() const;

    // A fresh dialog, or null (and a log line) when the class is not registered.
    // Enter in its edits presses none of its buttons (ClearDefaultButtons).
    std::unique_ptr<QDialog> create(const QString& className) const;

    // Creates the dialog, prepares it, brings it to the top when asked, shows
    // it modally and frees it when it closes. Returns the dialog's result, or
    // kNotShown (after a log line) when the class is not registered.
    int showModal(const QString& className, const ShowOptions& options) const;
    int showModal(const QString& className) const { return showModal(className, ShowOptions()); }

    // The start-up instances of the program entry: one hidden instance of each
    // registered class of StartUpDialogClasses() (the main window and the
    // printer entry dialog excluded, which the program entry makes itself).
    // They are never shown and live until releaseStartUpInstances().
    void createStartUpInstances();
    void releaseStartUpInstances();
    // The start-up instance of a class, or null.
    QDialog* startUpInstance(const QString& className) const;

    // Forgets every registration and start-up instance.
    void clear();

private:
    DialogFactory() = default;
    std::map<QString, Creator> creators_;
    std::vector<std::pair<QString, std::unique_ptr<QDialog>>> startUp_;
};

// Registers a dialog class that is made without arguments.
template <typename Dialog> void RegisterDialogClass(const char* className) {
    DialogFactory::instance().registerDialog(QString::fromLatin1(className),
                                             [] { return std::make_unique<Dialog>(); });
}

// Every dialog class the main window knows, those of the shell included.
const QStringList& KnownDialogClasses();

// The 29 forms of the program entry, in creation order; the first is the
// main window and the second the printer entry dialog.
const QStringList& StartUpDialogClasses();

// Puts the dialog at the top of the window order without moving or sizing it.
void BringFormToTop(QWidget* form);

// Registers the shell's own dialogs (the status window TForm15, the
// information window TForm14, and the console and test-text dialogs once they
// are built). The program entry calls it before creating the main window.
void RegisterShellDialogs();
