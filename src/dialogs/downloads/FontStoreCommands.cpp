/*
 * Runs single exchanges with the printer's font store over a port that must already be open. Reads
 * return the answer text as it came, and the two commands wait a bounded time for "OK".
 */
#include "FontStoreCommands.h"

#include "AnsiText.h"
#include "CmdText.h"
#include "PrinterLib.h"

namespace {

constexpr int kOkWaitMs = 100;
constexpr int kOkReads = 2;
constexpr int kDeletePolls = 11;

const std::string kFonts = "\"fonts\"";

} // namespace

QString ReadFontListAnswer() {
    QString answer;
    CmdGetVal(kFonts, answer);
    return answer;
}

std::optional<FontSpace> ReadFontSpace(bool ram) {
    FontSpace space;
    CmdGetVal(ram ? "\"use_capacity_ram\"" : "\"use_capacity\"", space.used);
    // A missing first answer ends the call, so the second wait is spared.
    if (space.used.isEmpty())
        return std::nullopt;
    CmdGetVal(ram ? "\"remain_capacity_ram\"" : "\"remain_capacity\"", space.free);
    if (space.free.isEmpty())
        return std::nullopt;
    return space;
}

bool StartFontDownload(const QByteArray& prefixedName) {
    CmdDoWithArgs("\"download\"", kFonts, prefixedName.toStdString(), 0);
    // Each read waits up to 100 ms for the answer to begin.
    std::uint8_t answer[2] = {};
    std::int32_t count = 0;
    // Two reads of 100 ms bound the wait at about 200 ms; a partial answer counts as a refusal.
    PrtReadDataRetry(answer, 2, count, kOkReads, kOkWaitMs);
    return count == 2 && answer[0] == 'O' && answer[1] == 'K';
}

bool DeleteFont(const QString& prefixedName) {
    if (CmdDoWithArgs("\"delete\"", kFonts, AnsiFromText(prefixedName), 0) != 0)
        return false;
    // Each poll is a read that waits up to 50 ms for the confirmation.
    for (int poll = 0; poll < kDeletePolls; ++poll) {
        QString answer;
        CmdGetVal({}, answer);
        if (answer == QLatin1String("OK"))
            return true;
    }
    return false;
}
