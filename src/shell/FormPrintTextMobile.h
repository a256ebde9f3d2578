#pragma once
// Test text for label printers driven in TSPL: a few typed lines printed on a
// label of the size the user enters, in millimetres.
#include "DialogControls.h"

#include <QDialog>
#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class PrintTextLanguageGroup;

class T_frmPrintTextMobile : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString MaxWidthText MEMBER MaxWidthText)

public:
    explicit T_frmPrintTextMobile(QWidget* parent = nullptr);
    ~T_frmPrintTextMobile() override;

    // The widest label in millimetres; the main window sets it before showing.
    QString MaxWidthText;

    const QStringList& LanguageCodes() const;

    void InitLanguage();
    // Clamps the size the edit holds; false (with the error box) when it is no number.
    bool CheckValue(QLineEdit* edit);
    void btnPrintClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void printLabel();

    QTextEdit* txtPrintText;
    QLineEdit* txtPrintableWidth;
    QLineEdit* txtPrintableHeigh;
    QCheckBox* cbxLanguage;
    QComboBox* cmbInternationalCharacter;
    QGroupBox* gpbLanguage;
    QLabel* lblContent;
    QLabel* lblPrintableWidth;
    QLabel* lblPrintableHeight;
    QLabel* lblMultiple1;
    QPushButton* btnPrint;
    QPushButton* btnClose;
    std::unique_ptr<PrintTextLanguageGroup> language_;
    QString multipleCaption_;
    OpeningShow opening_;
};
