#pragma once
// Waiting reads and writes on a file descriptor with a deadline, shared by the
// transports that sit on one (network, serial, parallel). The deadlines are
// real time: they wait on a peer, not on the program.
#include "PortResult.h"

#include <cstddef>
#include <cstdint>

namespace platform {

enum class FdKind { Socket, Device };

// Writes all bytes; gives up (-5) when no byte could go out for stallMs.
int FdWriteAll(int fd, FdKind kind, const std::uint8_t* data, std::size_t size, int stallMs);
// Waits up to waitMs for the descriptor to become readable, then reads once:
// the count, 0 when nothing came in time, -7 on error or end of stream.
int FdReadSome(int fd, FdKind kind, std::uint8_t* buffer, std::size_t capacity, int waitMs);
// Waits up to waitMs for the events; true when one of them is set.
bool FdWait(int fd, short events, int waitMs, short* revents = nullptr);
// The errno of a failed device open as a port result (-2, -3 or -1), its
// reason recorded.
int DeviceOpenError(int error);
// Closes the descriptor when open and marks it closed.
void FdClose(int& fd);

} // namespace platform
