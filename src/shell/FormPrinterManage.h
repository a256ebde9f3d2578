#pragma once
// The printer entry dialog: the user adds a printer to the list or edits
// one, chooses the model and the connection (USB, serial, parallel, network),
// can test the connection before saving, and OK writes files/PrinterList.txt.
// One instance lives from start-up on and is shown for every add and modify:
// the main window sets the fields below, shows it modally, then reads Saved
// (or EntryGone) and RowIndex.
#include "DialogControls.h"
#include "PrinterListFile.h"

#include <QComboBox>
#include <QDialog>
#include <QString>
#include <QStringList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TOemClass;

// The model box: tells when its list is about to open, so the list can be
// filtered by what was typed.
class TFilterComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
signals:
    void aboutToShowPopup();
};

class T_frmPrinterManage : public QDialog {
    Q_OBJECT
public:
    explicit T_frmPrinterManage(QWidget* parent = nullptr);

    QString Mode = QStringLiteral("Add"); // "Add" or "Modify"
    QString ModelName;                    // modify: the entry's model
    QString DisplayName;                  // modify: the entry's name field
    int RowIndex = 0;                     // modify: the entry's row; after a save, the saved entry's row
    QString PortKind;                     // modify: the entry's kind; then every change of the kind box
    QString PortSetting;
    QString Notes;
    bool Saved = false;     // true when OK wrote the file
    bool EntryGone = false; // true when the edited entry was no longer in the file (told, nothing written)
    QString NameTip;        // shown for a name that is not offered
    QString DefaultIp;      // shown for a network entry without an address
    // The edition whose name map the connection test applies; a plain
    // profile when none is set.
    const TOemClass* Edition = nullptr;

    void InitLanguage();
    void InitControls();
    void GetNetIpAddress(QString& text) const;
    void GetNetPortNumber(QString& text) const;

    // Controls, named as their objectName.
    QLabel* lblPrinterName = nullptr;
    TFilterComboBox* cmbPrinterName = nullptr;
    QGroupBox* gpbPortInformation = nullptr;
    QLabel* lblPortType = nullptr;
    QComboBox* cmbPortType = nullptr;
    QWidget* pnlUSB = nullptr;
    QLabel* lblUSB = nullptr;
    QWidget* pnlSerial = nullptr;
    QLabel* lblSerial = nullptr;
    QComboBox* cmbSerialList = nullptr;
    QLabel* lblBaudrate = nullptr;
    QComboBox* cmbBaudrate = nullptr;
    QLabel* lblDataBits = nullptr;
    QComboBox* cmbDataBits = nullptr;
    QLabel* lblParity = nullptr;
    QComboBox* cmbParity = nullptr;
    QLabel* lblStopBits = nullptr;
    QComboBox* cmbStopBits = nullptr;
    QLabel* lblFlowControl = nullptr;
    QComboBox* cmbFlowControl = nullptr;
    QWidget* pnlParallel = nullptr;
    QLabel* lblParallelList = nullptr;
    QComboBox* cmbParallel = nullptr;
    QWidget* pnlTCPIP = nullptr;
    QLabel* lblIPAddress = nullptr;
    QLineEdit* txtIPAddress = nullptr;
    QLabel* lblPort = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* btnIP = nullptr;
    QLabel* lblNotes = nullptr;
    QLineEdit* edtNotes = nullptr;
    QPushButton* btnConnectTest = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void cmbPortTypeChange();
    void cmbPrinterNameChange();
    void cmbPrinterNameDropDown();
    void btnIPClick();
    void btnConnectTestClick();
    void btnOKClick();
    void btnCloseClick();

    void ShowPortPanel(const QString& kind);
    void UpdateIpButton();
    // The setting the boxes describe; unknown kinds give `other`.
    QString BuildSettingFromControls(const QString& other) const;
    PrinterListChange SaveEntry(const QString& line);

    // Modify: the entry as the main window handed it over, taken when the
    // dialog is shown; OK finds it again in the file by its content, as
    // another copy of the program may have moved it.
    PrinterListEntry editedEntry_;
    // The one window is opened again for every entry added or changed.
    OpeningShow opening_{OpeningShow::Rule::EachOpening};
};

// In developer mode the test models, framed by two marker items.
void AddTestPrinterNames(QComboBox* combo);

// The ports of a kind that exist on this machine: "COM" serial ports
// (COMn: for /dev/ttyS<n-1>, and USB serial adapters by device path), "LPT"
// parallel ports (LPTn: for /dev/lp<n-1>); other kinds none. The caller owns
// the list.
QStringList EnumSystemPorts(const QString& kind);
// Tests point the enumeration at a stand-in of /sys/class; empty restores it.
void SetSystemPortClassRoot(const QString& root);
