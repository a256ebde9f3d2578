// A recording stand-in for the printer command library. Every entry appends
// one line to a log that the tests read through Double_Log; the answers are
// fixed so that the tests can tell them from the binding's defaults. Built
// twice: in full, and without a few entries (COMMANDS_DOUBLE_PARTIAL).
#include "CommandsDll.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>
#include <vector>

using namespace cmds_abi;

// Everything a caller does ends up in two process-wide containers, a vector of text lines and six
// callback slots. A command entry records its line before it writes an out parameter, so the line
// describes the buffers as they arrived. Double_Log and Double_Callback hand this state out as
// untyped pointers, and nothing here empties it, so a test that runs several rounds on one loaded
// copy must count from a remembered size. The macro's C linkage keeps the names unmangled, which
// lets dlsym find them by their plain text.
#define DOUBLE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::vector<std::string> gLog;
// Slots 0 to 5 stay null until their entry is called, and a second registration overwrites the
// first. They hold void* because the callback signatures differ.
std::vector<void*> gCallbacks(6, nullptr);

void record(const QString& line) {
    gLog.push_back(line.toStdString());
}

// The text of a buffer handed in, marked when the buffer was not zero-filled
// behind its text.
QString inText(const WChar* buffer) {
    // The search stops at kTextBufferSize, so a buffer without a NUL is taken whole as text.
    // Callers must therefore hand in buffers of the full size, however short the text is.
    const WChar* end = std::find(buffer, buffer + kTextBufferSize, WChar{0});
    QString text = QString::fromUtf16(buffer, end - buffer);
    // The range starts at the terminator itself: "AB", NUL, "C" gives "AB<not zero-filled>".
    // Without a terminator the range is empty and no mark is added.
    if (std::any_of(end, buffer + kTextBufferSize, [](WChar c) { return c != 0; }))
        text += QStringLiteral("<not zero-filled>");
    return text;
}

// Marks an out buffer that did not arrive zero-filled.
QString outState(const WChar* buffer) {
    // Has to run before the entry writes its answer, since the answer itself would set the mark.
    const bool clean = std::all_of(buffer, buffer + kTextBufferSize, [](WChar c) { return c == 0; });
    return clean ? QString() : QStringLiteral("<out not zero-filled>");
}

void writeText(WChar* buffer, const QString& text) {
    // One unit is kept back for the closing NUL, so a longer text is cut to kTextBufferSize - 1
    // units. What lies behind the NUL stays as the caller left it.
    const qsizetype n = std::min<qsizetype>(text.size(), kTextBufferSize - 1);
    std::copy_n(reinterpret_cast<const WChar*>(text.utf16()), n, buffer);
    buffer[n] = 0;
}

// Unlike inText this gets no size and reads up to the NUL, so the text must be terminated. Entry
// "Cmds_SetLogFile" with "a.log" gives the line "Cmds_SetLogFile(a.log)".
void recordText(const char* entry, const WChar* text) {
    record(QString::fromLatin1(entry) + u'(' + QString::fromUtf16(text) + u')');
}

} // namespace

// Hands out the live vector, not a copy: later calls show up through the same pointer, which is
// valid only while the library stays loaded.
DOUBLE_EXPORT void* Double_Log() {
    return &gLog;
}

// The callbacks registered, in the order of the six registration entries.
DOUBLE_EXPORT void* Double_Callback(int index) {
    // An index outside 0 to 5 throws std::out_of_range instead of reading past the slots; null
    // means that the entry was not called.
    return gCallbacks.at(index);
}

