/*
 * Gives the download windows their texts, boxes, file checks and the sending of a graphic in
 * pieces. The piece functions work as a pair on the shared DownloadState: BeginPieceSend stores
 * the data and zeroes the counters, then SendPieces works through them and moves the same progress
 * controls. The others keep nothing between calls and take their wording from the language file or
 * the loaded texts.
 */
#include "DownloadDialogKit.h"

#include "FileDialogs.h"
#include "FileHelpers.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "NumberHelpers.h"
#include "PackTransfer.h"
#include "PortFailureText.h"
#include "ReadFaults.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "Waits.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

namespace {
constexpr int kPieceSize = 4096;
// Must stay kPieceSize / 1024, here 4096 / 1024 = 4, or the KB figures no longer match the bytes
// sent.
constexpr int kPieceKb = 4;
constexpr int kPiecePauseMs = 100;
} // namespace

QString DownloadLangText(const char* key) {
    // The language id serves as the section name, so a change of gLangId takes effect at the next
    // call.
    return ReadFilesIni(gLangFile, gLangId, QString::fromLatin1(key));
}

void ShowDownloadError(const QString& text) {
    ShowMessage(gMSG_Title_Error, text, QMessageBox::Critical);
}

void ShowSumPackFailure(SumPackFailure failure, int portResult, const QString& answerText) {
    switch (failure) {
    case SumPackFailure::OpenFailed:
        ShowPortFailure(PortStep::Open, portResult);
        return;
    case SumPackFailure::SendFailed:
        ShowPortFailure(PortStep::Send, portResult);
        return;
    case SumPackFailure::BadSum:
        ShowDownloadError(gErr_CheckSum);
        return;
    case SumPackFailure::FileUnreadable:
        ShowDownloadError(DownloadLangText("msgDownloadFileReadFailed"));
        return;
    // Every other failure ends here, a newly added one too; portResult matters just to the open
    // and send cases, answerText just to this one.
    default:
        ShowDownloadError(answerText);
        return;
    }
}

void ShowNoSpaceBox(const QString& text) {
    ShowMessage(gMSG_Title_Warn, text, QMessageBox::Warning);
}

std::optional<PacketFile> OpenDownloadFile(const QString& path, std::int64_t maxBytes) {
    // isFile also turns away a folder, which exists but cannot be sent.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ShowDownloadError(gErr_FileNotExist);
        return std::nullopt;
    }
    std::optional<PacketFile> file = PacketFile::Open(path);
    if (!file) {
        ShowDownloadError(FileUnreadableText(path));
        return std::nullopt;
    }
    const QString name = QDir::toNativeSeparators(path);
    if (file->size() == 0) {
        ShowDownloadError(
            ReplaceFirst(DownloadLangText("msgDownloadFileEmpty"), QStringLiteral("{0}"), name));
        return std::nullopt;
    }
    // The caller's limit can lower the general packet limit but not raise it. A file of exactly
    // the limit passes, and the message names the limit that was really applied.
    const std::int64_t limit = std::min(maxBytes, kMaxPackFileBytes);
    if (file->size() > limit) {
        QString text = ReplaceFirst(DownloadLangText("msgDownloadFileTooLarge"), QStringLiteral("{0}"), name);
        text = ReplaceFirst(text, QStringLiteral("{1}"), FormatThousands(QString::number(file->size())));
        ShowDownloadError(ReplaceFirst(text, QStringLiteral("{2}"), FormatThousands(QString::number(limit))));
        return std::nullopt;
    }
    return file;
}

QString SpaceInfoText(const QString& free, const QString& used) {
    const QString text =
        ReplaceFirst(DownloadTexts.FormDLF_SpaceInfo, QStringLiteral("{0}"), FormatThousands(free));
    return ReplaceFirst(text, QStringLiteral("{1}"), FormatThousands(used));
}

