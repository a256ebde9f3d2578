#pragma once
// The printer information window: per model family the model name, serial
// number, firmware version and printed length, read when the window is shown.
// The port stays open while the window is shown.
#include "DialogControls.h"
#include "PortSession.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);
    ~TForm14() override;

    void InitLanguage();
    void ArrangeRows();
    void FormShow();

    int RowCount = 0;
    std::vector<QWidget*> RowControls;

    QWidget* pnlPrinterInformation = nullptr;
    QLabel* lblPrinterName = nullptr;
    QLabel* lblPrinterName1 = nullptr;
    QLabel* lblSerialNo = nullptr;
    QLabel* lblSerialNo1 = nullptr;
    QLabel* lblPrinterVersion = nullptr;
    QLabel* lblPrinterVersion1 = nullptr;
    QLabel* lblMileage = nullptr;
    QLabel* lblMileage1 = nullptr;
    QPushButton* btnClose = nullptr;

public slots:
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override; // FormClose

private:
    void PlaceRow(QLabel* label, QLabel* value);
    // Fills the value labels; after the first query that brings nothing the
    // printer is not asked again, and every row not filled says so.
    void readValues();
    QLabel* makeLabel(const char* name);
    OpeningShow opening_;
    // The port, held from the show to the close.
    std::optional<PortSession> port_;
};
