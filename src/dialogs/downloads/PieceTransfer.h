#pragma once
// A graphic sent in 4096-byte pieces from one timer tick, with its progress.
#include "Bytes.h"

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;

// The progress controls of a graphic sent in 4096-byte pieces from one timer
// tick: a caption, the KB sent, the total KB and the bar.
struct PieceProgress {
    QLabel* caption = nullptr;
    QLabel* sent = nullptr;
    QLabel* total = nullptr;
    QProgressBar* bar = nullptr;
    void setVisible(bool visible) const;
};

// Sets DownloadState up for sending data in pieces and shows the progress.
void BeginPieceSend(BArr data, const PieceProgress& progress);
// Writes the pieces still to send, 100 ms apart, moving the progress; false
// as soon as a write fails.
bool SendPieces(const std::function<int(const std::uint8_t*, std::int32_t)>& write,
                const PieceProgress& progress);
