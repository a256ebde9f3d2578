// The console's traffic: showing and closing, file loading, sending once or
// cyclically, and reading the printer's answers.
#include "CmdText.h"
#include "Conversions.h"
#include "FormCommandConsole.h"
#include "FormCommandConsoleRules.h"
#include "FormHelpers.h"
#include "Global.h"
#include "ModelNames.h"
#include "OptionTables.h"
#include "PortFailureText.h"
#include "PrinterLibEsc.h"
#include "Waits.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>

#include <exception>

namespace {

// The printer gets a moment to answer before the read.
constexpr int kAnswerWaitMs = 100;

} // namespace

// Stops a handler's exception before it can leave a Qt slot, and shows its text instead. Anything
// not derived from std::exception still passes through.
void T_frm_Mobile_CommandTest::guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

void T_frm_Mobile_CommandTest::showEvent(QShowEvent* event) {
    // A restore from minimized is no new show: it must not reset the page
    // settings nor make the printer object again under a running send.
    if (!opening_.opens(event)) {
        QDialog::showEvent(event);
        return;
    }
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    // The count belongs to one showing of the window; stopCyclicSending leaves it as it is.
    SendCount = 0;
    InitLanguage();
    ApplyFormFont(this);
    // The captions arrive with the show; the window takes their size.
    adjustSize();
    // The printer object is made at the show, ahead of any send or read. A failure is reported but
    // does not keep the window from opening.
    gLastSdkResult = EscPrinterCreator(PrtName_GL152());
    if (gLastSdkResult != 0)
        ShowErrorBox(gErr_CreatePrinter + QStringLiteral(":") + QString::number(gLastSdkResult));
    QDialog::showEvent(event);
}

// Every way out (the close button, the title bar, Escape) ends here.
void T_frm_Mobile_CommandTest::done(int result) {
    // The timer stops before the port is closed, so that no tick writes through a port that is
    // gone.
    timSend->stop();
    cycling_ = false;
    gLastSdkResult = closePort();
    QDialog::done(result);
}

void T_frm_Mobile_CommandTest::btnLoadFileClick() {
    const QString path = ChooseFile ? ChooseFile() : QString();
    if (path.isEmpty())
        return;
    HexMode = currentHexButton()->isChecked();
    txtLoadFileName->setText(path);
    txtLoadFileName->setCursorPosition(static_cast<int>(path.size()));
    int found = 0;
    QString key;
    // The list shows captions, so the chosen one is looked up for its key. Anything but exactly
    // one match with the key of entry 1 means the default decoding.
    ListValueToName(cmbFileLoadMethod->currentText(), &FileLoadMethods, found, key);
    const bool utf8 = found == 1 && key == GetFileLoadMethodKey(1);
    const PageFile file = LoadPageFile(path, HexMode, utf8);
    // After a failed load the page keeps its former text, although the name field already shows
    // the new path.
    if (!file.error.isEmpty()) {
        ShowErrorBox(file.error);
        return;
    }
    currentPage()->setPlainText(file.text);
}

bool T_frm_Mobile_CommandTest::openPort() {
    // The session is made at the first need and kept even when opening fails; the next call then
    // tries again on the same object.
    if (!port_)
        port_.emplace(
            PortSession::Rule{.route = PortSession::Route::Esc, .report = PortSession::Report::None});
    if (port_->ensureOpen())
        return true;
    ShowOpenPortError(port_->openResult());
    return false;
}

int T_frm_Mobile_CommandTest::closePort() {
    // The result has to be taken before reset() destroys the session. With no port held the answer
    // is 0, so calling this twice does no harm.
    const int code = port_ ? port_->close() : 0;
    port_.reset();
    return code;
}

// Text mode cannot fail here, though an empty page gives no bytes. Hex mode returns false when the
// digits do not parse, and SendBytes has been overwritten by then, so the caller must check both
// the result and for emptiness.
bool T_frm_Mobile_CommandTest::CreateSendByteArray() {
    if (!HexMode) {
        SendBytes = ConsoleTextToBytes(PageText, encoding());
        return true;
    }
    bool ok = false;
    SendBytes = HexTextToBytes(PageText, &ok);
    return ok;
}

// Shared by the Send button and by a failed tick. The interval field comes back only while the
// repeat box is checked, and the port is given up so that the next send opens it anew.
void T_frm_Mobile_CommandTest::stopCyclicSending() {
    cycling_ = false;
    btnSend->setText(SendCaption);
    timSend->stop();
    txtSleepTime->setEnabled(chkRecycle->isChecked());
    gLastSdkResult = closePort();
}

