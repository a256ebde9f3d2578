// Our own printer command library. It maps no names (a name stands for
// itself), prints nothing itself and shows no window of its own; it answers
// permission values from the table file beside it. Any printer traffic of its
// own would go through the port callbacks the program registers, which it
// keeps for that reason.
#include "CommandsDll.h"
#include "PermissionTable.h"

#include <QFileInfo>

#include <algorithm>
#include <dlfcn.h>
#include <type_traits>

using namespace cmds_abi;

#define ZANDEVOR_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

const QString kPermissionTableFile = QStringLiteral("PermissionTable.txt");

struct PortIo {
    IoIsPortOpenFn isOpen = nullptr;
    IoPortStateFn open = nullptr;
    IoPortStateFn close = nullptr;
    IoWriteDataFn write = nullptr;
    IoReadDataFn read = nullptr;
};

struct LibraryState {
    bool appReady = false;
    QString printerModel; // the model name last set by the program
    zandevor::PermissionValues permissions;
    PortIo io;
};

LibraryState& state() {
    static LibraryState instance;
    return instance;
}

// A text buffer handed in by the program: read up to its NUL, never past its size.
QString bufferText(const WChar* buffer) {
    if (!buffer)
        return {};
    const WChar* end = std::find(buffer, buffer + kTextBufferSize, WChar{0});
    return QString::fromUtf16(buffer, end - buffer);
}

// A text pointer of the program's own (the setters): read up to its NUL.
QString pointerText(const WChar* text) {
    return text ? QString::fromUtf16(text) : QString();
}

// Writes at most 254 units and a NUL into an out buffer.
void writeBuffer(WChar* buffer, const QString& text) {
    if (!buffer)
        return;
    const qsizetype n = std::min<qsizetype>(text.size(), kTextBufferSize - 1);
    std::copy_n(reinterpret_cast<const WChar*>(text.utf16()), n, buffer);
    buffer[n] = 0;
}

template <typename T> void setIfGiven(T* out, T value) {
    if (out)
        *out = value;
}

// The folder this library was loaded from.
QString libraryFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&libraryFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

CBool transformAsIdentity(WChar* name, WChar* out) {
    writeBuffer(out, bufferText(name));
    return 0; // no mapping of its own
}

} // namespace

ZANDEVOR_EXPORT void CmdsInit() {
    state() = LibraryState{};
}

ZANDEVOR_EXPORT void CmdsUnInit() {
    state() = LibraryState{};
}

// Settings the program hands over; this library keeps no diagnostics and has
// no per-edition behaviour, so it needs none of them.
ZANDEVOR_EXPORT void Cmds_SetIsDebug(std::int32_t) {}
ZANDEVOR_EXPORT void Cmds_SetBaseDbgPath(const WChar*) {}
ZANDEVOR_EXPORT void Cmds_SetLogFile(const WChar*) {}
ZANDEVOR_EXPORT void Cmds_SetToolType(const WChar*) {}
ZANDEVOR_EXPORT void Cmds_SetOemCo(const WChar*) {}
ZANDEVOR_EXPORT void Cmds_SetPrinterDefName(const WChar*) {}

ZANDEVOR_EXPORT void Cmds_TrySetAppToReady() {
    state().appReady = true;
}

ZANDEVOR_EXPORT CBool Cmds_GetAppIsReady() {
    return state().appReady ? 1 : 0;
}

ZANDEVOR_EXPORT void Cmds_SetPrinterBasName(const WChar* modelName) {
    state().printerModel = pointerText(modelName);
}

// Reads the permission rows of the model just set; the table is read again on
// every printer selection, so an edited table applies at the next one.
ZANDEVOR_EXPORT void Cmds_DoAfterInitPara_SetPermission() {
    const QString folder = libraryFolder();
    LibraryState& s = state();
    s.permissions = folder.isEmpty()
                        ? zandevor::PermissionValues{}
                        : zandevor::LoadPermissions(folder + u'/' + kPermissionTableFile, s.printerModel);
}

ZANDEVOR_EXPORT CBool Cmds_TransformPrtName(WChar* name, WChar* out) {
    return transformAsIdentity(name, out);
}

ZANDEVOR_EXPORT CBool Cmds_TransformPrtMapModel(WChar* name, WChar* out) {
    return transformAsIdentity(name, out);
}

ZANDEVOR_EXPORT std::int32_t Cmds_GetPermissionByNo(WChar* number, CBool* flag, WChar*) {
    const auto& permissions = state().permissions;
    const auto found = permissions.constFind(bufferText(number).trimmed());
    setIfGiven<CBool>(flag, found != permissions.cend() ? 1 : 0);
    return found != permissions.cend() ? found.value() : 0;
}

ZANDEVOR_EXPORT std::int32_t Cmds_GetCommandHexStr_ByKey(std::int32_t, WChar*, WChar*, std::int32_t* length) {
    setIfGiven<std::int32_t>(length, 0);
    return 0; // no command keys known
}

