/*
 * Holds the arithmetic of packet transfers: KB figures, bar values, packet size and packet count.
 * Input out of range is clamped or replaced by a fallback.
 */
#include "PackTransfer.h"

#include <algorithm>

int KiloBytesUp(std::int64_t bytes) {
    // Rounds up: 1024 bytes give 1, 1025 give 2, and negative counts give 0.
    return static_cast<int>((std::max<std::int64_t>(bytes, 0) + 1023) / 1024);
}

TransferProgress ByteProgress(std::int64_t bytesSent, std::int64_t totalBytes, bool allSent) {
    TransferProgress progress;
    const std::int64_t total = std::clamp<std::int64_t>(totalBytes, 0, kMaxPackFileBytes);
    const std::int64_t sent = allSent ? total : std::clamp<std::int64_t>(bytesSent, 0, total);
    progress.maximum = static_cast<int>(std::max<std::int64_t>(total, 1));
    // An empty file has a maximum of 1, so the bar can still go from empty to full.
    progress.value = total == 0 ? (allSent ? 1 : 0) : static_cast<int>(sent);
    progress.fileKB = KiloBytesUp(total);
    progress.kbSent = KiloBytesUp(sent);
    return progress;
}

int PackSizeFromAnswer(std::span<const std::uint8_t> answer, int maxSize, int fallback) {
    if (answer.size() != 4)
        return fallback;
    // Lowest byte first: 0, 4, 0, 0 gives 1024.
    const std::uint32_t value =
        answer[0] | (answer[1] << 8) | (answer[2] << 16) | (static_cast<std::uint32_t>(answer[3]) << 24);
    if (value < 1 || value > static_cast<std::uint32_t>(maxSize))
        return fallback;
    return static_cast<int>(value);
}

int PacketCount(std::int64_t totalBytes, int packSize) {
    if (totalBytes <= 0 || packSize <= 0)
        return 1;
    // 2500 bytes in packets of 1024 make 3.
    return static_cast<int>((totalBytes + packSize - 1) / packSize);
}
