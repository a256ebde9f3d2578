#pragma once
// Binding of the printer command library (Vandir/ beside the program), loaded
// at run time when its file is there. Every entry is optional: a wrapper whose
// entry is missing gives its default and calls nothing. Texts travel through
// zero-filled buffers of 255 UTF-16 units on every platform; a longer text is
// cut to 254 units, never written past the buffer.
//
// Window thread only: the library and its callbacks take no lock.
#include <QString>

#include <array>
#include <cstdint>

// The C interface of the library's entries. Our own command library checks
// its exports against these types, so both sides agree on every argument.
namespace cmds_abi {

using CBool = std::uint8_t; // one byte, 0 false, anything else true
using WChar = char16_t;     // UTF-16 code unit
inline constexpr int kTextBufferSize = 255;

// The callbacks the program hands to the library for its own printer traffic.
using IoIsPortOpenFn = CBool (*)();
using IoPortStateFn = CBool (*)(std::int32_t* state); // open and close
using IoWriteDataFn = CBool (*)(const std::uint8_t* data, std::int32_t length);
using IoReadDataFn = CBool (*)(std::uint8_t* buffer, std::int32_t size, std::int32_t* count);
using LangReadIniFn = void (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);

// The entries.
using VoidFn = void (*)();
using SetIntFn = void (*)(std::int32_t value);
using SetTextFn = void (*)(const WChar* text);
using GetBoolFn = CBool (*)();
using TransformFn = CBool (*)(WChar* name, WChar* out);
using GetPermissionFn = std::int32_t (*)(WChar* number, CBool* flag, WChar* out);
using GetCommandHexFn = std::int32_t (*)(std::int32_t kind, WChar* key, WChar* out, std::int32_t* length);
using PrintConfigInfoFn = CBool (*)(CBool* flag);
// Command number, flag, out flag, a number, five (input text, number) pairs,
// out number, five (output text, out number) pairs: 25 arguments.
using ExecuteCmdByNoFn = CBool (*)(WChar* commandNo, CBool flag, CBool* outFlag, std::int32_t number, //
                                   WChar* in1, std::int32_t n1, WChar* in2, std::int32_t n2,          //
                                   WChar* in3, std::int32_t n3, WChar* in4, std::int32_t n4,          //
                                   WChar* in5, std::int32_t n5, std::int32_t* outNumber,              //
                                   WChar* out1, std::int32_t* o1, WChar* out2, std::int32_t* o2,      //
                                   WChar* out3, std::int32_t* o3, WChar* out4, std::int32_t* o4,      //
                                   WChar* out5, std::int32_t* o5);
using ShowFormFn = CBool (*)(WChar* formName);
using RegIsPortOpenFn = void (*)(IoIsPortOpenFn callback);
using RegPortStateFn = void (*)(IoPortStateFn callback);
using RegWriteDataFn = void (*)(IoWriteDataFn callback);
using RegReadDataFn = void (*)(IoReadDataFn callback);
using RegLangReadIniFn = void (*)(LangReadIniFn callback);

} // namespace cmds_abi

// ---- Loading -------------------------------------------------------------------

// The library's file name inside Vandir/ on this platform.
QString CommandsDllFileName();
// gExeDir + "Vandir/" + the file name.
QString CommandsDllPath();

// Loads the library from CommandsDllPath() when the file exists and looks up
// its entry names; without the file nothing happens and every wrapper keeps
// its default. A library loaded before is released first.
void LoadCommandsDll();
// The same from a given file (tests, or another program folder); a relative
// path is never loaded.
void LoadCommandsDllFrom(const QString& libraryPath);
// Releases the library when one is loaded (tests the handle, not the file).
void FreeCommandsDll();
bool CommandsDllLoaded();

// ---- Wrappers (defaults in brackets) -----------------------------------------------

void CmdsDllInit();
void CmdsDllUnInit();
void CmdsSetIsDebug(bool flag);
void CmdsSetBaseDbgPath(const QString& folder);
void CmdsSetLogFile(const QString& file);
void CmdsSetToolType(const QString& toolType);
void CmdsSetOemCo(const QString& oemCo);
void CmdsTrySetAppToReady();
bool CmdsGetAppIsReady(); // [false]
void CmdsSetPrinterDefName(const QString& displayName);
void CmdsSetPrinterBasName(const QString& modelName);
void CmdsAfterInitSetPermission();

// found := the entry's answer, mappedName := its out text. [mappedName empty,
// found unchanged]
void CmdsTransformPrtName(const QString& name, bool& found, QString& mappedName);
void CmdsTransformPrtMapModel(const QString& name, bool& found, QString& model);
// The model as the library maps it, whatever its flag says. [empty]
QString TransformPrtMapModel(const QString& name);

// The permission value for a ten-digit permission number ("0103510004"). [0]
std::int32_t CmdsGetPermissionByNo(const QString& number);
// 1 when the library knows the key; hexText then holds the command as
// blank-separated hex tokens. [0, empty, 0]
std::int32_t CmdsGetCommandHexByKey(std::int32_t kind, const QString& key, QString& hexText,
                                    std::int32_t& length);
// flag set when the library printed the configuration page. [false, false]
bool CmdsPrintConfigInfo(bool& flag);

struct CmdsTextNumber {
    QString text;
    std::int32_t number = 0;
};
struct CmdsExecuteOutputs {
    bool flag = false;
    std::int32_t number = 0;
    std::array<CmdsTextNumber, 5> items;
};
// Runs a numbered library command with five input texts (the input numbers go
// as 0). [false, outputs false, 0 and empty]
bool CmdsExecuteCmdByNo(const QString& commandNo, bool flag, const std::array<QString, 5>& inputs,
                        CmdsExecuteOutputs& outputs);
// Shows one of the library's own windows. [false]
bool CmdsShowForm(const QString& formName);

// Registration of the callbacks for the library's own traffic (see PortIoCallbacks.h).
void CmdsRegIoIsPortOpen(cmds_abi::IoIsPortOpenFn callback);
void CmdsRegIoOpenPort(cmds_abi::IoPortStateFn callback);
void CmdsRegIoClosePort(cmds_abi::IoPortStateFn callback);
void CmdsRegIoWriteData(cmds_abi::IoWriteDataFn callback);
void CmdsRegIoReadData(cmds_abi::IoReadDataFn callback);
void CmdsRegLangReadIni(cmds_abi::LangReadIniFn callback);