// One button both starts and stops: during a cycle a click only ends it, and nothing is sent.
// Otherwise the page is taken over, the port opened and the bytes built before the choice between
// a single send and a cycle.
void T_frm_Mobile_CommandTest::btnSendClick() {
    if (cycling_) {
        stopCyclicSending();
        return;
    }
    tabCommandPagesChange();
    if (PageAnsiText.isEmpty())
        return;
    if (!openPort())
        return;
    // The limits hold for a value typed without leaving its field too.
    txtReadLenExit(txtReadLen);
    ReadLen = txtReadLen->text().toInt();
    if (!CreateSendByteArray() || SendBytes.empty())
        return;
    if (chkRecycle->isChecked()) {
        // Limits the interval before the timer reads it: a typed 20 becomes 100. The first send
        // comes after one full interval, not at the click.
        txtReadLenExit(txtSleepTime);
        cycling_ = true;
        btnSend->setText(StopCaption);
        txtSleepTime->setEnabled(false);
        timSend->start(txtSleepTime->text().toInt());
        return;
    }
    if (const int code = EscWriteData(SendBytes.data(), static_cast<std::int32_t>(SendBytes.size()));
        code != 0) {
        ShowPortFailure(PortStep::Send, code);
        return;
    }
    lblSendTip->show();
    timHintTip->start();
    if (!chkSendAndRead->isChecked())
        return;
    SleepMs(kAnswerWaitMs);
    // The buffer has exactly ReadLen bytes, the same number the library is given as its limit; the
    // two must stay equal.
    BArr answer(static_cast<std::size_t>(ReadLen));
    std::int32_t count = 0;
    gLastSdkResult = EscReadData(answer.data(), ReadLen, count);
    // A single send that asked for an answer treats silence as an error, unlike the cycle in
    // timSendTimer.
    if (count < 1) {
        ShowErrorBox(gErr_ReadData);
        return;
    }
    appendReadHex(answer, count, QString());
}

// Sends the bytes that btnSendClick built; the page is not read again at each tick.
void T_frm_Mobile_CommandTest::timSendTimer() {
    if (const int code = EscWriteData(SendBytes.data(), static_cast<std::int32_t>(SendBytes.size()));
        code != 0) {
        // A printer that stopped taking bytes ends the cycle once, not every interval.
        stopCyclicSending();
        ShowPortFailure(PortStep::Send, code);
        return;
    }
    ++SendCount;
    lblRecycleTimes->setText(QString::number(SendCount) + TimesSuffix);
    if (!chkSendAndRead->isChecked())
        return;
    SleepMs(kAnswerWaitMs);
    BArr answer(static_cast<std::size_t>(ReadLen));
    std::int32_t count = 0;
    gLastSdkResult = EscReadData(answer.data(), ReadLen, count);
    // Silence is passed over here, since an error box at each tick would hold up the cycle. The
    // blank at the end parts this answer from the next.
    if (count > 0)
        appendReadHex(answer, count, QStringLiteral(" "));
}

void T_frm_Mobile_CommandTest::btnReadDataClick() {
    if (!openPort())
        return;
    // The length is limited first because it sizes the buffer: an empty field gives 1 byte, 999
    // gives 256.
    txtReadLenExit(txtReadLen);
    ReadLen = txtReadLen->text().toInt();
    BArr answer(static_cast<std::size_t>(ReadLen));
    std::int32_t count = 0;
    gLastSdkResult = EscReadDataRetry(answer.data(), ReadLen, count, 2, 100);
    if (count > 0)
        appendReadHex(answer, count, QStringLiteral(" "));
    // Unlike a send, a read gives the port back at once. The result of the close is not stored, so
    // gLastSdkResult keeps that of the read.
    closePort();
}

void T_frm_Mobile_CommandTest::appendReadHex(const BArr& bytes, int count, const QString& tail) {
    // The view never reaches past the buffer: with 256 bytes and a reported count of 300 it covers
    // 256.
    const std::span<const std::uint8_t> received(bytes.data(),
                                                 std::min(bytes.size(), static_cast<std::size_t>(count)));
    // insertPlainText writes at the cursor, which a click may have moved into older answers, so it
    // is sent to the end first.
    txtReadData->moveCursor(QTextCursor::End);
    txtReadData->insertPlainText(BytesToHexSpacedN(received, count) + tail);
}