// Entries without arguments record no parentheses, so cutting a line at the first '(' still yields
// the full entry name.
DOUBLE_EXPORT void CmdsInit() {
    record(QStringLiteral("CmdsInit"));
}
DOUBLE_EXPORT void CmdsUnInit() {
    record(QStringLiteral("CmdsUnInit"));
}
DOUBLE_EXPORT void Cmds_SetIsDebug(std::int32_t flag) {
    record(QStringLiteral("Cmds_SetIsDebug(%1)").arg(flag));
}
DOUBLE_EXPORT void Cmds_SetBaseDbgPath(const WChar* text) {
    recordText("Cmds_SetBaseDbgPath", text);
}
DOUBLE_EXPORT void Cmds_SetLogFile(const WChar* text) {
    recordText("Cmds_SetLogFile", text);
}
DOUBLE_EXPORT void Cmds_SetToolType(const WChar* text) {
    recordText("Cmds_SetToolType", text);
}
DOUBLE_EXPORT void Cmds_SetOemCo(const WChar* text) {
    recordText("Cmds_SetOemCo", text);
}
DOUBLE_EXPORT void Cmds_SetPrinterDefName(const WChar* text) {
    recordText("Cmds_SetPrinterDefName", text);
}
DOUBLE_EXPORT void Cmds_SetPrinterBasName(const WChar* text) {
    recordText("Cmds_SetPrinterBasName", text);
}
DOUBLE_EXPORT void Cmds_TrySetAppToReady() {
    record(QStringLiteral("Cmds_TrySetAppToReady"));
}
DOUBLE_EXPORT CBool Cmds_GetAppIsReady() {
    record(QStringLiteral("Cmds_GetAppIsReady"));
    return 7; // any non-zero byte means true
}
DOUBLE_EXPORT void Cmds_DoAfterInitPara_SetPermission() {
    record(QStringLiteral("Cmds_DoAfterInitPara_SetPermission"));
}

#ifndef COMMANDS_DOUBLE_PARTIAL
DOUBLE_EXPORT CBool Cmds_TransformPrtName(WChar* name, WChar* out) {
    record(QStringLiteral("Cmds_TransformPrtName(%1)%2").arg(inText(name), outState(out)));
    // "ZW-G365" is answered as "T:ZW-G365", so a test can tell the library's name from the
    // caption. A mark that inText adds to the input travels into the answer too.
    writeText(out, QStringLiteral("T:") + inText(name));
    return 1;
}
#endif

DOUBLE_EXPORT CBool Cmds_TransformPrtMapModel(WChar* name, WChar* out) {
    record(QStringLiteral("Cmds_TransformPrtMapModel(%1)%2").arg(inText(name), outState(out)));
    // The text is filled in although the return value is 0, which shows whether a caller goes by
    // the text or by the flag.
    writeText(out, QStringLiteral("M:") + inText(name));
    return 0;
}

#ifndef COMMANDS_DOUBLE_PARTIAL
// Answers the number's last three digits; records the length it received.
DOUBLE_EXPORT std::int32_t Cmds_GetPermissionByNo(WChar* number, CBool* flag, WChar* out) {
    const QString text = inText(number);
    // The text is cut to 12 units to keep the line short, so the length is measured on the buffer
    // itself. Ten clean digits give "(0123456789) length 10"; with leftovers behind them the cut
    // mark shows as "(0123456789<n) length 10".
    record(QStringLiteral("Cmds_GetPermissionByNo(%1) length %2%3")
               .arg(text.left(12))
               .arg(std::find(number, number + kTextBufferSize, WChar{0}) - number)
               .arg(outState(out)));
    *flag = 1;
    writeText(out, QStringLiteral("unused"));
    // "0000000123" answers 123 and "0000000007" answers 7. Text that is no number, such as the end
    // of inText's mark, answers 0.
    return static_cast<std::int32_t>(text.right(3).toInt());
}
#endif

// Key "UNENDED" fills the whole out buffer without a closing NUL.
DOUBLE_EXPORT std::int32_t Cmds_GetCommandHexStr_ByKey(std::int32_t kind, WChar* key, WChar* out,
                                                       std::int32_t* length) {
    record(QStringLiteral("Cmds_GetCommandHexStr_ByKey(%1,%2)%3").arg(kind).arg(inText(key), outState(out)));
    if (inText(key) == QStringLiteral("UNENDED")) {
        // With no NUL in the buffer, a reader has to stop at the buffer size. The call still
        // reports success.
        std::fill(out, out + kTextBufferSize, WChar{u'A'});
        *length = kTextBufferSize;
        return 1;
    }
    // The text has five characters but the length answered is 2, one per hex pair. A caller that
    // cut the text to that length would keep just "1B".
    writeText(out, QStringLiteral("1B 40"));
    *length = 2;
    return 1;
}

DOUBLE_EXPORT CBool Cmds_PrtExecuteCmd_PrintConfigInfo(CBool* printed) {
    record(QStringLiteral("Cmds_PrtExecuteCmd_PrintConfigInfo"));
    *printed = 1;
    return 1;
}

