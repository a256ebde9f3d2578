#pragma once
// The code page dialog: one raw command that selects the printer's character
// code page. The port is opened when the dialog is shown and closed when it
// closes, whichever way; the dialog reads nothing from the printer.
#include "Bytes.h"
#include "DialogControls.h"

#include <QDialog>

#include <memory>

class PortSession;
class QComboBox;
class QLabel;
class QPushButton;

// The command for a code page name: on a CPCL printer the country job (a
// header line, then COUNTRY and the name, in the system code page), else
// ESC t with the page's number (0 for a name the table lacks).
BArr CodePageCommand(const QString& name, bool cpcl);

class T_frmSetCodepage : public QDialog {
public:
    T_frmSetCodepage();
    ~T_frmSetCodepage() override;

    QLabel* lblCodepage = nullptr;
    QComboBox* cmbCodepage = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;

    void FormShow();
    void InitLanguage();
    void btnSetClick();
    void btnCloseClick();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    std::unique_ptr<PortSession> port_;
    OpeningShow opening_;
};
