#pragma once
// The texts and message boxes of the download windows: the box of a failed
// transfer, the printer's memory figures and how a transfer ended.
#include "SumPack.h"

#include <QString>

// The box of a sum-packet transfer that failed: a failed open or write in
// the port's words, a damaged packet as the checksum error, an answer that
// stayed out or was refused in the window's own words.
void ShowSumPackFailure(SumPackFailure failure, int portResult, const QString& answerText);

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
