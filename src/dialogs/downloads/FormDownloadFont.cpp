/*
 * Supplies the font-specific steps of a packet download dialog: it opens the file and the ESC
 * port, asks the printer for its consent and builds a SumPackTransfer for the base class.
 * startTransfer() returns null after a failure it has already shown, with the port closed again.
 * After a completed transfer finishTransfer() may print a test line before it closes the port, and
 * reportFailure() translates a failed one into a message.
 */
#include "FormDownloadFont.h"

#include "DownloadFiles.h"
#include "DownloadMessages.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PrinterLibEsc.h"
#include "SettingsFiles.h"
#include "SumPack.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kAnswerWaitMs = 100;
constexpr int kAnswerReads = 2;
constexpr int kErasePauseMs = 14000; // after the first packet
constexpr int kPacketPauseMs = 30;

} // namespace

T_frmDownloadFont::T_frmDownloadFont(QWidget* parent)
    : PackDownloadDialog("T_frmDownloadFont", QStringLiteral("*.bin,*.prtf (*.bin *.prtf)"), parent) {
    chkPrintAfterDL = new QCheckBox(this);
    chkPrintAfterDL->setObjectName(QStringLiteral("chkPrintAfterDL"));
    // The check box takes row 3 across three columns of the base dialog's grid; if that layout
    // were not a grid, the box would exist without being placed.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(chkPrintAfterDL, 3, 0, 1, 3);
}

void T_frmDownloadFont::loadTexts() {
    PackDownloadDialog::loadTexts();
    setWindowTitle(LangText("FormDownloadFont_Caption"));
    lblSelectFile->setText(LangText("FormDownloadFont_lblSelectFile"));
    chkPrintAfterDL->setText(LangText("FormDownloadFont_chkPrintAfterDL"));
    // Models that shut down after a font download cannot print afterwards.
    chkPrintAfterDL->setVisible(!IsModelFollowedByComma(
        gPrinterModel, ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"),
                                    QStringLiteral("ShutDownAfterDownloadFont"))));
}

std::unique_ptr<PackTransfer> T_frmDownloadFont::startTransfer(const QString& path) {
    // The file is opened first, so an unusable one is reported without touching the port.
    std::optional<PacketFile> file = OpenDownloadFile(path, kMaxFontFileBytes);
    if (!file)
        return nullptr;
    PortSession& port = usePort(kEscPackPort);
    const int created = port.makePrinter(gSdkPrinterModel);
    if (created != 0)
        ShowErrorBox(gErr_CreatePrinter + ":" + QString::number(created));
    if (!port.open()) {
        // The result is saved before closePort() ends the session it is read from.
        const int opened = port.openResult();
        closePort();
        ShowPortFailure(PortStep::Open, opened);
        return nullptr;
    }
    if (!requestDownload(port)) {
        closePort();
        return nullptr;
    }
    // Models in the list get 1024-byte packets, others 2048. A 5000-byte font at 2048 needs three
    // packets, the last with 904 bytes of the file and padding after them.
    const int packSize = IsModelFollowedByCommaNoCase(gPrinterModel, gListFontPacket1024B) ? 1024 : 2048;
    SumPackTransfer::Plan plan{std::move(*file), packSize, 0xFF, kErasePauseMs, kPacketPauseMs};
    return std::make_unique<SumPackTransfer>(port, std::move(plan));
}

// DC2 "F": the printer answers "OK" when it is ready for a font.
bool T_frmDownloadFont::requestDownload(PortSession& port) {
    if (const int written = port.write({0x12, 0x46}); written != 0) {
        ShowPortFailure(PortStep::Send, written);
        return false;
    }
    // Each read waits up to 100 ms for the answer to begin.
    std::uint8_t answer[2] = {};
    int count = 0;
    port.readRetry(answer, 2, count, kAnswerReads, kAnswerWaitMs);
    // Both bytes must match: a lone "O" gives a count of 1 and is refused just like silence or
    // another answer.
    if (count != 2 || answer[0] != 'O' || answer[1] != 'K') {
        ShowErrorBox(LangText("FormDownloadFont_ErrIO"));
        return false;
    }
    return true;
}

void T_frmDownloadFont::finishTransfer() {
    // The test text needs the open port, so it is printed before closePort().
    if (chkPrintAfterDL->isChecked())
        EscPrintTextS(QStringLiteral("Print test text.\r\n\r\n\r\n"));
    closePort();
    ShowInfoBox(gDownloadSuccess);
}

void T_frmDownloadFont::reportFailure(const PackTransfer& transfer) {
    // The cast relies on startTransfer(), which creates no other kind of transfer.
    const auto& sum = static_cast<const SumPackTransfer&>(transfer);
    ShowSumPackFailure(sum.failure(), sum.portResult(), LangText("FormDownloadFont_ErrIO"));
}