// Records every input; answers out flag 1, out number 77 and the pairs
// ("out<i>", 10 * i).
DOUBLE_EXPORT CBool Cmds_PrtExecuteCmdByNo(WChar* command, CBool flag, CBool* outFlag, std::int32_t n0,  //
                                           WChar* in1, std::int32_t n1, WChar* in2, std::int32_t n2,     //
                                           WChar* in3, std::int32_t n3, WChar* in4, std::int32_t n4,     //
                                           WChar* in5, std::int32_t n5, std::int32_t* outNumber,         //
                                           WChar* out1, std::int32_t* o1, WChar* out2, std::int32_t* o2, //
                                           WChar* out3, std::int32_t* o3, WChar* out4, std::int32_t* o4, //
                                           WChar* out5, std::int32_t* o5) {
    QStringList inputs;
    // Pairing each text with its number here makes the log show them in parameter order, as
    // "in1:n1,in2:n2" and so on.
    const std::pair<WChar*, std::int32_t> pairs[] = {{in1, n1}, {in2, n2}, {in3, n3}, {in4, n4}, {in5, n5}};
    for (const auto& [text, number] : pairs)
        inputs << QStringLiteral("%1:%2").arg(inText(text)).arg(number);
    record(QStringLiteral("Cmds_PrtExecuteCmdByNo(%1,%2,%3,%4)")
               .arg(inText(command))
               .arg(flag)
               .arg(n0)
               .arg(inputs.join(u',')));
    *outFlag = 1;
    *outNumber = 77;
    WChar* texts[] = {out1, out2, out3, out4, out5};
    std::int32_t* numbers[] = {o1, o2, o3, o4, o5};
    // The index starts at 0 but the answers at 1: the first round gives "out1" and 10, the last
    // "out5" and 50. As no value repeats, a swapped or shifted out pointer shows up in the
    // caller's result.
    for (int i = 0; i < 5; ++i) {
        writeText(texts[i], QStringLiteral("out%1").arg(i + 1));
        *numbers[i] = 10 * (i + 1);
    }
    return 1;
}

#ifndef COMMANDS_DOUBLE_PARTIAL
// Absent from the partial build, like Cmds_TransformPrtName and Cmds_GetPermissionByNo, so looking
// up these three names fails there while the other entries resolve.
DOUBLE_EXPORT CBool Cmds_ShowForm(WChar* name) {
    record(QStringLiteral("Cmds_ShowForm(%1)").arg(inText(name)));
    return 1;
}
#endif

// The slot number is fixed per entry and does not follow the order of calls; that order can be
// read from the log.
DOUBLE_EXPORT void Cmds_RegIoIsPortOpen(IoIsPortOpenFn callback) {
    record(QStringLiteral("Cmds_RegIoIsPortOpen"));
    gCallbacks[0] = reinterpret_cast<void*>(callback);
}
DOUBLE_EXPORT void Cmds_RegIoOpenPort(IoPortStateFn callback) {
    record(QStringLiteral("Cmds_RegIoOpenPort"));
    gCallbacks[1] = reinterpret_cast<void*>(callback);
}
// Takes the same callback type as Cmds_RegIoOpenPort, so exchanging the two would compile.
// Separate slots let a test notice it.
DOUBLE_EXPORT void Cmds_RegIoClosePort(IoPortStateFn callback) {
    record(QStringLiteral("Cmds_RegIoClosePort"));
    gCallbacks[2] = reinterpret_cast<void*>(callback);
}
DOUBLE_EXPORT void Cmds_RegIoWriteData(IoWriteDataFn callback) {
    record(QStringLiteral("Cmds_RegIoWriteData"));
    gCallbacks[3] = reinterpret_cast<void*>(callback);
}
DOUBLE_EXPORT void Cmds_RegIoReadData(IoReadDataFn callback) {
    record(QStringLiteral("Cmds_RegIoReadData"));
    gCallbacks[4] = reinterpret_cast<void*>(callback);
}
// Uses the last slot. A further registration entry needs a larger gCallbacks first, because
// operator[] does not check the index.
DOUBLE_EXPORT void Cmds_RegLangReadIni(LangReadIniFn callback) {
    record(QStringLiteral("Cmds_RegLangReadIni"));
    gCallbacks[5] = reinterpret_cast<void*>(callback);
}
