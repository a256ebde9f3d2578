/*
 * Adjusts a value after it was read from a settings file, choosing the treatment by file, section
 * and key. PostProcessIniValue sends printer-type lists to the append functions and language
 * sections to the library lookup, and passes other values through, apart from one extended
 * language list. The helpers repeat the file and section tests, so they also leave foreign values
 * alone when called directly.
 */
#include "IniPostProcess.h"

#include "FtnModelLists.h"
#include "Global.h"
#include "LangDll.h"
#include "SettingsFiles.h"

#include <span>

namespace {

const QLatin1String kMobileTypeFile("PrinterTypeList_Mobile.ini");
const QLatin1String kLabelTypeFile("PrinterTypeList_Label.ini");
const QLatin1String kParameterSet("ParameterSet");
const QLatin1String kLibrarySections[] = {QLatin1String("1042"), QLatin1String("7"), QLatin1String("1040"),
                                          QLatin1String("1036")};
const QLatin1String kKoreanSection("1042");

bool IsLanguageFile(const QString& file) {
    return file == QLatin1String("UtilityForMobileLanguage.ini") ||
           file == QLatin1String("UtilityForLabelLanguage.ini");
}

bool IsLibrarySection(const QString& section) {
    for (const QLatin1String& name : kLibrarySections)
        if (section == name)
            return true;
    return false;
}

// The first entry with the key wins. ",A," with the list ",B," becomes ",A,,B,", where the empty
// item is harmless; an empty value yields the built-in list alone.
QString AppendListOfKey(std::span<const NamedFtnList> lists, const QString& key, const QString& value) {
    for (const NamedFtnList& entry : lists)
        if (key == entry.name)
            return value + entry.list;
    return value;
}

} // namespace

QString AppendBuiltinLabelFtnList(const QString& file, const QString& section, const QString& key,
                                  const QString& value) {
    if (file != kLabelTypeFile || section != kParameterSet)
        return value;
    return AppendListOfKey(BuiltinLabelFtnLists(), key, value);
}

QString AppendBuiltinMobileFtnList(const QString& file, const QString& section, const QString& key,
                                   const QString& value) {
    if (section != kParameterSet)
        return value;
    // Other files go on to the Label function, which tests the name itself, so this function
    // serves both printer-type files.
    if (file == kMobileTypeFile)
        return AppendListOfKey(BuiltinMobileFtnLists(), key, value);
    return AppendBuiltinLabelFtnList(file, section, key, value);
}

QString ReadLanguageTextViaLib(const QString& file, const QString& section, const QString& key,
                               const QString& value) {
    if (!IsLanguageFile(file) || !IsLibrarySection(section))
        return value;
    // Answered without the library: in section "7" a value "0" stays "0" and an empty one becomes
    // "1", while "1042" gives "1" whatever the file holds.
    if (key == QLatin1String("_FontCharset")) {
        if (section == kKoreanSection || value.isEmpty())
            return QStringLiteral("1");
        return value;
    }
    // Without the library the file's own text stands; asking the library's
    // fall-back would read the same file through ReadFilesIni again.
    QString text;
    if (LangDllReadIni(file, section, key, &text))
        return text;
    return value;
}

QString PostProcessIniValue(const QString& file, const QString& section, const QString& key,
                            const QString& value) {
    if (section == kParameterSet && (file == kMobileTypeFile || file == kLabelTypeFile))
        return AppendBuiltinMobileFtnList(file, section, key, value);
    if (IsLanguageFile(file) && IsLibrarySection(section))
        return ReadLanguageTextViaLib(file, section, key, value);
    // "LanguageCollect" is not a library section, so the test above lets it through to here. A
    // list "7,1040" becomes "7,1040,1042".
    if (IsLanguageFile(file) && section == QLatin1String("LanguageCollect") && key == QLatin1String("List") &&
        gToolType == QLatin1String("Label") && gOemCo == QLatin1String("Label_CORVISTAN"))
        return value + QStringLiteral(",1042");
    return value;
}

void InstallIniPostProcess() {
    SetPostProcessIniValueHook(PostProcessIniValue);
}
