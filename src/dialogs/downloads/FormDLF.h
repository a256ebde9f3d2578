#pragma once
// The font manager: the fonts stored in the printer and the space left in its
// RAM or flash memory, the delete of one font or of all, the download of a
// font file, and a test print with a stored font.
//
// A download runs on two workers (FontDownloadWorkers.h) while the window
// stays usable: the controls that use the port are disabled until both have
// ended, a new start waits for both to end, and a close cancels and waits for
// them with the event loop running. The window never blocks on a worker.
#include "DialogControls.h"
#include "DownloadMessages.h"
#include "FontDownloadWorkers.h"
#include "FontStoreCommands.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTextEdit;
class QTreeWidget;

class TfrmDLF : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDLF(QWidget* parent = nullptr);
    ~TfrmDLF() override;

    QLabel* lblFontID = nullptr;
    QComboBox* cmbFontID = nullptr;
    QLabel* lblSelectFont = nullptr;
    QLineEdit* txtFilePath_F = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* btnDLFont = nullptr;
    QProgressBar* proDLFont = nullptr;
    QLabel* lblProgressInfo_F = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblSpace_Font = nullptr;
    QTreeWidget* lvFonts = nullptr;
    QPushButton* btnReadFont = nullptr;
    QPushButton* btnDeleteCurFont = nullptr;
    QPushButton* btnDeleteAllFont = nullptr;
    QStatusBar* StatusBarA = nullptr;

    // The test print.
    QLabel* lblTestTextF = nullptr;
    QTextEdit* rtTestText = nullptr;
    QPushButton* btnTestFont = nullptr;
    QLabel* lblPrintableWidth = nullptr;
    QLineEdit* txtPrintableWidth = nullptr;
    QLabel* lblMultiple1 = nullptr;
    QLabel* lblPrintableHeight = nullptr;
    QLineEdit* txtPrintableHeigh = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* gpbLanguage = nullptr;
    QCheckBox* cbxLanguage = nullptr;
    QLabel* lblInternationalCharacter = nullptr;
    QComboBox* cmbInternationalCharacter = nullptr;

    static constexpr int kTestTextMax = 255;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildLayout();
    void loadTexts();
    bool ram() const;

    // The list and the space (on a port the caller opened).
    void listButtonClick(QPushButton* button);
    void readSpace();
    bool showSpace(const FontSpace& space);
    void showSpaceUnknown();
    void showFontList(const QString& answer);
    void deleteFonts(bool all);

    // The download.
    void Button2Click();
    void btnDLFontClick();
    void startDownload();
    std::shared_ptr<FontTransfer> prepareTransfer();
    void startWorkers(std::shared_ptr<FontTransfer> transfer);
    void workerFinished();
    void transferFailed(int failure, int portResult);
    void transferDone(const QString& fontList, const QString& usedSpace, const QString& freeSpace);
    void showProgress(int value, int maximum, int kbSent);
    void showIdle();
    // Idle again after a transfer, the progress line saying how it ended.
    void showEnd(TransferEnd end);
    void updatePortControls();

    // The test print (FormDLFTestPrint.cpp).
    void buildTestPrint();
    void showTestPrint();
    void lvFontsClick();
    void limitTestText();
    void sizeFieldLeft(QLineEdit* field, int maximum);
    void cbxLanguageClick();
    void btnTestFontClick();

    OpeningShow opening_;
    bool downloading_ = false; // btnDLFont shows the cancel text
    bool startPending_ = false;
    bool closePending_ = false;
    int closeResult_ = 0;
    int fileKB_ = 0; // of the transfer running or last run
    int kbSent_ = 0;
    bool testFontAllowed_ = false;
    QString paperWidth_;
    std::shared_ptr<FontTransfer> transfer_;
    std::unique_ptr<TDLThread> sender_;
    std::unique_ptr<TDLInfoThread> progress_;
    int workersRunning_ = 0;
};
