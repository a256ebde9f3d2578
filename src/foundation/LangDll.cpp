/*
 * Loads the language library at run time and wraps its entry points in ordinary functions.
 * LoadLangDll fills the single LangLibrary object, and the wrappers test their own pointer first,
 * so without the library the calls do nothing and LangDllReadIni returns false. FreeLangDll drops
 * the library and its pointers together.
 */
#include "LangDll.h"

#include "DynamicLibrary.h"
#include "ProgramContext.h"
#include "ProgramState.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

QString gLangDllFile;

namespace {

using NoArgEntry = int (*)();
using TextEntry = int (*)(const char16_t*);
using ReadIniEntry = int (*)(const char16_t*, const char16_t*, const char16_t*, char16_t*, int);

// The texts exchanged with LangReadIni live in buffers of this many characters.
constexpr int kTextBufferSize = 255;

struct LangLibrary {
    platform::DynamicLibrary library;
    NoArgEntry LangInit = nullptr;
    NoArgEntry LangUnInit = nullptr;
    TextEntry LangSetLanguageID = nullptr;
    TextEntry LangSetLanguageFN_FullName = nullptr;
    ReadIniEntry LangReadIni = nullptr;
};

// Created on first use, so it does not depend on the order in which static objects of other files
// are set up.
LangLibrary& lang() {
    static LangLibrary instance;
    return instance;
}

// The pointer belongs to the string and holds only while that string lives unchanged; the library
// must not be expected to keep it.
const char16_t* wide(const QString& text) {
    return reinterpret_cast<const char16_t*>(text.utf16());
}

} // namespace

QString LangDllFileName() {
    return QStringLiteral("libLirratek.so");
}

void LoadLangDll() {
    // A repeated load starts from null pointers, so none into the earlier library remains if this
    // load fails.
    FreeLangDll();
    gLangDllFile = ProgramFolder() + QStringLiteral("Vandir/") + LangDllFileName();
    if (!QFileInfo::exists(gLangDllFile))
        return;
    LangLibrary& l = lang();
    if (!l.library.load(gLangDllFile))
        return;
    l.LangInit = l.library.function<NoArgEntry>("LangInit");
    l.LangUnInit = l.library.function<NoArgEntry>("LangUnInit");
    l.LangSetLanguageID = l.library.function<TextEntry>("LangSetLanguageID");
    l.LangSetLanguageFN_FullName = l.library.function<TextEntry>("LangSetLanguageFN_FullName");
    l.LangReadIni = l.library.function<ReadIniEntry>("LangReadIni");
}

void LangDllInit() {
    if (lang().LangInit)
        lang().LangInit();
}

void LangDllUnInit() {
    if (lang().LangUnInit)
        lang().LangUnInit();
}

void LangDllSetLanguageId(const QString& id) {
    if (lang().LangSetLanguageID)
        lang().LangSetLanguageID(wide(id));
}

void LangDllSetLanguageFile(const QString& path) {
    if (lang().LangSetLanguageFN_FullName && QFileInfo(path).isFile())
        lang().LangSetLanguageFN_FullName(wide(path));
}

void FreeLangDll() {
    // Clears the pointers along with the library, since a call through an old one would jump into
    // unloaded code. LangUnInit is not called here; a caller that wants it runs LangDllUnInit
    // first.
    lang() = LangLibrary();
}

bool LangDllReadIni(const QString& file, const QString& section, const QString& key, QString* text) {
    // False means that the entry is absent, and text is then untouched. The library's own return
    // value is not looked at, so true does not prove that the key was found.
    if (!lang().LangReadIni)
        return false;
    std::array<char16_t, kTextBufferSize> keyBuffer{};
    // Starts as zeros, so a library that writes nothing yields an empty text.
    std::array<char16_t, kTextBufferSize> result{};
    // The key keeps its terminating zero: at most 254 characters fit.
    const qsizetype keyLength = std::min<qsizetype>(key.size(), kTextBufferSize - 1);
    std::copy_n(wide(key), keyLength, keyBuffer.begin());
    lang().LangReadIni(wide(file), wide(section), keyBuffer.data(), result.data(), kTextBufferSize);
    // A library that leaves no zero is read to the end of the buffer, never beyond.
    const auto end = std::find(result.begin(), result.end(), u'\0');
    *text = QString::fromUtf16(result.data(), end - result.begin());
    return true;
}

namespace {
// Also clears the path, which FreeLangDll leaves in place.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Foundation, [] {
    FreeLangDll();
    gLangDllFile.clear();
});
} // namespace
