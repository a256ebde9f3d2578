#include "FontDownloadWorkers.h"

#include "FontStoreCommands.h"
#include "PackTransfer.h"
#include "SumPack.h"
#include "Waits.h"

namespace {

constexpr int kPacketPauseMs = 50;
constexpr int kSettleMs = 1000; // before the list is read again

TransferProgress Progress(const TDownloadState& state) {
    const int sent = state.PacksSent;
    return ByteProgress(static_cast<std::int64_t>(sent) * state.PackSize, state.TotalBytes,
                        sent >= state.PackCount);
}

} // namespace

void FontTransfer::cancel() {
    std::lock_guard lock(mutex_);
    state.CancelFlag = -1;
    news_.notify_all();
}

void FontTransfer::setPacksSent(int sent) {
    std::lock_guard lock(mutex_);
    state.PacksSent = sent;
    news_.notify_all();
}

void FontTransfer::senderEnded() {
    std::lock_guard lock(mutex_);
    senderEnded_ = true;
    news_.notify_all();
}

bool FontTransfer::waitForNews(int seen) {
    std::unique_lock lock(mutex_);
    news_.wait(lock, [&] { return state.PacksSent != seen || state.CancelFlag != 0 || senderEnded_; });
    return state.PacksSent != seen || state.CancelFlag != 0;
}

TDLThread::TDLThread(std::shared_ptr<FontTransfer> transfer, QObject* parent)
    : QThread(parent), transfer_(std::move(transfer)) {
    setObjectName(QStringLiteral("TDLThread"));
}

// Each worker holds the transfer for its run and lets go of it as it ends,
// in its own thread: whoever lets go of it last, and so frees it, has seen
// all the workers did with it.
void TDLThread::run() {
    const std::shared_ptr<FontTransfer> transfer = transfer_;
    send(*transfer);
    transfer->senderEnded();
}

void TDLThread::send(FontTransfer& transfer) {
    TDownloadState& state = transfer.state;
    SumPackTransfer sender(transfer.port,
                           {transfer.file, state.PackSize, 0x00, kPacketPauseMs, kPacketPauseMs});
    for (;;) {
        // A cancel ends the transfer between two steps.
        if (state.CancelFlag != 0) {
            transfer.port.releasePrinter();
            return;
        }
        const PackTransfer::State step = sender.step();
        if (sender.packetsSent() != state.PacksSent)
            transfer.setPacksSent(sender.packetsSent());
        if (step == PackTransfer::State::Failed) {
            state.CancelFlag = -1;
            emit transferFailed(static_cast<int>(sender.failure()), sender.portResult());
            return;
        }
        if (step == PackTransfer::State::Succeeded)
            break;
    }
    finish(transfer);
}

// The printer has the font: its list and the space it leaves are read again.
void TDLThread::finish(FontTransfer& transfer) {
    SleepMs(kSettleMs);
    const QString list = ReadFontListAnswer();
    const std::optional<FontSpace> space = ReadFontSpace(transfer.ram);
    transfer.port.close();
    emit transferDone(list, space ? space->used : QString(), space ? space->free : QString());
}

TDLInfoThread::TDLInfoThread(std::shared_ptr<FontTransfer> transfer, QObject* parent)
    : QThread(parent), transfer_(std::move(transfer)) {
    setObjectName(QStringLiteral("TDLInfoThread"));
}

void TDLInfoThread::run() {
    const std::shared_ptr<FontTransfer> transfer = transfer_;
    follow(*transfer);
}

void TDLInfoThread::follow(FontTransfer& transfer) {
    const TDownloadState& state = transfer.state;
    int shown = -1;
    for (;;) {
        // A cancel or a failure shows nothing more.
        if (state.CancelFlag != 0)
            return;
        const int sent = state.PacksSent;
        const TransferProgress progress = Progress(state);
        if (progress.value != shown) {
            shown = progress.value;
            emit progressed(progress.value, progress.maximum, progress.kbSent);
        }
        if (sent >= state.PackCount || !transfer.waitForNews(sent))
            return;
    }
}
