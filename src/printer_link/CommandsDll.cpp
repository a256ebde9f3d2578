/*
 * Binds an optional command library at run time and forwards each call to the matching entry.
 * Loading looks up the entries by name and stores their addresses in one table; every wrapper then
 * fetches its address there, casts it to the function type from cmds_abi and calls it. When the
 * library or an entry is missing, the wrapper does nothing or answers false, 0 or an empty text,
 * so callers need no check of their own. The program shares a single library instance, and it has
 * to be loaded before initialisation calls or callback registrations can have an effect.
 */
#include "CommandsDll.h"

#include "DynamicLibrary.h"
#include "Global.h"
#include "ProgramState.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace cmds_abi;

namespace {

// Every name the binding looks up, in lookup order; the enum and the name
// table run in step. Nineteen of them are looked up and never called, so a
// library that lacks them loads just the same.
enum class Entry {
    // Values start at 0 and serve as indexes into the name table and the address table:
    // GetAppIsReady is 11, and kEntryNames[11] is "Cmds_GetAppIsReady". A new entry goes to the
    // same position in both lists.
    CmdsInit,
    CmdsUnInit,
    CmnGetHexadecimalStrNum,
    CmnHexadecimalStrToBytes,
    CmnBytesToStrByCharUntilZero,
    SetPrinterDefName,
    SetPrinterBasName,
    SetPrinterVpid,
    SetToolType,
    SetOemCo,
    TrySetAppToReady,
    GetAppIsReady,
    TransformPrtName,
    TransformPrtMapModel,
    DoAfterInitParaSetPermission,
    SetIsDebug,
    SetBaseDbgPath,
    SetLogFile,
    GetPrtFirmwareLastOutputInfo,
    GetPermissionByNo,
    GetCommandHexStrByKey,
    RegIoIsPortOpen,
    RegIoOpenPort,
    RegIoClosePort,
    RegIoWriteData,
    RegIoReadData,
    RegIoReadBuf,
    RegIoReadDataEOF,
    RegIoReadBufEOF,
    IsPortOpen,
    OpenPort,
    ClosePort,
    WriteData,
    ReadData,
    ReadBuf,
    ReadDataEOF,
    ReadBufEOF,
    FontDownload,
    FontDownloadStop,
    RegCommunicationED,
    RegLangReadIni,
    PrtExecuteCmdPrintConfigInfo,
    PrtExecuteCmdByNo,
    ShowForm,
    // Not an entry: its value, 44, is the number of names above it.
    Count
};

constexpr const char* kEntryNames[] = {
    "CmdsInit",
    "CmdsUnInit",
    "Cmn_GetHexadecimalStrNum",
    "Cmn_HexadecimalStrToBytes",
    "Cmn_BytesToStrByCharUntilZero",
    "Cmds_SetPrinterDefName",
    "Cmds_SetPrinterBasName",
    "Cmds_SetPrinterVpid",
    "Cmds_SetToolType",
    "Cmds_SetOemCo",
    "Cmds_TrySetAppToReady",
    "Cmds_GetAppIsReady",
    "Cmds_TransformPrtName",
    "Cmds_TransformPrtMapModel",
    "Cmds_DoAfterInitPara_SetPermission",
    "Cmds_SetIsDebug",
    "Cmds_SetBaseDbgPath",
    "Cmds_SetLogFile",
    "Cmds_GetPrtFirmwareLastOutputInfo",
    "Cmds_GetPermissionByNo",
    "Cmds_GetCommandHexStr_ByKey",
    "Cmds_RegIoIsPortOpen",
    "Cmds_RegIoOpenPort",
    "Cmds_RegIoClosePort",
    "Cmds_RegIoWriteData",
    "Cmds_RegIoReadData",
    "Cmds_RegIoReadBuf",
    "Cmds_RegIoReadDataEOF",
    "Cmds_RegIoReadBufEOF",
    "Cmds_IsPortOpen",
    "Cmds_OpenPort",
    "Cmds_ClosePort",
    "Cmds_WriteData",
    "Cmds_ReadData",
    "Cmds_ReadBuf",
    "Cmds_ReadDataEOF",
    "Cmds_ReadBufEOF",
    "Cmds_PrtDown_FontLib_font_download",
    "Cmds_PrtDown_FontLib_font_download__Stop",
    "Cmds_RegCommunicationED",
    "Cmds_RegLangReadIni",
    "Cmds_PrtExecuteCmd_PrintConfigInfo",
    "Cmds_PrtExecuteCmdByNo",
    "Cmds_ShowForm",
};
// Compares only the number of names. Two names in swapped places would still compile, and an entry
// would then be called through the wrong function type.
static_assert(std::size(kEntryNames) == static_cast<std::size_t>(Entry::Count));
static_assert(std::size(kEntryNames) == 44);

// The loaded library and the addresses of its entries.
class CommandsLibrary {
public:
    void load(const QString& path) {
        // Dropping the old library first means a failed load leaves an empty table, not addresses
        // from the library before.
        unload();
        if (!library_.load(path)) {
            DebugTrace(QStringLiteral("Command library not loaded: ") + library_.errorText());
            return;
        }
        for (std::size_t i = 0; i < std::size(kEntryNames); ++i)
            entries_[i] = library_.symbol(kEntryNames[i]);
    }