QString TransferEndText(TransferEnd end, int fileKB, int kbSent) {
    // Indexed by the value of TransferEnd, so the keys must keep the order of its members. With
    // fileKB 120 and kbSent 48, {1} becomes 120 and {2} becomes 48.
    static const char* const kKeys[] = {LangKey("DownloadEnd_Finished"), LangKey("DownloadEnd_Failed"),
                                        LangKey("DownloadEnd_Cancelled")};
    QString text = DownloadLangText(kKeys[static_cast<int>(end)]);
    text = ReplaceFirst(text, QStringLiteral("{1}"), QString::number(fileKB));
    return ReplaceFirst(text, QStringLiteral("{2}"), QString::number(kbSent));
}

QString SpaceUnknownText() {
    return DownloadLangText("FormDLF_SpaceUnknown");
}

void ShowSpaceUnread(bool answered) {
    ReadFaults faults;
    if (answered)
        faults.unusable(DownloadLangText("FormDLF_SpaceItem"));
    else
        faults.noAnswer(DownloadLangText("FormDLF_SpaceItem"));
    faults.show();
}

QString AddChosenFile(QListWidget* list, const QString& filter) {
    const QString path = AskOpenFileName(list->window(), QString(), filter);
    if (!path.isEmpty()) {
        list->addItem(path);
        // The count already includes the new entry: with three entries the last row is 2. A
        // cancelled dialog leaves the list and its selection as they were.
        list->setCurrentRow(list->count() - 1);
    }
    return path;
}

void PieceProgress::setVisible(bool visible) const {
    // The casts give the braced list one element type, which the loop needs to deduce it. The four
    // pointers start as null and are not tested, so they must be set first.
    for (QWidget* control : {static_cast<QWidget*>(caption), static_cast<QWidget*>(sent),
                             static_cast<QWidget*>(total), static_cast<QWidget*>(bar)})
        control->setVisible(visible);
}

void BeginPieceSend(BArr data, const PieceProgress& progress) {
    DownloadState.FileData = std::move(data);
    DownloadState.TotalBytes = static_cast<int>(DownloadState.FileData.size());
    DownloadState.PackSize = kPieceSize;
    DownloadState.PackKB = kPieceKb;
    // DownloadState outlives a single send, so counters left from the one before would make
    // SendPieces start in the middle or send nothing.
    DownloadState.PacksSent = 0;
    DownloadState.BytesSent = 0;
    // Rounds up so that a short last piece counts: 10000 bytes give 14095 / 4096 = 3 pieces, and
    // no bytes give 0.
    DownloadState.PackCount = (DownloadState.TotalBytes + kPieceSize - 1) / kPieceSize;
    progress.sent->setText(QStringLiteral("0"));
    // The total is counted in whole pieces, 12 KB for 10000 bytes, so the sent figure ends on the
    // same number.
    progress.total->setText(ReplaceFirst(DownloadTexts.FormDLF_DLI2, QStringLiteral("{1}"),
                                         QString::number(DownloadState.PackCount * kPieceKb)));
    progress.bar->setMaximum(DownloadState.PackCount);
    progress.bar->setValue(0);
    progress.setVisible(true);
}

bool SendPieces(const std::function<int(const std::uint8_t*, std::int32_t)>& write,
                const PieceProgress& progress) {
    // A reference into the shared state: FileData must not be replaced until the loop ends.
    const BArr& data = DownloadState.FileData;
    while (DownloadState.PacksSent < DownloadState.PackCount) {
        const int offset = DownloadState.BytesSent;
        // The last piece takes what is left: of 10000 bytes, 10000 - 8192 = 1808.
        const int piece = std::min(kPieceSize, DownloadState.TotalBytes - offset);
        // Zero means written. The counters move only after that, so on failure they still tell
        // what was sent before the failed piece.
        if (write(data.data() + offset, piece) != 0)
            return false;
        ++DownloadState.PacksSent;
        DownloadState.BytesSent += piece;
        progress.sent->setText(QString::number(DownloadState.PacksSent * kPieceKb));
        // Painted at once, because an ordinary update would wait for the event loop while this
        // loop holds the thread.
        progress.sent->repaint();
        progress.bar->setValue(DownloadState.PacksSent);
        SleepMs(kPiecePauseMs);
    }
    return true;
}
