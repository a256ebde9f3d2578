// A stand-in for the language library: it records every call and answers
// LangReadIni with a text made of the section and the key. Built twice, once
// without the LangReadIni entry.
#include <cstring>
#include <string>

namespace {

std::string gLog;

std::string narrow(const char16_t* text) {
    std::string out;
    for (; text && *text; ++text)
        out += *text < 0x80 ? static_cast<char>(*text) : '?';
    return out;
}

} // namespace

extern "C" {

const char* LangDoubleLog() {
    return gLog.c_str();
}

int LangInit() {
    gLog += "Init;";
    return 1;
}

int LangUnInit() {
    gLog += "UnInit;";
    return 1;
}

int LangSetLanguageID(const char16_t* id) {
    gLog += "SetLanguageID(" + narrow(id) + ");";
    return 1;
}

int LangSetLanguageFN_FullName(const char16_t* path) {
    gLog += "SetLanguageFile(" + narrow(path) + ");";
    return 1;
}

#ifndef LANG_DOUBLE_WITHOUT_READ
static void put(char16_t* result, int capacity, const std::string& text) {
    int i = 0;
    for (; i < capacity - 1 && i < static_cast<int>(text.size()); ++i)
        result[i] = static_cast<char16_t>(text[i]);
    result[i] = 0;
}

// Keys starting with "Unknown" are not known; "Overlong" fills the whole
// buffer without a terminating zero; any other key answers "lib:<section>:<key>".
int LangReadIni(const char16_t* file, const char16_t* section, const char16_t* key, char16_t* result,
                int capacity) {
    const std::string name = narrow(key);
    gLog += "ReadIni(" + narrow(file) + "," + narrow(section) + "," + std::to_string(name.size()) + ");";
    if (name.rfind("Unknown", 0) == 0)
        return 1;
    if (name == "Overlong") {
        for (int i = 0; i < capacity; ++i)
            result[i] = u'x';
        return 1;
    }
    put(result, capacity, "lib:" + narrow(section) + ":" + name);
    return 1;
}
#endif
}
