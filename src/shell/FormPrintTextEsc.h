#pragma once
// Test text as plain lines for the printers whose command set answers 7.
#include <QDialog>

class QLabel;
class QPushButton;
class QTextEdit;

class TfrmPrinterText_ESC : public QDialog {
    Q_OBJECT

public:
    explicit TfrmPrinterText_ESC(QWidget* parent = nullptr);

    void InitLanguage();
    void btnPrintClick();

private:
    void printText();

    QTextEdit* txtPrintText;
    QLabel* lblContent;
    QPushButton* btnPrint;
    QPushButton* btnClose;
};
