#pragma once
// The developers' skeleton of a parameter window: three page controls, a
// code page row, a status bar and a tool panel with read and write buttons,
// none of which acts. The main window shows it in debug mode before the
// model's own parameter dialog.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;

class TfrmParaSetDynamicA : public QDialog {
public:
    TfrmParaSetDynamicA();

    // The captions; tabs B and Bt are hidden.
    void FormCreate();

    QTabWidget* pagecA = nullptr;
    QWidget* tabsUserParaA = nullptr;
    QWidget* tabsUserParaB = nullptr;
    QWidget* tabsUserParaBt = nullptr;
    QTabWidget* pagecA_2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QLineEdit* edtlbl_Codepage = nullptr;
    QComboBox* cmbCodepage = nullptr;
    QLineEdit* txtSupport_Codepage = nullptr;
    QStatusBar* StatusBarA = nullptr;
    QWidget* pnlTool = nullptr;
    QPushButton* btnRead = nullptr;
    QPushButton* btnWrite = nullptr;
};
