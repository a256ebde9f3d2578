#pragma once
// The RFID window: reads the tag at the printer's antenna, writes hexadecimal
// data to it (alone or with a read-back in the same job), calibrates the RFID
// module and reads and sets its transmit power and RSSI level, and for some
// models shows the module's version. Nothing is read when it opens; each
// button is one exchange that leaves the port closed.
#include "RfidDialogBase.h"

class QTabWidget;

class TfrmRfidSet : public RfidDialogBase {
    Q_OBJECT

public:
    explicit TfrmRfidSet(QWidget* parent = nullptr);
    ~TfrmRfidSet() override;

    QLabel* lblRfidW = nullptr;
    QLineEdit* edtRfidW = nullptr;
    QLabel* lblRfidIpnutLen = nullptr;
    QPushButton* btnRfidW = nullptr;
    QLabel* lblRfidRLen = nullptr;
    QLineEdit* edtRfidRLen = nullptr;
    QLabel* lblRfidR = nullptr;
    QLineEdit* edtRfidR = nullptr;
    QPushButton* btnRfidR = nullptr;
    QWidget* pnlB = nullptr;
    QWidget* pnlC = nullptr;
    QTabWidget* pagecA_2 = nullptr;
    QWidget* tabsUserParaA_2 = nullptr;
    QWidget* tabsUserParaB_2 = nullptr;
    QWidget* tabsUserParaBt_2 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void ArrangeLayout();
    void InitLanguage();
    void ConnectHandlers();

    void ReadTag();
    void WriteTag();
    void WriteAndReadTag();
    void ShowWriteInputLength();
    void btnRfidWClick();
    void btnReadParaClick();
    void pnlCDblClick();
};