ZANDEVOR_EXPORT CBool Cmds_PrtExecuteCmd_PrintConfigInfo(CBool* printed) {
    setIfGiven<CBool>(printed, 0); // not printed: the program prints the page itself
    return 0;
}

ZANDEVOR_EXPORT CBool Cmds_PrtExecuteCmdByNo(WChar*, CBool, CBool* outFlag, std::int32_t,        //
                                             WChar*, std::int32_t, WChar*, std::int32_t,         //
                                             WChar*, std::int32_t, WChar*, std::int32_t,         //
                                             WChar*, std::int32_t, std::int32_t* outNumber,      //
                                             WChar*, std::int32_t* o1, WChar*, std::int32_t* o2, //
                                             WChar*, std::int32_t* o3, WChar*, std::int32_t* o4, //
                                             WChar*, std::int32_t* o5) {
    setIfGiven<CBool>(outFlag, 0);
    for (std::int32_t* out : {outNumber, o1, o2, o3, o4, o5})
        setIfGiven<std::int32_t>(out, 0);
    return 0; // no numbered commands known
}

ZANDEVOR_EXPORT CBool Cmds_ShowForm(WChar*) {
    return 0; // no windows of its own
}

ZANDEVOR_EXPORT void Cmds_RegIoIsPortOpen(IoIsPortOpenFn callback) {
    state().io.isOpen = callback;
}

ZANDEVOR_EXPORT void Cmds_RegIoOpenPort(IoPortStateFn callback) {
    state().io.open = callback;
}

ZANDEVOR_EXPORT void Cmds_RegIoClosePort(IoPortStateFn callback) {
    state().io.close = callback;
}

ZANDEVOR_EXPORT void Cmds_RegIoWriteData(IoWriteDataFn callback) {
    state().io.write = callback;
}

ZANDEVOR_EXPORT void Cmds_RegIoReadData(IoReadDataFn callback) {
    state().io.read = callback;
}

ZANDEVOR_EXPORT void Cmds_RegLangReadIni(LangReadIniFn) {}

// Every export has the type the binding calls it with.
static_assert(std::is_same_v<decltype(&CmdsInit), VoidFn>);
static_assert(std::is_same_v<decltype(&CmdsUnInit), VoidFn>);
static_assert(std::is_same_v<decltype(&Cmds_SetIsDebug), SetIntFn>);
static_assert(std::is_same_v<decltype(&Cmds_SetBaseDbgPath), SetTextFn>);
static_assert(std::is_same_v<decltype(&Cmds_SetLogFile), SetTextFn>);
static_assert(std::is_same_v<decltype(&Cmds_SetToolType), SetTextFn>);
static_assert(std::is_same_v<decltype(&Cmds_SetOemCo), SetTextFn>);
static_assert(std::is_same_v<decltype(&Cmds_SetPrinterDefName), SetTextFn>);
static_assert(std::is_same_v<decltype(&Cmds_SetPrinterBasName), SetTextFn>);
static_assert(std::is_same_v<decltype(&Cmds_TrySetAppToReady), VoidFn>);
static_assert(std::is_same_v<decltype(&Cmds_GetAppIsReady), GetBoolFn>);
static_assert(std::is_same_v<decltype(&Cmds_DoAfterInitPara_SetPermission), VoidFn>);
static_assert(std::is_same_v<decltype(&Cmds_TransformPrtName), TransformFn>);
static_assert(std::is_same_v<decltype(&Cmds_TransformPrtMapModel), TransformFn>);
static_assert(std::is_same_v<decltype(&Cmds_GetPermissionByNo), GetPermissionFn>);
static_assert(std::is_same_v<decltype(&Cmds_GetCommandHexStr_ByKey), GetCommandHexFn>);
static_assert(std::is_same_v<decltype(&Cmds_PrtExecuteCmd_PrintConfigInfo), PrintConfigInfoFn>);
static_assert(std::is_same_v<decltype(&Cmds_PrtExecuteCmdByNo), ExecuteCmdByNoFn>);
static_assert(std::is_same_v<decltype(&Cmds_ShowForm), ShowFormFn>);
static_assert(std::is_same_v<decltype(&Cmds_RegIoIsPortOpen), RegIsPortOpenFn>);
static_assert(std::is_same_v<decltype(&Cmds_RegIoOpenPort), RegPortStateFn>);
static_assert(std::is_same_v<decltype(&Cmds_RegIoClosePort), RegPortStateFn>);
static_assert(std::is_same_v<decltype(&Cmds_RegIoWriteData), RegWriteDataFn>);
static_assert(std::is_same_v<decltype(&Cmds_RegIoReadData), RegReadDataFn>);
static_assert(std::is_same_v<decltype(&Cmds_RegLangReadIni), RegLangReadIniFn>);
