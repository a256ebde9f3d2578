/*
 * Sets the three feature lists of TFTNVar and compares four printer-type settings with fixed
 * expected values. A mismatch only brings up a message: the lists keep what they were given and
 * loading goes on.
 */
#include "FtnVar.h"

#include "Global.h"
#include "MessageBoxes.h"
#include "ModelNames.h"
#include "SettingsFiles.h"

// The ZN_ names must be string-literal macros, because adjacent literals are joined into one
// comma-framed list at compile time.
constexpr QLatin1String RuvoPrintTextModels(",WG155," ZN_UG155 ",ZW-K355," ZN_ZW_K655 "," ZN_ZW_R655
                                            ",ZW-I6," ZN_ZW_G655 "," ZN_ZW_G6
                                            ",WLG-II,WLG-III,W-8,W-3,WLG-II(BT4.0),WLG-II-LV,WLJ3,WG755,");

namespace {

const QLatin1String kRuvoEdition("Mobile_RUVO");
const QLatin1String kParameterSet("ParameterSet");

struct EditionCheck {
    const char* key;
    QLatin1String expected;
    const char* message; // UTF-8
};

// What the "Mobile_RUVO" edition expects of its printer-type file.
const EditionCheck kRuvoChecks[] = {
    {"IsbtnSetArabic", QLatin1String(",ZW-K355," ZN_ZW_K655 ","),
     "配置信息不一致:设置阿拉伯字符变形(ERRNO:20191101_102601)"},
    {"IsbtnDownloadImages", QLatin1String(",ZW-K355," ZN_ZW_K655 ","),
     "配置信息不一致:图片下载(ERRNO:20191101_102602)"},
    {"K355_ParameterSetting", QLatin1String(",ZW-K355," ZN_ZW_K655 ","),
     "配置信息不一致:参数设置(ERRNO:20191101_103801)"},
    {"K655_ParameterSetting", QLatin1String("," ZN_PZ_WL605 ","),
     "配置信息不一致:参数设置(ERRNO:20191101_104401)"},
};

QString ReadParameterSet(const char* key) {
    return ReadFilesIni(gPrinterTypeListFile, kParameterSet, QLatin1String(key));
}

} // namespace

void TFTNVar::LoadMobileFtnVars() {
    RestoreFEscModels = QStringLiteral(",");
    SetBtFunModels = QStringLiteral(",");
    // Tool type and edition must both match here, while the checks below look at the edition
    // alone.
    if (gToolType == QLatin1String("Mobile") && gOemCo == kRuvoEdition)
        PrintTextModels = RuvoPrintTextModels;
    else
        PrintTextModels = ReadParameterSet("NIsbtnPrintText");

    for (const EditionCheck& check : kRuvoChecks) {
        // The read happens in every edition; the comparison covers the whole string, so a
        // different order or an extra comma counts as a mismatch.
        const QString value = ReadParameterSet(check.key);
        if (gOemCo == kRuvoEdition && value != check.expected)
            ShowTextWindow(QString(), QString::fromUtf8(check.message));
    }
}