    void unload() {
        // The addresses are cleared before the library goes, so get() cannot return a pointer into
        // code that is no longer mapped.
        entries_.fill(nullptr);
        library_.unload();
    }

    bool loaded() const { return library_.isLoaded(); }

    // The entry as its function type, or nullptr when it is missing.
    template <typename Fn> Fn get(Entry entry) const {
        // The cast checks nothing: Fn has to be the type that cmds_abi declares for this entry, or
        // the call passes its arguments wrongly.
        return reinterpret_cast<Fn>(entries_[static_cast<int>(entry)]);
    }

private:
    platform::DynamicLibrary library_;
    std::array<void*, std::size(kEntryNames)> entries_{};
};

CommandsLibrary& library() {
    // Built on first use, so it also exists when another file's static initialiser is the first to
    // need it.
    static CommandsLibrary instance;
    return instance;
}

// One text exchanged with the library: 255 UTF-16 units, zero-filled. A text
// handed in keeps its terminating NUL, so at most 254 units go in; a pair of
// surrogates is never split by the cut.
class TextBuffer {
public:
    TextBuffer() { units_.fill(0); }
    explicit TextBuffer(const QString& text) : TextBuffer() {
        qsizetype n = std::min<qsizetype>(text.size(), kTextBufferSize - 1);
        // A 300-unit text is cut to 254 units, or to 253 if the unit at index 253 is the first
        // half of a pair. The test against text.size() leaves a text that fits untouched.
        if (n > 0 && n < text.size() && text.at(n - 1).isHighSurrogate())
            --n;
        std::copy_n(reinterpret_cast<const WChar*>(text.utf16()), n, units_.begin());
    }

    WChar* data() { return units_.data(); }

    // The text up to the first NUL, never past the buffer's end.
    QString text() const {
        const auto end = std::find(units_.begin(), units_.end(), WChar{0});
        return QString::fromUtf16(units_.data(), end - units_.begin());
    }

private:
    std::array<WChar, kTextBufferSize> units_;
};

const WChar* textPointer(const QString& text) {
    // Hands out the QString's own NUL-terminated storage, without the 254-unit limit of
    // TextBuffer. The pointer is valid only while text lives unchanged, which covers the length of
    // a call.
    return reinterpret_cast<const WChar*>(text.utf16());
}

void callVoid(Entry entry) {
    if (auto fn = library().get<VoidFn>(entry))
        fn();
}

void callSetText(Entry entry, const QString& text) {
    if (auto fn = library().get<SetTextFn>(entry))
        fn(textPointer(text));
}

void callTransform(Entry entry, const QString& name, bool& found, QString& out) {
    // name and out must be different strings, because out is emptied before name is read. When the
    // entry is missing, found is left as the caller set it, so it needs a starting value.
    out.clear();
    auto fn = library().get<TransformFn>(entry);
    if (!fn)
        return;
    TextBuffer in(name);
    TextBuffer answer;
    // out receives the library's text whether or not the name was found.
    found = fn(in.data(), answer.data()) != 0;
    out = answer.text();
}

template <typename Fn, typename Callback> void registerCallback(Entry entry, Callback callback) {
    // Without the entry the callback is dropped and not kept for a later load, so registration has
    // to follow a successful load and be repeated after the next one.
    if (auto fn = library().get<Fn>(entry))
        fn(callback);
}

} // namespace

