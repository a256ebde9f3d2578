/*
 * Plays the driver library in memory: handles are entries in a table, writes go straight into the
 * emulated printer, and its answers queue up as pieces for the reads. The text, alignment and
 * image calls build their bytes and pass through send to WriteData, while the three read calls end
 * in take. Bytes move only for a handle that was created and then opened, but the queue itself is
 * shared by all handles. One recursive mutex guards the state, since these methods call one
 * another and a test callback may call back in.
 */
#include "EmulatedPortLibrary.h"

#include "Clock.h"
#include "EscPosImages.h"

#include <algorithm>

namespace {
constexpr int kNoPrinter = -6;
constexpr int kNotOpen = -8;
constexpr int kBadArgument = -9;
} // namespace

// The caller holds mutex_. The handle is looked up as a number and not dereferenced, so a stale or
// made-up one is simply not found.
bool EmulatedPortLibrary::valid(platform::PrinterHandle handle) const {
    return handle && live_.count(reinterpret_cast<std::uintptr_t>(handle)) > 0;
}

int EmulatedPortLibrary::PrinterCreator(platform::PrinterHandle* handle, const QString&) {
    std::lock_guard lock(mutex_);
    ++creates;
    // Numbers count up and are not reused, so a destroyed handle stays invalid after new ones are
    // made.
    const std::uintptr_t made = nextHandle_++;
    live_[made] = false;
    *handle = reinterpret_cast<platform::PrinterHandle>(made);
    return 0;
}

int EmulatedPortLibrary::PrinterDestroy(platform::PrinterHandle* handle) {
    std::lock_guard lock(mutex_);
    // Counted before the check, so a destroy with a stale handle shows in the count as well; opens
    // and closes count valid handles only.
    ++destroys;
    if (!valid(*handle))
        return kNoPrinter;
    live_.erase(reinterpret_cast<std::uintptr_t>(*handle));
    *handle = nullptr;
    return 0;
}

int EmulatedPortLibrary::PortOpen(platform::PrinterHandle handle, const QString& setting) {
    std::lock_guard lock(mutex_);
    if (!valid(handle))
        return kNoPrinter;
    ++opens;
    openedSettings.push_back(setting);
    if (!forcedOpenResults.empty()) {
        // One forced result is used up by each open; when the queue is empty, opens behave
        // normally again.
        const int code = forcedOpenResults.front();
        forcedOpenResults.pop_front();
        bool& open = live_[reinterpret_cast<std::uintptr_t>(handle)];
        // A forced failure leaves the port as it was, so one that was open already stays open.
        open = open || code == 0 || code == 5; // 5: open already
        if (forcedOpenReason != platform::PortReason::None)
            platform::PortFailure(code, forcedOpenReason);
        return code;
    }
    bool& open = live_[reinterpret_cast<std::uintptr_t>(handle)];
    if (open)
        return 5;
    open = true;
    return 0;
}

int EmulatedPortLibrary::PortClose(platform::PrinterHandle handle) {
    std::lock_guard lock(mutex_);
    if (!valid(handle))
        return kNoPrinter;
    ++closes;
    live_[reinterpret_cast<std::uintptr_t>(handle)] = false;
    return 0;
}

int EmulatedPortLibrary::WriteData(platform::PrinterHandle handle, const std::uint8_t* bytes,
                                   std::int32_t length) {
    std::lock_guard lock(mutex_);
    if (!valid(handle))
        return kNoPrinter;
    if (!live_[reinterpret_cast<std::uintptr_t>(handle)])
        return kNotOpen;
    // A forced failure returns before anything is recorded: neither writes nor the printer sees
    // these bytes, and answerWaits keeps its entries.
    if (writeResult != 0)
        return writeResult;
    BArr sent(bytes, bytes + std::max(length, 0));
    writes.push_back(sent);
    // The waits noted so far belong to an earlier answer, so the list starts again with this
    // write.
    answerWaits.clear();
    for (auto& piece : printer_.receive(sent))
        pending_.push_back(std::move(piece));
    return 0;
}

// Bytes that could not be built are a bad argument, but an invalid handle is reported first. With
// bytes, WriteData does the handle and port checks itself.
int EmulatedPortLibrary::send(platform::PrinterHandle handle, const std::optional<BArr>& bytes) {
    if (!bytes) {
        std::lock_guard lock(mutex_);
        return valid(handle) ? kBadArgument : kNoPrinter;
    }
    return WriteData(handle, bytes->data(), static_cast<std::int32_t>(bytes->size()));
}

int EmulatedPortLibrary::PrintTextS(platform::PrinterHandle handle, const QString& text) {
    return send(handle, platform::BuildPrintText(text));
}

int EmulatedPortLibrary::SetAlign(platform::PrinterHandle handle, std::int32_t value) {
    return send(handle, platform::BuildSetAlign(value));
}

