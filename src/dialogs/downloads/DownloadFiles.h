#pragma once
// The file a download sends: chosen by the user, refused before its first
// byte when it is missing, unreadable, empty or larger than its kind takes.
#include "FileHelpers.h"

#include <QString>

#include <cstdint>
#include <optional>

class QListWidget;

// The largest file each kind of download takes: many times what such a
// printer keeps, so that no real file is refused, while a file chosen by
// mistake (a disk image, a film) is refused before its first byte instead
// of going out for hours.
inline constexpr std::int64_t kMaxFirmwareFileBytes = std::int64_t{64} << 20; // printer and Wi-Fi module
inline constexpr std::int64_t kMaxFontFileBytes = std::int64_t{64} << 20;
inline constexpr std::int64_t kMaxStoredFileBytes = std::int64_t{32} << 20; // a label printer's files

// The file a download sends, opened to be read packet by packet as it goes
// out; nullopt, after the message, when it is missing or cannot be read, is
// empty, or is larger than maxBytes. Called before anything is sent.
std::optional<PacketFile> OpenDownloadFile(const QString& path, std::int64_t maxBytes);

// The file dialog with the filter; a chosen path is appended to the list and
// becomes its current entry. The chosen path, or an empty text.
QString AddChosenFile(QListWidget* list, const QString& filter);