QString CommandsDllFileName() {
#ifdef _WIN32
    return QStringLiteral("Zandevor.dll");
#else
    return QStringLiteral("libZandevor.so");
#endif
}

QString CommandsDllPath() {
    // gExeDir is joined without a separator, so it must already end with one.
    return gExeDir + QStringLiteral("Vandir/") + CommandsDllFileName();
}

void LoadCommandsDll() {
    LoadCommandsDllFrom(CommandsDllPath());
}

void LoadCommandsDllFrom(const QString& libraryPath) {
    // Only a full path is loaded: a relative one would depend on the current
    // folder, which is no place to take program code from.
    if (!QDir::isAbsolutePath(libraryPath) || !QFileInfo(libraryPath).isFile()) {
        // A refused path also drops the library loaded earlier, so a caller never goes on working
        // with the previous one by mistake.
        library().unload();
        return;
    }
    library().load(libraryPath);
}

void FreeCommandsDll() {
    // Does not call the library's CmdsUnInit entry. Call CmdsDllUnInit beforehand where it is
    // wanted, since afterwards its address is gone and the call does nothing.
    library().unload();
}

bool CommandsDllLoaded() {
    // Tells only that the library is loaded; single entries may still be missing.
    return library().loaded();
}

void CmdsDllInit() {
    callVoid(Entry::CmdsInit);
}

void CmdsDllUnInit() {
    callVoid(Entry::CmdsUnInit);
}

void CmdsSetIsDebug(bool flag) {
    if (auto fn = library().get<SetIntFn>(Entry::SetIsDebug))
        fn(flag ? 1 : 0);
}

void CmdsSetBaseDbgPath(const QString& folder) {
    callSetText(Entry::SetBaseDbgPath, folder);
}

void CmdsSetLogFile(const QString& file) {
    callSetText(Entry::SetLogFile, file);
}

void CmdsSetToolType(const QString& toolType) {
    callSetText(Entry::SetToolType, toolType);
}

void CmdsSetOemCo(const QString& oemCo) {
    callSetText(Entry::SetOemCo, oemCo);
}

void CmdsTrySetAppToReady() {
    callVoid(Entry::TrySetAppToReady);
}

bool CmdsGetAppIsReady() {
    auto fn = library().get<GetBoolFn>(Entry::GetAppIsReady);
    // A missing entry reads as not ready.
    return fn && fn() != 0;
}

void CmdsSetPrinterDefName(const QString& displayName) {
    callSetText(Entry::SetPrinterDefName, displayName);
}

void CmdsSetPrinterBasName(const QString& modelName) {
    callSetText(Entry::SetPrinterBasName, modelName);
}

void CmdsAfterInitSetPermission() {
    callVoid(Entry::DoAfterInitParaSetPermission);
}

void CmdsTransformPrtName(const QString& name, bool& found, QString& mappedName) {
    callTransform(Entry::TransformPrtName, name, found, mappedName);
}

void CmdsTransformPrtMapModel(const QString& name, bool& found, QString& model) {
    callTransform(Entry::TransformPrtMapModel, name, found, model);
}

QString TransformPrtMapModel(const QString& name) {
    bool found = false;
    QString model;
    CmdsTransformPrtMapModel(name, found, model);
    // The found flag is dropped, so an unknown name gives whatever text the library wrote, or an
    // empty one if it wrote nothing.
    return model;
}

std::int32_t CmdsGetPermissionByNo(const QString& number) {
    auto fn = library().get<GetPermissionFn>(Entry::GetPermissionByNo);
    if (!fn)
        return 0;
    TextBuffer in(number);
    TextBuffer out;
    CBool flag = 0;
    // The entry's signature demands a flag and a text buffer, but only its number is returned. A 0
    // can come from the library or from a missing entry.
    return fn(in.data(), &flag, out.data());
}

std::int32_t CmdsGetCommandHexByKey(std::int32_t kind, const QString& key, QString& hexText,
                                    std::int32_t& length) {
    hexText.clear();
    length = 0;
    auto fn = library().get<GetCommandHexFn>(Entry::GetCommandHexStrByKey);
    if (!fn)
        return 0;
    TextBuffer in(key);
    TextBuffer out;
    // length is the library's own figure and is not compared with hexText, which can hold at most
    // 255 units.
    const std::int32_t result = fn(kind, in.data(), out.data(), &length);
    hexText = out.text();
    return result;
}

