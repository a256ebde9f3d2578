/*
 * Defines one global text per key of LangTextKeys.inc and a table pairing the key's name with that
 * variable. Both come from the same list, so a key added there gets its variable, its table entry
 * and its loading at once. LoadLangTexts fills the variables through the table, and the state
 * reset empties them again.
 */
#include "LangTextTable.h"

#include "Global.h"
#include "ProgramState.h"
#include "SettingsFiles.h"

#include <iterator>

#define LANG_TEXT_KEY(key) QString g##key;
#include "LangTextKeys.inc"
#undef LANG_TEXT_KEY

QString gRfidText01, gRfidText02, gRfidText03, gRfidText04, gRfidText05;
QString gRfidText06, gRfidText07, gRfidText08, gRfidText09, gRfidText10;
QString gRfidText11, gRfidText12, gRfidText13, gRfidText14, gRfidText15;
QString gRfidText16, gRfidText17, gRfidText18, gRfidText19, gRfidText20;
QString gRfidText21, gRfidText22, gRfidText23, gRfidText24, gRfidText25;

namespace {

const LangTextEntry kEntries[] = {
#define LANG_TEXT_KEY(key) {#key, &g##key},
#include "LangTextKeys.inc"
#undef LANG_TEXT_KEY
};

} // namespace

const LangTextEntry* LangTextEntries() {
    return kEntries;
}

int LangTextCount() {
    return static_cast<int>(std::size(kEntries));
}

void LoadLangTexts() {
    for (const LangTextEntry& entry : kEntries)
        *entry.text = LangReadIniText(gLangFile, gLangId, QLatin1String(entry.key));
}

namespace {
// The constant exists so that the registration runs during static initialization. The RFID texts
// are not in the table, so the reset needs their own list: a new one must be added there too.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Foundation, [] {
    for (const LangTextEntry& entry : kEntries)
        entry.text->clear();
    for (QString* text :
         {&gRfidText01, &gRfidText02, &gRfidText03, &gRfidText04, &gRfidText05, &gRfidText06, &gRfidText07,
          &gRfidText08, &gRfidText09, &gRfidText10, &gRfidText11, &gRfidText12, &gRfidText13, &gRfidText14,
          &gRfidText15, &gRfidText16, &gRfidText17, &gRfidText18, &gRfidText19, &gRfidText20, &gRfidText21,
          &gRfidText22, &gRfidText23, &gRfidText24, &gRfidText25})
        text->clear();
});
} // namespace
