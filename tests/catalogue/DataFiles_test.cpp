// The default files/ folder: every model list is comma-framed and names only
// models the catalogue knows.
#include "CapabilityFlags.h"
#include "CatalogueTestSupport.h"
#include "FtnModelLists.h"
#include "FtnVar.h"
#include "IniFile.h"
#include "ModelNames.h"
#include "PrinterLanguage.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>

using namespace cattest;

namespace {

// Builds the set that the data files are checked against: the members of the compiled-in lists, of
// six capability strings and of six single names. A name used in the files but found in none of
// these makes the tests below fail, so a new model has to be added to the catalogue first. Lookups
// in the set are case-sensitive.
QSet<QString> KnownModels() {
    QSet<QString> known;
    const auto add = [&known](const QString& list) {
        for (const QString& name : Members(list))
            known.insert(name);
    };
    // A braced range needs one common element type, so a further table of another type would need
    // a loop of its own.
    for (const auto& lists : {AllFtnModelLists(), BuiltinMobileFtnLists(), BuiltinLabelFtnLists()})
        for (const NamedFtnList& entry : lists)
            add(entry.list);
    for (const QString& list :
         {QString(StaAddrModels), QString(RuvoPrintTextModels), QString(PaperWidth48Models),
          QString(PaperWidth72Models), QString(PaperWidth56Extra), QString(PaperWidth80Extra)})
        add(list);
    // These names are put in one by one, so they count as known whether or not a list holds them.
    for (const QString& name : {PrtName_Q68R(), PrtName_YM981(), PrtName_PZ_WL605(), PrtName_ZW_G655(),
                                PrtName_ZW_R655(), PrtName_ZW_K655()})
        known.insert(name);
    return known;
}

// A file that cannot be opened reads as empty, the same as a file with no content. Callers
// therefore need a check of their own that something was found, such as a minimum count.
QByteArray ReadFile(const QString& name) {
    QFile file(QStringLiteral(ZORV_FILES_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The key=value lines of one section.
QList<QPair<QString, QString>> Section(const QString& fileName, const QString& section) {
    // A list of pairs rather than a map keeps the file's order and keeps repeated keys, so each
    // occurrence of a key is checked.
    QList<QPair<QString, QString>> entries;
    bool inSection = false;
    for (const QString& raw : QString::fromUtf8(ReadFile(fileName)).split(QRegularExpression("\r\n|\n"))) {
        const QString line = raw.trimmed();
        // Any header switches the flag, so the next section's header ends this one, and a section
        // that occurs twice contributes both parts. The comparison is exact and case-sensitive. In
        // an entry only the first equals sign separates: "a=b=c" gives key "a" and value "b=c".
        if (line.startsWith('['))
            inSection = line == '[' + section + ']';
        else if (inSection && line.contains('=') && !line.startsWith(';'))
            entries.append({line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed()});
    }
    return entries;
}

} // namespace

TEST(DataFiles, ModelListsAreFramedAndNameKnownModels) {
    const QSet<QString> known = KnownModels();
    struct Source {
        const char* file;
        const char* section;
        // Lower bound on the entries found. Without it a missing file or a renamed section would
        // give an empty list, and the loop over it would pass without checking anything.
        int minimumKeys;
    };
    const Source sources[] = {{"PrinterTypeList_Mobile.ini", "ParameterSet", 40},
                              {"ProtocolType.ini", "Protocol", 4}};
    for (const Source& source : sources) {
        const auto entries = Section(source.file, source.section);
        EXPECT_GE(entries.size(), source.minimumKeys) << source.file;
        for (const auto& [key, value] : entries) {
            SCOPED_TRACE(std::string(source.file) + " " + key.toStdString());
            // An empty value fails here, while a lone "," passes both halves: that is how a list
            // without models is written. The outer commas matter because membership is looked up
            // as ",name,", which would miss the first or last name of an unframed list.
            EXPECT_TRUE(value.startsWith(',') && value.endsWith(',')) << value.toStdString();
            for (const QString& name : Members(value))
                EXPECT_TRUE(known.contains(name)) << name.toStdString();
        }
    }
}

// Goes from the expected names to the file, the opposite direction of the test above, so a key
// deleted from the file is noticed. Keys that have a compiled-in list come from the table; the
// others are spelled out and have to be extended by hand.
TEST(DataFiles, EveryKeyTheMobileLineReadsIsPresent) {
    const QString path = QStringLiteral(ZORV_FILES_DIR "/PrinterTypeList_Mobile.ini");
    for (const NamedFtnList& entry : BuiltinMobileFtnLists())
        EXPECT_TRUE(platform::IniKeyExistsExact(path, "ParameterSet", entry.name)) << entry.name.data();
    for (const char* key : {"NIsbtnPrintText", "IsbtnSetArabic", "IsbtnDownloadImages",
                            "K355_ParameterSetting", "K655_ParameterSetting", "FTN_PaperWidth_1",
                            "PaperWidth56", "PaperWidth80", "PaperWidth108", "Para512Length", "OnlyChinese"})
        EXPECT_TRUE(platform::IniKeyExistsExact(path, "ParameterSet", key)) << key;
}

TEST(DataFiles, CompanyListAndMapNameOnlyKnownModels) {
    const QSet<QString> known = KnownModels();
    // Splits at CR LF only, unlike Section. With bare line feeds the whole file would be one line,
    // giving a count of 1 and failing the check for more than 10.
    const QStringList company = QString::fromUtf8(ReadFile("CompanyPrinterList_Mobile.txt")).split("\r\n");
    int models = 0;
    for (const QString& line : company) {
        if (line.trimmed().isEmpty())
            continue;
        ++models;
        EXPECT_TRUE(known.contains(line.trimmed())) << line.toStdString();
    }
    EXPECT_GT(models, 10);

    // Section supplies the whole map for checking, while the two reads further down go through the
    // platform's own reader. One of those keys contains a space, which has to survive the lookup.
    const auto map = Section("PrinterMap.ini", "Map");
    for (const auto& [model, mapName] : map) {
        EXPECT_TRUE(known.contains(model)) << model.toStdString();
        EXPECT_FALSE(mapName.isEmpty()) << model.toStdString();
    }
    const QString path = QStringLiteral(ZORV_FILES_DIR "/PrinterMap.ini");
    EXPECT_EQ(platform::IniReadString(path, "Map", "ZW-G655PRO"), "ZW-G655PRO");
    EXPECT_EQ(platform::IniReadString(path, "Map", "ZW-G6 PRO"), "ZW-G6 PRO");
}

// A model that one of the settings dialogs serves can be chosen when a
// printer is added or edited: the list of models offered names it.
TEST(DataFiles, EveryModelASettingsDialogServesCanBeAdded) {
    QSet<QString> offered;
    for (const QString& line : QString::fromUtf8(ReadFile("CompanyPrinterList_Mobile.txt")).split("\r\n"))
        offered.insert(line.trimmed());
    int served = 0;
    // Dialog keys are recognised by their suffix, so a new key with that ending is covered without
    // a change here. A model listed under two keys is checked and counted twice.
    for (const auto& [key, list] : Section("PrinterTypeList_Mobile.ini", "ParameterSet")) {
        if (!key.endsWith(QLatin1String("_ParameterSetting")))
            continue;
        for (const QString& model : Members(list)) {
            ++served;
            EXPECT_TRUE(offered.contains(model)) << model.toStdString() << " of " << key.toStdString();
        }
    }
    // Fails if no key had the suffix or the lists were empty, when the loop would have compared
    // nothing.
    EXPECT_GT(served, 10);
}
