#pragma once
// The texts and message boxes of the download windows: the boxes of a failed
// transfer and of a printer memory too small, the printer's memory figures
// and how a transfer ended.
#include "SumPack.h"

#include <QString>

// An error box titled with the error title.
void ShowDownloadError(const QString& text);
// The box of a sum-packet transfer that failed: a failed open or write in
// the port's words, a damaged packet as the checksum error, an answer that
// stayed out or was refused in the window's own words.
void ShowSumPackFailure(SumPackFailure failure, int portResult, const QString& answerText);
// The warning box of a printer memory too small for what would be sent.
void ShowNoSpaceBox(const QString& text);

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
