#pragma once
// The frame of the download dialogs that send a file packet by packet on the
// window's timer: the file field with its "..." button, the start/cancel
// button, the close button, the progress bar (in bytes) and its text. The
// timer works one step of the transfer per turn (a send, one read pass, one
// slice of a wait), so the window stays usable and cancel and close act
// between steps. The port is open from the start of a transfer to its end,
// its cancel or the close of the window.
#include "DialogControls.h"
#include "DownloadMessages.h"
#include "PackTransfer.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class PackDownloadDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* lblSelectFile = nullptr;
    QLineEdit* txtFileName = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* btnDownload = nullptr;
    QPushButton* btnClose = nullptr;
    QProgressBar* proDLFont = nullptr;
    QLabel* lblProgressInfo = nullptr;
    QTimer* timSend = nullptr;

protected:
    // className: the dialog's objectName; fileFilter: the file dialog's filter (empty: every file).
    PackDownloadDialog(const char* className, QString fileFilter, QWidget* parent);

    // The texts of the window in the current language; the frame's own
    // (buttons, progress text) are loaded here, the caption and the file
    // label by the dialog.
    virtual void loadTexts();
    // Opens the port (through usePort) and prepares the transfer of the
    // file; null, with the reason shown and the port closed, when it does
    // not start.
    virtual std::unique_ptr<PackTransfer> startTransfer(const QString& path) = 0;
    // After the last packet was accepted; the port is still open.
    virtual void finishTransfer() = 0;
    // After a failed step; the port is closed.
    virtual void reportFailure(const PackTransfer& transfer) = 0;

    // A new port for the transfer, by the rule of the dialog's family (the
    // one before is closed).
    PortSession& usePort(const PortSession::Rule& rule);
    PortSession* port() { return port_ ? &*port_ : nullptr; }
    void closePort();
    // The start button back to its idle text, so its next press starts again.
    void showIdle();
    // Idle again after a transfer, the progress text saying how it ended:
    // the bar full when it finished, empty otherwise.
    void showEnd(TransferEnd end);

    QString idleText_;
    QString cancelText_;
    QString progressTemplate_;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void btnDownloadClick();
    void Button2Click();
    void timSendTimer();
    void stopTransfer();
    void showProgress();

    QString fileFilter_;
    OpeningShow opening_;
    bool sending_ = false; // the button shows its cancel text
    std::optional<PortSession> port_;
    std::unique_ptr<PackTransfer> transfer_;
    TransferProgress progress_; // as last shown
};
