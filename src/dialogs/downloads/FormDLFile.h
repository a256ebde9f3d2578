#pragma once
// A label-printer file window that the program makes hidden at start-up and
// never shows: it holds the controls of its image, template and auto-template
// columns, its download group and its print placement, and stays on top of
// other windows once made. No function of the program opens it, so none of
// its handlers exists beyond its creation.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeWidget;

class TfrmDLFile : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLFile(QWidget* parent = nullptr);

    // Download group.
    QGroupBox* gpbDLFiles = nullptr;
    QComboBox* cmbFileType = nullptr;
    QComboBox* cmbPPL = nullptr;
    QComboBox* cmbImageTimes = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtFilePath = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* btnDLFile = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* lblProgressInfo_F = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblSpace_File = nullptr;
    QLabel* lblImageTimes = nullptr;
    QLabel* lblFT_File = nullptr;
    QLabel* lblPPL_File = nullptr;
    QLabel* lblFN_File = nullptr;
    // Images column.
    QTreeWidget* lvFonts = nullptr;
    QPushButton* btnGetAllImage = nullptr;
    QPushButton* btnPrintImage = nullptr;
    QPushButton* btnDelCurImage = nullptr;
    QPushButton* btnDelAllImage = nullptr;
    QLabel* lblImage_File = nullptr;
    // Templates column.
    QTreeWidget* ListView1 = nullptr;
    QPushButton* btnGetAllTmp = nullptr;
    QPushButton* btnPrintTmp = nullptr;
    QPushButton* btnDelCurTmp = nullptr;
    QPushButton* btnDelAllTmp = nullptr;
    QLabel* lblTemplate_File = nullptr;
    // Auto-template column.
    QListWidget* lsbAutoTmp = nullptr;
    QPushButton* btnGetAutoTmp = nullptr;
    QPushButton* btnPrintAutoTmp = nullptr;
    QPushButton* btnDeleteAutoTmp = nullptr;
    QPushButton* btnSwitchAutoform = nullptr;
    QLabel* lblAutoTmp_File = nullptr;
    // Print placement, in mm and dots.
    QLineEdit* txtPrintWidth = nullptr;
    QLineEdit* txtPrintHeight = nullptr;
    QLineEdit* txtXPosition = nullptr;
    QLineEdit* txtYPosition = nullptr;
    // Other.
    QWidget* pnlFiles = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;

private:
    void FormCreate();
};
