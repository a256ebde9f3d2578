#include "WirelessKit.h"

#include "FormHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "ZorvVar.h"

TDevNewPrt& Device() {
    return *gZorvVar->Device;
}

TDevBasePrt& Printer() {
    return *gZorvVar->Device->Prt;
}

std::uint8_t Zone() {
    return static_cast<std::uint8_t>(gZorvVar->ParameterArea & 0xFF);
}

QString WifiLangText(const char* key) {
    return ReadFilesIni(gLangFile, gLangId, QString::fromLatin1(key));
}

QString WifiSetDoneText() {
    const QString autoRestart = ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"),
                                             QStringLiteral("WifiConfig_AutoRestar"));
    const bool restartsItself = IsModelFollowedByComma(gPrinterModel, autoRestart);
    return gParaSet_OK + QStringLiteral("\r\n") +
           WifiLangText(restartsItself ? "_Msg_WaittingRestar" : "_Msg_RestarPrinter");
}
