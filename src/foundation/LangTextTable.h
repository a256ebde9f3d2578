#pragma once
// The numbered interface texts ("Lang_Pos_" and "Lang_All_" keys) of the
// current language, one global each, named g + key, so that any code can use
// a message without a file read. All are empty until LoadLangTexts runs.
#include <QString>

#define LANG_TEXT_KEY(key) extern QString g##key;
#include "LangTextKeys.inc"
#undef LANG_TEXT_KEY

// The texts of the two RFID dialogs; the main window refreshes them from
// entries of the table after each load.
extern QString gRfidText01, gRfidText02, gRfidText03, gRfidText04, gRfidText05;
extern QString gRfidText06, gRfidText07, gRfidText08, gRfidText09, gRfidText10;
extern QString gRfidText11, gRfidText12, gRfidText13, gRfidText14, gRfidText15;
extern QString gRfidText16, gRfidText17, gRfidText18, gRfidText19, gRfidText20;
extern QString gRfidText21, gRfidText22, gRfidText23, gRfidText24, gRfidText25;

struct LangTextEntry {
    const char* key;
    QString* text;
};

// The table's keys with their variables, in load order.
const LangTextEntry* LangTextEntries();
int LangTextCount();

// Reads every text of the table from gLangFile, section gLangId, through
// LangReadIniText. A key missing from the section gives the empty text,
// which replaces the previous language's text.
void LoadLangTexts();
