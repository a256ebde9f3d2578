#pragma once
// What the packet download windows add to the download windows' kit: the
// file they send, read whole with the reason shown when it cannot be sent.
#include "Bytes.h"
#include "DownloadDialogKit.h"

#include <QString>

#include <optional>

// The whole file, or nullopt (after the message) when it is missing, cannot
// be read or is too large for the packets' 32-bit lengths.
std::optional<BArr> ReadDownloadFile(const QString& path);
