/*
 * Runs a file transfer from a timer: each timeout does one step of the PackTransfer, shows its
 * progress and starts the timer again while the state is Running. A derived dialog creates the
 * transfer in startTransfer, on a port from usePort, and handles the outcome in finishTransfer or
 * reportFailure. sending_ decides whether btnDownload starts or cancels, and has to be reset
 * whenever transfer_ is given up. Failure, cancel and closing release the port here, while success
 * leaves it to finishTransfer.
 */
#include "PackDownloadDialog.h"

#include "DialogControls.h"
#include "DownloadMessages.h"
#include "FileDialogs.h"
#include "FormHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "ZorvVar.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

PackDownloadDialog::PackDownloadDialog(const char* className, QString fileFilter, QWidget* parent)
    : QDialog(parent), fileFilter_(std::move(fileFilter)) {
    setObjectName(QString::fromLatin1(className));
    lblSelectFile = MakeNamed<QLabel>(this, "lblSelectFile");
    txtFileName = MakeNamed<QLineEdit>(this, "txtFileName");
    Button2 = MakeNamed<QPushButton>(this, "Button2");
    Button2->setText(QStringLiteral("..."));
    btnDownload = MakeNamed<QPushButton>(this, "btnDownload");
    btnClose = MakeNamed<QPushButton>(this, "btnClose");
    proDLFont = MakeNamed<QProgressBar>(this, "proDLFont");
    // A range of 0 to 0 would make the bar show a busy animation instead of an empty bar.
    proDLFont->setRange(0, 1);
    proDLFont->setValue(0);
    lblProgressInfo = MakeNamed<QLabel>(this, "lblProgressInfo");
    timSend = new QTimer(this);
    timSend->setObjectName(QStringLiteral("timSend"));
    // Single shot, so a further step is due only when timSendTimer asks for it. With interval 0 it
    // comes as soon as the event loop has dealt with waiting events such as a press on cancel.
    timSend->setSingleShot(true);
    timSend->setInterval(0);

    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("layout"));
    layout->addWidget(lblSelectFile, 0, 0);
    layout->addWidget(txtFileName, 0, 1);
    layout->addWidget(Button2, 0, 2);
    layout->addWidget(proDLFont, 1, 0, 1, 3);
    layout->addWidget(lblProgressInfo, 2, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnDownload);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons, 4, 0, 1, 3);

    ConnectGuarded(
        btnDownload, this, [this] { btnDownloadClick(); }, "btnDownloadClick");
    ConnectGuarded(
        Button2, this, [this] { Button2Click(); }, "Button2Click");
    ConnectGuarded(
        btnClose, this, [this] { close(); }, "btnCloseClick");
    connect(timSend, &QTimer::timeout, this,
            [this] { RunGuarded([this] { timSendTimer(); }, "timSendTimer"); });
}

void PackDownloadDialog::loadTexts() {
    idleText_ = LangText("FormDownloadFont_btnDownload");
    cancelText_ = LangText("FormDownloadFont_btnDownload1");
    progressTemplate_ = LangText("FormDownloadFont_lblProgressInfo");
    // Loading the texts again during a transfer must not turn the cancel button back into a start
    // button.
    btnDownload->setText(sending_ ? cancelText_ : idleText_);
    btnClose->setText(gClose);
}

void PackDownloadDialog::showEvent(QShowEvent* event) {
    if (opening_.opens(event)) {
        loadTexts();
        if (gZorvVar)
            gZorvVar->LoadFormIcon(this);
        ApplyFormFont(this);
        // Room for a path whose file name can be read, beside a browse button
        // no wider than its dots.
        constexpr int kFileFieldChars = 40;
        // Measured after ApplyFormFont, because both widths depend on the font.
        txtFileName->setMinimumWidth(txtFileName->fontMetrics().averageCharWidth() * kFileFieldChars);
        Button2->setFixedWidth(Button2->fontMetrics().horizontalAdvance(Button2->text()) + 24);
    }
    QDialog::showEvent(event);
}

void PackDownloadDialog::Button2Click() {
    const QString path = AskOpenFileName(this, QString(), fileFilter_);
    // An empty path means the choice was cancelled, and the field keeps its text.
    if (!path.isEmpty())
        txtFileName->setText(path);
}

void PackDownloadDialog::btnDownloadClick() {
    if (sending_) {
        // A press on the cancel text: the transfer stops between two steps.
        stopTransfer();
        // Works after the transfer is gone, because progress_ keeps the last figures shown.
        showEnd(TransferEnd::Cancelled);
        return;
    }
    transfer_ = startTransfer(txtFileName->text());
    // Nothing has changed yet at this point, so the button still starts a transfer.
    if (!transfer_)
        return;
    sending_ = true;
    btnDownload->setText(cancelText_);
    showProgress();
    timSend->start();
}

void PackDownloadDialog::timSendTimer() {
    if (!transfer_)
        return;
    const PackTransfer::State state = transfer_->step();
    // Comes before the state is handled, so that progress_ includes this step when showEnd reports
    // the totals.
    showProgress();
    switch (state) {
    case PackTransfer::State::Running:
        timSend->start();
        return;
    case PackTransfer::State::Succeeded:
        transfer_.reset();
        showEnd(TransferEnd::Finished);
        finishTransfer();
        return;
    case PackTransfer::State::Failed: {
        // Taken out of the member, so transfer_ is already null while the failed one stays alive
        // for reportFailure. It is destroyed on return.
        const std::unique_ptr<PackTransfer> failed = std::move(transfer_);
        closePort();
        showEnd(TransferEnd::Failed);
        reportFailure(*failed);
        return;
    }
    }
}

void PackDownloadDialog::showProgress() {
    if (!transfer_)
        return;
    progress_ = transfer_->progress();
    proDLFont->setRange(0, progress_.maximum);
    proDLFont->setValue(progress_.value);
    // With a file of 12 KB and 3 KB sent, {1} becomes 12 and {2} becomes 3.
    QString text = ReplaceFirst(progressTemplate_, QStringLiteral("{1}"), QString::number(progress_.fileKB));
    lblProgressInfo->setText(ReplaceFirst(text, QStringLiteral("{2}"), QString::number(progress_.kbSent)));
}

void PackDownloadDialog::showEnd(TransferEnd end) {
    showIdle();
    proDLFont->setValue(end == TransferEnd::Finished ? proDLFont->maximum() : 0);
    lblProgressInfo->setText(TransferEndText(end, progress_.fileKB, progress_.kbSent));
}

void PackDownloadDialog::stopTransfer() {
    // The timer stops first, then the transfer goes while its port still exists, and the port
    // last. Harmless when nothing is running, which done relies on.
    timSend->stop();
    transfer_.reset();
    closePort();
}

void PackDownloadDialog::showIdle() {
    sending_ = false;
    btnDownload->setText(idleText_);
}

PortSession& PackDownloadDialog::usePort(const PortSession::Rule& rule) {
    closePort();
    // The reference is valid until closePort or the next usePort.
    return port_.emplace(rule);
}

void PackDownloadDialog::closePort() {
    port_.reset();
}

void PackDownloadDialog::done(int result) {
    // Closing by any means ends a running transfer like the close button.
    stopTransfer();
    QDialog::done(result);
}
