/*
 * Sends a graphic held in memory as a run of fixed-size pieces while two labels and a bar follow
 * along. BeginPieceSend puts the bytes and zeroed counters into the global DownloadState, and
 * SendPieces works from those counters, so the setup has to come first. The send loop keeps its
 * caller until the last piece is out or a write fails.
 */
#include "PieceTransfer.h"

#include "Global.h"
#include "TextHelpers.h"
#include "Waits.h"

#include <QLabel>
#include <QProgressBar>

namespace {
constexpr int kPieceSize = 4096;
constexpr int kPieceKb = 4;
constexpr int kPiecePauseMs = 100;
} // namespace

void PieceProgress::setVisible(bool visible) const {
    for (QWidget* control : {static_cast<QWidget*>(caption), static_cast<QWidget*>(sent),
                             static_cast<QWidget*>(total), static_cast<QWidget*>(bar)})
        control->setVisible(visible);
}

void BeginPieceSend(BArr data, const PieceProgress& progress) {
    DownloadState.FileData = std::move(data);
    DownloadState.TotalBytes = static_cast<int>(DownloadState.FileData.size());
    DownloadState.PackSize = kPieceSize;
    DownloadState.PackKB = kPieceKb;
    DownloadState.PacksSent = 0;
    DownloadState.BytesSent = 0;
    // Rounds up: 10000 bytes give (10000 + 4095) / 4096 = 3 pieces, announced as 12 KB. Empty data
    // gives 0 pieces, so SendPieces writes nothing and returns true.
    DownloadState.PackCount = (DownloadState.TotalBytes + kPieceSize - 1) / kPieceSize;
    progress.sent->setText(QStringLiteral("0"));
    progress.total->setText(ReplaceFirst(DownloadTexts.FormDLF_DLI2, QStringLiteral("{1}"),
                                         QString::number(DownloadState.PackCount * kPieceKb)));
    progress.bar->setMaximum(DownloadState.PackCount);
    progress.bar->setValue(0);
    progress.setVisible(true);
}

bool SendPieces(const std::function<int(const std::uint8_t*, std::int32_t)>& write,
                const PieceProgress& progress) {
    const BArr& data = DownloadState.FileData;
    while (DownloadState.PacksSent < DownloadState.PackCount) {
        const int offset = DownloadState.BytesSent;
        // The last piece may be short: of 10000 bytes, offset 8192 leaves 1808.
        const int piece = std::min(kPieceSize, DownloadState.TotalBytes - offset);
        // The counters move only after a write returned 0, so after a failure they still stand at
        // the refused piece.
        if (write(data.data() + offset, piece) != 0)
            return false;
        ++DownloadState.PacksSent;
        DownloadState.BytesSent += piece;
        progress.sent->setText(QString::number(DownloadState.PacksSent * kPieceKb));
        // setText only schedules painting; repaint draws the new figure before the pause.
        progress.sent->repaint();
        progress.bar->setValue(DownloadState.PacksSent);
        SleepMs(kPiecePauseMs);
    }
    return true;
}
