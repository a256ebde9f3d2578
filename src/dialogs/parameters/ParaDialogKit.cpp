/*
 * Fetches dialog texts by key; file and language come from globals at each call, so a text fetched
 * earlier keeps its old language.
 */
#include "ParaDialogKit.h"

#include "Global.h"
#include "SettingsFiles.h"

QString ParaLangText(const char* key) {
    return LangReadIniText(gLangFile, gLangId, QString::fromLatin1(key));
}

QStringList ParaLangTexts(std::initializer_list<const char*> keys) {
    QStringList texts;
    for (const char* key : keys)
        texts << ParaLangText(key);
    return texts;
}
