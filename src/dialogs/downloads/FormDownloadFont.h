#pragma once
// The font download of ESC/POS receipt printers: DC2 "F", answered "OK", then
// the file as sum packets padded with FF on the ESC/POS port library,
// whatever the printer's command language. The printer erases its font
// memory after the first packet, so that one is followed by a long pause.
#include "PackDownloadDialog.h"

class QCheckBox;

class T_frmDownloadFont : public PackDownloadDialog {
    Q_OBJECT
public:
    explicit T_frmDownloadFont(QWidget* parent = nullptr);

    QCheckBox* chkPrintAfterDL = nullptr;

protected:
    void loadTexts() override;
    std::unique_ptr<PackTransfer> startTransfer(const QString& path) override;
    void finishTransfer() override;
    void reportFailure(const PackTransfer& transfer) override;

private:
    bool requestDownload(PortSession& port);
};
