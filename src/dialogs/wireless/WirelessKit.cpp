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

DevicePort::DevicePort() {
    open_ = device().OpenPortShowError();
}

DevicePort::~DevicePort() {
    if (open_)
        device().ClosePort();
}

bool DevicePort::ensureOpen() {
    if (device().IsOpen() != 0)
        return true;
    // Our flag may still be set on a port another window closed.
    device().ClosePort();
    open_ = device().OpenPortShowError();
    return open_;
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
