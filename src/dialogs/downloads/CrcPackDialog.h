#pragma once
// The firmware update and the CRC-packet font download: one dialog sending a
// file as CRC packets under its verb, the two differing only in the points of
// their rules.
#include "CrcPack.h"
#include "PackDownloadDialog.h"

struct CrcPackDialogRules {
    const char* className;
    const char* captionKey;
    const char* selectFileKey;
    const char* verb;
    const char* fileFilter;
    std::int64_t maxFileBytes; // larger files are refused before anything is sent
    // The printer object is made anew on every port (a failure is reported
    // and the start goes on); otherwise on USB ports only, and a failure stops.
    bool createOnEveryPort;
    // The waiting input is dropped for every model, not only outside FtnListDfuNoDrain.
    bool drainAlways;
    // After success: do "reset_printer" for the models of [ParameterSet] G655PRO_FontReset.
    bool resetAfterSuccess;
};

class CrcPackDialog : public PackDownloadDialog {
    Q_OBJECT
protected:
    CrcPackDialog(const CrcPackDialogRules& rules, QWidget* parent);

    void loadTexts() override;
    std::unique_ptr<PackTransfer> startTransfer(const QString& path) override;
    void finishTransfer() override;
    void reportFailure(const PackTransfer& transfer) override;

    // The printer's Wi-Fi module gets the file (the dialog of the firmware
    // update only): do "wifi_enter_ota" goes first.
    bool wifiModuleOta_ = false;

private:
    bool openPort(PortSession& port);
    int packSize(bool networkRules);

    CrcPackDialogRules rules_;
};
