#pragma once
// What the download windows share: their language texts and controls made by
// name, their boxes, the file a packet download sends, the progress of a
// graphic sent in pieces and the private folder of the scratch files
// (converted bitmap, PCX) of one window.
#include "Bytes.h"
#include "DialogKit.h"
#include "FileHelpers.h"
#include "SumPack.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QProgressBar;
class QWidget;

// The text of the key in the current language (empty when missing).
QString DownloadLangText(const char* key);

// An error box titled with the error title.
void ShowDownloadError(const QString& text);
// The box of a sum-packet transfer that failed: a failed open or write in
// the port's words, a damaged packet as the checksum error, an answer that
// stayed out or was refused in the window's own words.
void ShowSumPackFailure(SumPackFailure failure, int portResult, const QString& answerText);
// The warning box of a printer memory too small for what would be sent.
void ShowNoSpaceBox(const QString& text);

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

// The label text of the printer's memory: the free and used figures, with
// thousands separators, in the space-info template.
QString SpaceInfoText(const QString& free, const QString& used);
// The label text when the printer did not give its memory figures.
QString SpaceUnknownText();
// The one message of a memory read that brought no figures: nothing came
// (answered false), or what came is no figure.
void ShowSpaceUnread(bool answered);

// How a download ended, for the progress text the window is left with.
enum class TransferEnd { Finished, Failed, Cancelled };
// "Finished", "Failed" or "Cancelled" with the kilobytes sent of the file's.
QString TransferEndText(TransferEnd end, int fileKB, int kbSent);

// The file dialog with the filter; a chosen path is appended to the list and
// becomes its current entry. The chosen path, or an empty text.
QString AddChosenFile(QListWidget* list, const QString& filter);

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
