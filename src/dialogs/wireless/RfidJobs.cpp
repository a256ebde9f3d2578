/*
 * Builds the bytes of a tag job without sending them. RfidModelGroupOf turns the model name into a
 * group of switches, and BuildRfidJobLines combines that group with a job: CommandValues picks the
 * value texts for the job's kind, and each is wrapped in a setval frame. The result is either a
 * complete set of lines or nullopt, so a caller cannot send half a job by mistake.
 */
#include "RfidJobs.h"

#include "AnsiText.h"
#include "CmdText.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "PrinterCmd.h"

namespace {

const std::string kTagCommand = "\"rfid_wr\"";
const std::string kPrintJob = "\"rfid_print\"";
const std::string kCpclHeader = "! 0 200 200 240 1\r\n";

std::string PlacePrefix(char operation, const RfidTagPlace& place) {
    // The operation is made a string first, because adding a char to a literal would move a
    // pointer instead of joining text. A read at address 2, area 1 starts "r,h,2,1,".
    return std::string(1, operation) + ",h," + AnsiFromText(place.address) + "," + AnsiFromText(place.area) +
           ",";
}

std::string StartLine(RfidStartLine start) {
    switch (start) {
    case RfidStartLine::None:
        return {};
    case RfidStartLine::Print:
        return CmdTextPRINT();
    case RfidStartLine::Cls:
        return CmdTextCLS();
    }
    return {};
}

std::vector<std::string> CommandValues(const RfidModelGroup& group, const RfidJob& job) {
    switch (job.kind) {
    case RfidJobKind::Read:
        return {RfidReadValue(job.place, job.readLength)};
    case RfidJobKind::Write:
        return {RfidWriteValue(job.place, job.data)};
    case RfidJobKind::WriteAndRead:
        // The write stands first, so the read that follows can return what was just written. Other
        // models get both in one "s" value.
        if (group.writeThenRead)
            return {RfidWriteValue(job.place, job.data), RfidReadValue(job.place, job.readLength)};
        return {RfidWriteReadValue(job.place, job.readLength, job.data)};
    }
    return {};
}

} // namespace

std::string RfidReadValue(const RfidTagPlace& place, int length) {
    return PlacePrefix('r', place) + std::to_string(length);
}

std::string RfidWriteValue(const RfidTagPlace& place, const QString& data) {
    return PlacePrefix('w', place) + AnsiFromText(data);
}

std::string RfidWriteReadValue(const RfidTagPlace& place, int length, const QString& data) {
    return PlacePrefix('s', place) + std::to_string(length) + "," + AnsiFromText(data);
}

RfidModelGroup RfidModelGroupOf(const QString& model) {
    RfidModelGroup group;
    // A model on both lists gets no start line, since the B list is asked first. A model on
    // neither keeps the group's default, Cls.
    if (IsInCommaList(model, FtnListRfidPrintB))
        group.start = RfidStartLine::None;
    else if (IsInCommaList(model, FtnListRfidPrintA))
        group.start = RfidStartLine::Print;
    group.cpclHeader = IsInCommaList(model, FtnListRfidCpclHeader);
    group.printTrailer = IsInCommaList(model, FtnListRfidPrintTrailer);
    group.writeThenRead = IsInCommaList(model, FtnListRfidWriteForm);
    group.readsVersion = IsInCommaList(model, FtnListRfidVersion);
    return group;
}

std::optional<RfidJobLines> BuildRfidJobLines(const RfidModelGroup& group, const RfidJob& job) {
    RfidJobLines lines;
    lines.opening.push_back(BuildV1Do(kPrintJob));
    // An empty start line stands for None and is left out, so no empty write ends up in the
    // opening.
    if (const std::string start = StartLine(group.start); !start.empty())
        lines.opening.push_back(start);
    for (const std::string& value : CommandValues(group, job)) {
        // An empty frame means the value cannot be carried. Giving up here drops the opening
        // already collected as well.
        const std::string frame = BuildV1SetVal(kTagCommand, value);
        if (frame.empty())
            return std::nullopt;
        lines.commands.push_back(frame);
    }
    // The header has to precede the "PRINT" below; the two switches are independent, so closing
    // may hold zero, one or two lines.
    if (group.cpclHeader)
        lines.closing.push_back(kCpclHeader);
    if (group.printTrailer)
        lines.closing.push_back(CmdTextPRINT());
    return lines;
}
