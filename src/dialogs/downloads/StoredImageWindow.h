#pragma once
// What the two stored-image managers share: the download group (file choice,
// download button, progress of a timed send in pieces, memory figures) and
// the four list buttons, with their texts; the picked file's name checked
// for the printer's command. Each manager lays the controls out with its own
// list and speaks its printer's commands.
#include "DialogControls.h"
#include "PieceTransfer.h"
#include "PrinterFileNames.h"

#include <QDialog>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

class StoredImageWindow : public QDialog {
    Q_OBJECT
public:
    explicit StoredImageWindow(const char* className, QWidget* parent = nullptr);

    QGroupBox* gpbDLFiles = nullptr;
    QLabel* lblFN_File = nullptr;
    QLineEdit* txtFilePath = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* btnDLFile = nullptr;
    QLabel* lblProgressInfo_F = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* lblSpace_File = nullptr;
    QPushButton* btnGetAllImage = nullptr;
    QPushButton* btnPrintImage = nullptr;
    QPushButton* btnDelCurImage = nullptr;
    QPushButton* btnDelAllImage = nullptr;
    QTimer* timSend = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // The window's own first showing, after the shared texts are loaded.
    virtual void FormShow() = 0;

    PieceProgress progress() const;
    // Shows the free and the used memory and keeps the free figure for the
    // download's space test.
    // The memory figures; without both, "not known" and the one message of
    // the read (answered: something came that is no figure).
    void showSpace(std::optional<qint64> free, std::optional<qint64> used, bool answered);
    // The file dialog with the filter; a name the command cannot carry (the
    // given delimiters) or longer than 30 characters is refused with its
    // message. The chosen path goes into txtFilePath and its name into
    // DownloadState.PrinterFileName.
    void chooseFile(const QString& filter, const PrinterNameRules& names);

    // The free memory of the last space read, when the printer told it.
    std::optional<qint64> freeSpace_;

private:
    OpeningShow opening_;
};
