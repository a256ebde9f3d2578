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

void TDLThread::run() {
    struct Ended {
        FontTransfer& transfer;
        ~Ended() { transfer.senderEnded(); }
    } ended{*transfer_};
    TDownloadState& state = transfer_->state;
    SumPackTransfer sender(transfer_->port,
                           {std::move(state.FileData), state.PackSize, 0x00, kPacketPauseMs, kPacketPauseMs});
    for (;;) {
        // A cancel ends the transfer between two steps.
        if (state.CancelFlag != 0) {
            transfer_->port.closePrinter();
            return;
        }
        const PackTransfer::State step = sender.step();
        if (sender.packetsSent() != state.PacksSent)
            transfer_->setPacksSent(sender.packetsSent());
        if (step == PackTransfer::State::Failed) {
            state.CancelFlag = -1;
            emit transferFailed(static_cast<int>(sender.failure()), sender.openResult());
            return;
        }
        if (step == PackTransfer::State::Succeeded)
            break;
    }
    finish();
}

// The printer has the font: its list and the space it leaves are read again.
void TDLThread::finish() {
    SleepMs(kSettleMs);
    const QString list = ReadFontListAnswer();
    const std::optional<FontSpace> space = ReadFontSpace(transfer_->ram);
    transfer_->port.close();
    emit transferDone(list, space ? space->used : QString(), space ? space->free : QString());
}

TDLInfoThread::TDLInfoThread(std::shared_ptr<FontTransfer> transfer, QObject* parent)
    : QThread(parent), transfer_(std::move(transfer)) {
    setObjectName(QStringLiteral("TDLInfoThread"));
}

void TDLInfoThread::run() {
    const TDownloadState& state = transfer_->state;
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
        if (sent >= state.PackCount || !transfer_->waitForNews(sent))
            return;
    }
}
