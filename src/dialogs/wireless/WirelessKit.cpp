/*
 * Gives the wireless dialogs the selected device's printer port, texts in the current language,
 * and the message shown after Wi-Fi settings were saved.
 */
#include "WirelessKit.h"

#include "DevicePort.h"
#include "FormHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"

TDevBasePrt& Printer() {
    return *SelectedDevice().Prt;
}

QString WifiLangText(const char* key) {
    return ReadFilesIni(gLangFile, gLangId, QString::fromLatin1(key));
}

QString WifiSetDoneText() {
    const QString autoRestart = ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"),
                                             QStringLiteral("WifiConfig_AutoRestar"));
    // A model in the list gets the text about waiting for its restart, any other the request to
    // restart it.
    const bool restartsItself = IsModelFollowedByComma(gPrinterModel, autoRestart);
    return gParaSet_OK + QStringLiteral("\r\n") +
           WifiLangText(restartsItself ? "_Msg_WaittingRestar" : "_Msg_RestarPrinter");
}