bool CmdsPrintConfigInfo(bool& flag) {
    flag = false;
    auto fn = library().get<PrintConfigInfoFn>(Entry::PrtExecuteCmdPrintConfigInfo);
    if (!fn)
        return false;
    // The library writes its own flag type, so a local of that type receives it and is converted
    // afterwards.
    CBool printed = 0;
    const bool result = fn(&printed) != 0;
    flag = printed != 0;
    return result;
}

bool CmdsExecuteCmdByNo(const QString& commandNo, bool flag, const std::array<QString, 5>& inputs,
                        CmdsExecuteOutputs& outputs) {
    // Reset first, so that a missing entry leaves default values and no results of an earlier
    // command.
    outputs = CmdsExecuteOutputs{};
    auto fn = library().get<ExecuteCmdByNoFn>(Entry::PrtExecuteCmdByNo);
    if (!fn)
        return false;
    TextBuffer command(commandNo);
    // The inputs are copied, so the library gets writable buffers and the caller's strings stay as
    // they are.
    std::array<TextBuffer, 5> in = {TextBuffer(inputs[0]), TextBuffer(inputs[1]), TextBuffer(inputs[2]),
                                    TextBuffer(inputs[3]), TextBuffer(inputs[4])};
    std::array<TextBuffer, 5> out;
    std::array<std::int32_t, 5> outNumbers{};
    CBool outFlag = 0;
    std::int32_t outNumber = 0;
    // The order is fixed by ExecuteCmdByNoFn: command, flag in, flag out, 0, five inputs each
    // followed by 0, the number, then five outputs each with its number. Many arguments share a
    // type, so a swapped pair would compile and land in the wrong slot.
    const bool result = fn(command.data(), flag ? 1 : 0, &outFlag, 0,                    //
                           in[0].data(), 0, in[1].data(), 0, in[2].data(), 0,            //
                           in[3].data(), 0, in[4].data(), 0, &outNumber,                 //
                           out[0].data(), &outNumbers[0], out[1].data(), &outNumbers[1], //
                           out[2].data(), &outNumbers[2], out[3].data(), &outNumbers[3], //
                           out[4].data(), &outNumbers[4]) != 0;
    // Filled even when the result is false, so whatever the library reported about a failed
    // command reaches the caller.
    outputs.flag = outFlag != 0;
    outputs.number = outNumber;
    for (int i = 0; i < 5; ++i)
        outputs.items[i] = {out[i].text(), outNumbers[i]};
    return result;
}

bool CmdsShowForm(const QString& formName) {
    auto fn = library().get<ShowFormFn>(Entry::ShowForm);
    if (!fn)
        return false;
    TextBuffer name(formName);
    // False means either that the library answered 0 or that the entry is missing.
    return fn(name.data()) != 0;
}

void CmdsRegIoIsPortOpen(IoIsPortOpenFn callback) {
    registerCallback<RegIsPortOpenFn>(Entry::RegIoIsPortOpen, callback);
}

void CmdsRegIoOpenPort(IoPortStateFn callback) {
    // Opening and closing share one callback type, so only the Entry value keeps the two
    // registrations apart.
    registerCallback<RegPortStateFn>(Entry::RegIoOpenPort, callback);
}

void CmdsRegIoClosePort(IoPortStateFn callback) {
    registerCallback<RegPortStateFn>(Entry::RegIoClosePort, callback);
}

void CmdsRegIoWriteData(IoWriteDataFn callback) {
    registerCallback<RegWriteDataFn>(Entry::RegIoWriteData, callback);
}

void CmdsRegIoReadData(IoReadDataFn callback) {
    registerCallback<RegReadDataFn>(Entry::RegIoReadData, callback);
}

void CmdsRegLangReadIni(LangReadIniFn callback) {
    registerCallback<RegLangReadIniFn>(Entry::RegLangReadIni, callback);
}

namespace {
// The initialiser is run for its effect: it registers FreeCommandsDll with the PrinterLink layer,
// so that a state reset unloads the library and clears its addresses.
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::PrinterLink, &FreeCommandsDll);
} // namespace
