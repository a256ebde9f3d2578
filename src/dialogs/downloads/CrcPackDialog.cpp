/*
 * Sends a file to the printer as CRC packets under the verb its rules name. startTransfer checks
 * the file, makes the printer object where the rules ask for it, opens and drains the port,
 * settles the pack size and returns a CrcPackTransfer that owns the file; null means the start
 * ended with a box already shown. finishTransfer and reportFailure then close the run with one
 * result box.
 */
#include "CrcPackDialog.h"

#include "CmdText.h"
#include "DownloadFiles.h"
#include "DownloadMessages.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "PortFailureText.h"
#include "SettingsFiles.h"
#include "Waits.h"

#include <QLabel>

#include <algorithm>

namespace {

constexpr int kReopenWaitMs = 2000;
constexpr int kWifiOtaWaitMs = 100;

// The printers of the network family on a network port: a fixed pack size,
// a longer pause and the recovery of a dropped connection.
bool NetworkRules() {
    return IsModelFollowedByComma(gPrinterModel, FtnListDownloadNetFamily) &&
           gPortName.contains(QLatin1String("NET"));
}

} // namespace

// The rules are copied but the texts they point to are not, so those strings must outlive the
// dialog, as literals do.
CrcPackDialog::CrcPackDialog(const CrcPackDialogRules& rules, QWidget* parent)
    : PackDownloadDialog(rules.className, QString::fromLatin1(rules.fileFilter), parent), rules_(rules) {}

void CrcPackDialog::loadTexts() {
    PackDownloadDialog::loadTexts();
    setWindowTitle(LangText(rules_.captionKey));
    lblSelectFile->setText(LangText(rules_.selectFileKey));
}

std::unique_ptr<PackTransfer> CrcPackDialog::startTransfer(const QString& path) {
    // Checked before the port is touched, so a refused file leaves the printer undisturbed.
    std::optional<PacketFile> file = OpenDownloadFile(path, rules_.maxFileBytes);
    if (!file)
        return nullptr;
    PortSession& port = usePort(kPackPort);
    if (rules_.createOnEveryPort || gPortName.contains(QLatin1String("USB"))) {
        const int created = port.makePrinter(gSdkPrinterModel);
        if (created != 0) {
            ShowErrorBox(gErr_CreatePrinter + ":" + QString::number(created));
            if (!rules_.createOnEveryPort)
                return nullptr;
        }
    }
    if (!openPort(port))
        return nullptr;
    // Draining comes before the first question: bytes left from earlier traffic could otherwise be
    // read as the answer to "pack_length".
    if (rules_.drainAlways || !IsInCommaList(gSdkPrinterModel, FtnListDfuNoDrain))
        port.drain();
    if (wifiModuleOta_) {
        CmdDo("\"wifi_enter_ota\"");
        SleepMs(kWifiOtaWaitMs);
    }
    const bool network = NetworkRules();
    CrcPackTransfer::Plan plan{rules_.verb, std::move(*file), packSize(network), network ? 100 : 50, network};
    return std::make_unique<CrcPackTransfer>(port, std::move(plan));
}

// A port that does not open is tried once more after a pause.
bool CrcPackDialog::openPort(PortSession& port) {
    if (port.open())
        return true;
    SleepMs(kReopenWaitMs);
    if (port.open())
        return true;
    // Taken before closePort so that the box reports the failed open, whatever closing does to the
    // port.
    const int opened = port.openResult();
    closePort();
    ShowPortFailure(PortStep::Open, opened);
    return false;
}

int CrcPackDialog::packSize(bool networkRules) {
    std::uint8_t answer[4] = {};
    // Asked before the network rule is looked at, so the question goes out on every port and needs
    // the port open.
    const int count = CmdGetValBytes("\"pack_length\"", answer, sizeof answer);
    // The network family always takes 4096 bytes, whatever it answers.
    if (networkRules)
        return kCrcPackDefaultSize;
    // The clamp keeps a negative count from turning into a huge span length: -1 gives an empty
    // span, 2 gives the first two bytes.
    return PackSizeFromAnswer(std::span(answer, static_cast<std::size_t>(std::clamp(count, 0, 4))),
                              kCrcPackMaxSize, kCrcPackDefaultSize);
}

void CrcPackDialog::finishTransfer() {
    // The list in the settings file is read only when the rules ask for a reset, and the reset
    // must go out while the port is still open.
    if (rules_.resetAfterSuccess &&
        IsInCommaList(gPrinterModel, ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"),
                                                  QStringLiteral("G655PRO_FontReset"))))
        CmdDo("\"reset_printer\"");
    closePort();
    ShowInfoBox(gDownloadSuccess);
}

void CrcPackDialog::reportFailure(const PackTransfer& transfer) {
    // The cast holds because startTransfer creates no other kind of transfer.
    const auto& crc = static_cast<const CrcPackTransfer&>(transfer);
    switch (crc.failure()) {
    // The tag tells support in which recovery the port failed.
    case CrcPackTransfer::Failure::OpenFailed:
        ShowErrorBox(PortFailureText(PortStep::Open, crc.portResult()) + crc.failureTag());
        return;
    case CrcPackTransfer::Failure::SendFailed:
        ShowErrorBox(PortFailureText(PortStep::Send, crc.portResult()) + crc.failureTag());
        return;
    case CrcPackTransfer::Failure::FileUnreadable:
        ShowErrorBox(LangText("msgDownloadFileReadFailed"));
        return;
    case CrcPackTransfer::Failure::BadAnswer:
    case CrcPackTransfer::Failure::None:
        break;
    }
    ShowErrorBox(LangText("FormDownloadFont_ErrIO"));
}
