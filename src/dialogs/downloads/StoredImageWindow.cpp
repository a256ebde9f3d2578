/*
 * Base dialog for managing images stored in a printer: it creates the shared controls, loads their
 * texts on opening, checks a picked file and shows memory figures. Construction leaves the
 * progress and space displays hidden; showEvent fills in the texts and then hands over to the
 * derived window's FormShow. The chosen name and the free space also go into the global
 * DownloadState, while the path stays in the text field.
 */
#include "StoredImageWindow.h"

#include "AnsiText.h"
#include "DialogControls.h"
#include "DownloadMessages.h"
#include "FileDialogs.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PieceTransfer.h"
#include "PrinterFileNames.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <climits>

namespace {
constexpr int kMaxNameLength = 30;
constexpr int kSendDelayMs = 10;
} // namespace

StoredImageWindow::StoredImageWindow(const char* className, QWidget* parent) : QDialog(parent) {
    setObjectName(QString::fromLatin1(className));
    gpbDLFiles = MakeNamed<QGroupBox>(this, "gpbDLFiles");
    lblFN_File = MakeNamed<QLabel>(gpbDLFiles, "lblFN_File");
    txtFilePath = MakeNamed<QLineEdit>(gpbDLFiles, "txtFilePath");
    txtFilePath->setReadOnly(true);
    Button7 = MakeNamed<QPushButton>(gpbDLFiles, "Button7");
    Button7->setText(QStringLiteral("..."));
    btnDLFile = MakeNamed<QPushButton>(gpbDLFiles, "btnDLFile");
    lblProgressInfo_F = MakeNamed<QLabel>(gpbDLFiles, "lblProgressInfo_F");
    Label1 = MakeNamed<QLabel>(gpbDLFiles, "Label1");
    Label2 = MakeNamed<QLabel>(gpbDLFiles, "Label2");
    ProgressBar2 = MakeNamed<QProgressBar>(gpbDLFiles, "ProgressBar2");
    lblSpace_File = MakeNamed<QLabel>(gpbDLFiles, "lblSpace_File");
    btnGetAllImage = MakeNamed<QPushButton>(this, "btnGetAllImage");
    btnPrintImage = MakeNamed<QPushButton>(this, "btnPrintImage");
    btnDelCurImage = MakeNamed<QPushButton>(this, "btnDelCurImage");
    btnDelAllImage = MakeNamed<QPushButton>(this, "btnDelAllImage");
    timSend = new QTimer(this);
    timSend->setObjectName("timSend");
    // The interval is set here but the timer is not started.
    timSend->setInterval(kSendDelayMs);
    // progress() copies the control pointers, so this has to follow the creation of the caption,
    // both labels and the bar.
    progress().setVisible(false);
    lblSpace_File->setVisible(false);
}

// The opening work sits here and not in the constructor, where a call to the pure virtual FormShow
// could not reach the derived class.
void StoredImageWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    RunGuarded(
        [this] {
            // Must run before msgDL is read further down. FormShow comes last, so a derived window
            // can replace any caption set here.
            LoadDownloadTexts();
            setWindowTitle(LangText("FormDLFile_Caption"));
            gpbDLFiles->setTitle(LangText("FormDLFile_gpbDLFiles"));
            lblFN_File->setText(LangText("FormDLFile_lblSelectFile"));
            lblProgressInfo_F->setText(LangText("FormDLF_ProgressInfo"));
            btnGetAllImage->setText(LangText("FormDLFile_btnGetAllImage"));
            btnPrintImage->setText(LangText("FormDLFile_btnPrintImage"));
            btnDelCurImage->setText(LangText("FormDLFile_btnDelCurImage"));
            btnDelAllImage->setText(LangText("FormDLFile_btnDelAllImage"));
            btnDLFile->setText(DownloadTexts.msgDL);
            FormShow();
        },
        "FormShow");
}

PieceProgress StoredImageWindow::progress() const {
    return {lblProgressInfo_F, Label1, Label2, ProgressBar2};
}

void StoredImageWindow::showSpace(std::optional<qint64> free, std::optional<qint64> used, bool answered) {
    lblSpace_File->setVisible(true);
    // This tests whether the figures are present, not their value: 0 free bytes is a valid answer.
    // If either is missing, the older free figure is dropped too, and -1 marks it unknown in
    // DownloadState.
    if (!free || !used) {
        freeSpace_.reset();
        DownloadState.FreeCapacity = -1;
        lblSpace_File->setText(SpaceUnknownText());
        ShowSpaceUnread(answered);
        return;
    }
    freeSpace_ = free;
    // DownloadState holds an int, so 3221225472 free bytes are stored there as 2147483647;
    // freeSpace_ keeps the full number.
    DownloadState.FreeCapacity = static_cast<int>(std::min<qint64>(*free, INT_MAX));
    lblSpace_File->setText(SpaceInfoText(QString::number(*free), QString::number(*used)));
}

void StoredImageWindow::chooseFile(const QString& filter, const PrinterNameRules& names) {
    const QString path = AskOpenFileName(this, QString(), filter);
    // Cancelling or a refusal further down leaves the earlier path and printer file name
    // untouched, as both are set only after the last check.
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    const QString refused = CheckChosenFileName(name, names);
    if (!refused.isEmpty()) {
        ShowErrorBox(refused);
        return;
    }
    // The length includes the extension: 30 characters pass, 31 are refused.
    if (name.size() > kMaxNameLength) {
        // The 17 in the message is replaced by this window's limit. The "30" is a literal, so it
        // has to change together with kMaxNameLength.
        ShowErrorBox(LangText("_Error_1102").replace(QStringLiteral("17"), QStringLiteral("30")));
        return;
    }
    txtFilePath->setText(path);
    // The name is stored as converted bytes, without its folder, in the form the command builders
    // take.
    DownloadState.PrinterFileName = QByteArray::fromStdString(AnsiFromText(name));
}
