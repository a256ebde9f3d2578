#pragma once
// Test text for every printer that is not a TSPL label printer: the job is
// chosen by model group, by the printer's answers and by its command language
// (CPCL, ZPL, EPL or plain text) and sent in one write.
#include "DialogControls.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class PrintTextLanguageGroup;
class PortSession;
class TObj_Ult_PrtParaManage;

class T_frmPrintText : public QDialog {
    Q_OBJECT

public:
    explicit T_frmPrintText(QWidget* parent = nullptr);
    ~T_frmPrintText() override;

    const QStringList& LanguageCodes() const;
    bool UseCp866 = false;
    // The four setting rows below the text, stacked by model.
    std::unique_ptr<TObj_Ult_PrtParaManage> Rows;

    void InitLanguage();
    void BuildRows();
    void LayoutRows();
    void btnPrintClick();

    int GetPrintableHeight();
    int GetRowHeight();
    // The CPCL job of the text with this model's height and row step.
    QString BuildCpclJob(const QString& text);
    // The paper mode of the printer, when this model asks for it.
    bool QueryPaperMode();
    // The command set (key 312) as a decimal text.
    bool ReadCommandSet(QString& answer);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // What one print works with.
    struct Run {
        QString text;
        QString model;               // the selected model, for the group tests
        std::optional<int> codePage; // the chosen code page while the language box is ticked
        bool utf8 = false;
    };
    enum class GroupResult { Done, Continue };

    void InitObjects();
    void buildControls();
    void placeDesignRows();
    void printGeneral();
    GroupResult runFixedGroup(const Run& run, PortSession& port, QString& job);
    GroupResult runCommandSetGroup(const Run& run, PortSession& port, QString& job);
    int chooseJobType(const Run& run);
    int paperQueryJobType();
    QString buildJobOfType(int type, const Run& run, const QString& prepared);
    bool sendJob(const Run& run, PortSession& port, const QString& job);
    void sendEscSwitches(const Run& run, PortSession& port);
    void sendTrailer(PortSession& port);

    QTextEdit* txtPrintText;
    QLabel* lblContent;
    QCheckBox* CheckBox1;
    QComboBox* cmbInternationalCharacter;
    QComboBox* cmbPrintableHeight;
    QComboBox* cmbRowHeight;
    QFrame* pnlA;
    QFrame* pnlTool;
    QGroupBox* gpbLanguage;
    QLineEdit* edtlbl_SelInternationalCharacter;
    QLineEdit* edtlbl_PrintableHeight;
    QLineEdit* edtlbl_RowHeight;
    QLabel* lblInternationalCharacter;
    QPushButton* btnPrint;
    QPushButton* btnClose;
    std::unique_ptr<PrintTextLanguageGroup> language_;
    int designHeight_ = 0;
    OpeningShow opening_;
};
