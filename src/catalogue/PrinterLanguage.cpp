/*
 * Finds the selected printer in comma lists, some built in and some read from an ini file's
 * [ParameterSet] section, to store its protocol number in a global and to return its paper width.
 * Both lookups stop at the first list that holds gPrinterModel, so list order decides for a model
 * named in several, and both end in a default.
 */
#include "PrinterLanguage.h"

#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"

// The header's extern declarations give these constants external linkage; constexpr alone would
// keep them local to this unit.
constexpr QLatin1String
    PaperWidth48Models(",J30BT,J30E-B,J30HE-B,J30E,J30-B,J30E-BW,,J30H,J30H-B,J30HE,J30HE-BW,,Lirsa01,"
                       "J30,G385,,");
constexpr QLatin1String PaperWidth72Models(",GX68W,");
// Opens with a comma because it is joined to ini text: "A,B" becomes "A,B,XLD01,...", so B is
// still followed by a comma.
constexpr QLatin1String PaperWidth56Extra(",XLD01,ZB01,XL01 UJO,");
constexpr QLatin1String PaperWidth80Extra(",XLD15,ZB15,XL15 UJO,");

namespace {

constexpr int kEscPos = 0;

bool ModelIn(const QString& list) {
    return IsModelFollowedByComma(gPrinterModel, list);
}

QString ReadParameterSet(const char* key) {
    return ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"), QLatin1String(key));
}

} // namespace

void DetectPrinterLanguage() {
    const std::pair<const QString*, int> groups[] = {{&gProtocolTsplModels, 1},
                                                     {&gProtocolEscModels, 0},
                                                     {&gProtocolCpclModels, 3},
                                                     {&gProtocolZplModels, 4}};
    for (const auto& [models, protocol] : groups) {
        if (ModelIn(*models)) {
            gPrinterProtocol = protocol;
            return;
        }
    }
    // Keeping the previous printer's language would drive this one wrongly.
    gPrinterProtocol = kEscPos;
}

QString GetPaperWidthText() {
    if (ModelIn(ReadParameterSet("FTN_PaperWidth_1")))
        return IsDebugMode() ? QStringLiteral("720") : QStringLiteral("72");
    if (ModelIn(PaperWidth48Models))
        return QStringLiteral("48");
    if (ModelIn(PaperWidth72Models))
        return QStringLiteral("72");
    if (ModelIn(ReadParameterSet("PaperWidth56") + PaperWidth56Extra))
        return QStringLiteral("56");
    if (ModelIn(ReadParameterSet("PaperWidth80") + PaperWidth80Extra))
        return QStringLiteral("80");
    // Nothing is appended here, so the last name in the ini value needs its own closing comma to
    // match.
    if (ModelIn(ReadParameterSet("PaperWidth108")))
        return QStringLiteral("108");
    return QStringLiteral("48");
}