int EmulatedPortLibrary::DefineNVImage(platform::PrinterHandle handle, const QString& file, std::int32_t kc1,
                                       std::uint8_t kc2) {
    return send(handle, platform::BuildDefineNvGraphicsFromFile(file, kc1, kc2));
}

int EmulatedPortLibrary::PrintNVImage(platform::PrinterHandle handle, std::int32_t kc1, std::int32_t kc2,
                                      std::int32_t scaleX, std::int32_t scaleY) {
    return send(handle, platform::BuildPrintNvGraphics(kc1, kc2, scaleX, scaleY));
}

int EmulatedPortLibrary::DefineNVImageCompatible(platform::PrinterHandle handle, const QStringList& files,
                                                 std::int32_t count) {
    return send(handle, platform::BuildDefineNvImagesFromFiles(files, count));
}

int EmulatedPortLibrary::PrintNVImageCompatible(platform::PrinterHandle handle, std::int32_t number,
                                                std::int32_t mode) {
    return send(handle, platform::BuildPrintNvImage(number, mode));
}

int EmulatedPortLibrary::take(platform::PrinterHandle handle, std::uint8_t* buffer, std::int32_t size,
                              int waitMs, std::int32_t* count) {
    // A unique_lock, because the mutex has to be let go during the sleep below.
    std::unique_lock lock(mutex_);
    *count = 0;
    if (!valid(handle))
        return kNoPrinter;
    if (!live_[reinterpret_cast<std::uintptr_t>(handle)])
        return kNotOpen;
    ++reads;
    if (pending_.empty() && waitMs != 0 && !arriving_.empty()) {
        pending_.push_back(std::move(arriving_.front()));
        arriving_.pop_front();
    }
    if (pending_.empty() && waitMs > 0) {
        // The clock's sleep may let a test put an answer on the line.
        lock.unlock();
        platform::clock().sleepMs(waitMs);
        // Locked again before pending_ is looked at, because inject may have changed it during the
        // sleep.
        lock.lock();
    }
    if (!pending_.empty() && size > 0) {
        // A read takes from the front piece only, even if the buffer has room for the next one, so
        // the reader sees the borders between pieces. A piece of 10 bytes read with size 4 gives
        // 4, 4 and 2 bytes, and is dropped after the last.
        BArr& front = pending_.front();
        *count = std::min<std::int32_t>(size, static_cast<std::int32_t>(front.size()));
        std::copy_n(front.begin(), *count, buffer);
        front.erase(front.begin(), front.begin() + *count);
        if (front.empty())
            pending_.pop_front();
    } else if (waitMs != 0) {
        // A late answer arrives just after the reader stopped waiting.
        for (auto& piece : printer_.releaseLate())
            pending_.push_back(std::move(piece));
    }
    // Runs with the mutex held, which is recursive, so the callback can call inject on this
    // thread. It also runs when readResult forces a failure, and by then the bytes have left the
    // queue.
    if (afterRead)
        afterRead(reads);
    return readResult;
}

int EmulatedPortLibrary::ReadData(platform::PrinterHandle handle, std::uint8_t* buffer, std::int32_t size,
                                  std::int32_t* count) {
    return take(handle, buffer, size, platform::kWaitReadTimeout, count);
}

int EmulatedPortLibrary::ReadDataEOF(platform::PrinterHandle handle, std::uint8_t* buffer, std::int32_t,
                                     std::int32_t capacity, std::uint8_t, std::uint8_t, std::int32_t* count) {
    return take(handle, buffer, capacity, platform::kWaitReadTimeout, count);
}

int EmulatedPortLibrary::ReadDataWithin(platform::PrinterHandle handle, std::uint8_t* buffer,
                                        std::int32_t capacity, std::uint8_t, std::int32_t waitMs,
                                        std::int32_t* count) {
    {
        // The lock ends with this block because take gives up just one level of the recursive
        // mutex while it sleeps. If it were still held here, no other thread could inject an
        // answer during the wait.
        std::lock_guard lock(mutex_);
        readWaits.push_back(waitMs);
        answerWaits.push_back(waitMs);
    }
    return take(handle, buffer, capacity, waitMs, count);
}

void EmulatedPortLibrary::inject(BArr piece) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(piece));
}

void EmulatedPortLibrary::arriveWhileWaiting(BArr piece) {
    std::lock_guard lock(mutex_);
    arriving_.push_back(std::move(piece));
}

std::size_t EmulatedPortLibrary::pendingPieces() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

bool EmulatedPortLibrary::portOpen() const {
    std::lock_guard lock(mutex_);
    return std::any_of(live_.begin(), live_.end(), [](const auto& entry) { return entry.second; });
}

BArr EmulatedPortLibrary::lastWrite() const {
    std::lock_guard lock(mutex_);
    return writes.empty() ? BArr() : writes.back();
}
