/*
 * Keeps a list of file paths and sends the files to a TSPL printer in 1024-byte pieces.
 * btnDownloadClick() copies the list, disables the controls and runs sendFiles() under a guard.
 * That method opens the files before the port and handles events between pieces, so the window
 * stays responsive during a long transfer. A close request arriving in that time is only recorded
 * by done() through transferring_, and btnDownloadClick() carries it out afterwards.
 */
#include "FormDownloadFile_TSPL.h"

#include "DialogControls.h"
#include "DownloadFiles.h"
#include "DownloadMessages.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "SettingsFiles.h"
#include "StoredFileCommands.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr std::size_t kPieceSize = 1024;

// The bytes on the session's port; false after the send failure box.
bool SendBytes(PortSession& port, const BArr& bytes) {
    const int result = port.write(bytes);
    if (result != 0)
        ShowPortFailure(PortStep::Send, result);
    return result == 0;
}

} // namespace

T_frmDownloadFile_TSPL::T_frmDownloadFile_TSPL(QWidget* parent) : QDialog(parent) {
    setObjectName("T_frmDownloadFile_TSPL");
    lblImagesList = MakeNamed<QLabel>(this, "lblImagesList");
    lstTempletsList = MakeNamed<QListWidget>(this, "lstTempletsList");
    btnAdd = MakeNamed<QPushButton>(this, "btnAdd");
    btnDel = MakeNamed<QPushButton>(this, "btnDel");
    btnDownload = MakeNamed<QPushButton>(this, "btnDownload");
    btnClose = MakeNamed<QPushButton>(this, "btnClose");

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblImagesList, 0, 0);
    layout->addWidget(btnAdd, 0, 1);
    layout->addWidget(btnDel, 0, 2);
    layout->addWidget(lstTempletsList, 1, 0, 1, 3);
    layout->addWidget(btnDownload, 2, 1);
    layout->addWidget(btnClose, 2, 2);

    ConnectGuarded(
        btnAdd, this, [this] { btnAddClick(); }, "btnAdd");
    ConnectGuarded(
        btnDel, this, [this] { btnDelClick(); }, "btnDel");
    ConnectGuarded(
        btnDownload, this, [this] { btnDownloadClick(); }, "btnDownload");
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void T_frmDownloadFile_TSPL::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    InitLanguage();
    ApplyFormFont(this);
}

void T_frmDownloadFile_TSPL::InitLanguage() {
    setWindowTitle(LangText("FormDownloadFile_TSPL_Cpation"));
    lblImagesList->setText(LangText("FormDownloadFile_TSPL_lblImagesList"));
    btnAdd->setText(LangText("FormDownloadFile_TSPL_btnAdd"));
    btnDel->setText(LangText("FormDownloadFile_TSPL_btnDel"));
    btnDownload->setText(LangText("FormDownloadFile_TSPL_btnDownload"));
    btnClose->setText(gClose);
}

void T_frmDownloadFile_TSPL::btnAddClick() {
    AddChosenFile(lstTempletsList, QString());
}

void T_frmDownloadFile_TSPL::btnDelClick() {
    const int row = lstTempletsList->currentRow();
    // takeItem() hands the item over to the caller, so it must be deleted here. A row of -1 means
    // that nothing is selected.
    if (row >= 0)
        delete lstTempletsList->takeItem(row);
}

void T_frmDownloadFile_TSPL::btnDownloadClick() {
    // Nothing to send: no port traffic and no success to report.
    if (lstTempletsList->count() == 0) {
        ShowWarningBox(LangText("msgNoFileInList"));
        return;
    }
    QStringList paths;
    for (int i = 0; i < lstTempletsList->count(); ++i)
        paths << lstTempletsList->item(i)->text();
    bool sent = false;
    {
        const BusyScope busy(this, {btnAdd, btnDel, btnDownload, btnClose, lstTempletsList});
        transferring_ = true;
        // The guard's result covers an exception and the inner assignment covers a failure that
        // sendFiles() reported itself. The && reads sent only after the guarded call has returned,
        // so it sees the new value.
        sent = RunGuarded([&] { sent = sendFiles(paths); }, "btnDownload") && sent;
        transferring_ = false;
    }
    if (sent)
        ShowInfoBox(gDownloadSuccess);
    // QDialog::done() is called directly with the stored result, completing the close that was put
    // off during the transfer.
    if (closeAfterTransfer_)
        QDialog::done(closeResult_);
}

bool T_frmDownloadFile_TSPL::sendFiles(const QStringList& paths) {
    // Every file is checked before the first byte goes out: a list that
    // cannot go out whole sends nothing.
    std::vector<PacketFile> files;
    for (const QString& path : paths) {
        std::optional<PacketFile> file = OpenDownloadFile(path, kMaxStoredFileBytes);
        if (!file)
            return false;
        files.push_back(std::move(*file));
    }
    // The manager holds the port too and asks for it again after the transfer.
    PortSession port({.route = PortSession::Route::Tspl});
    if (!port.open())
        return false;
    const BArr prefix =
        TsplFiles::DownloadPrefix(ToDram ? TsplFiles::Memory::Default : TsplFiles::Memory::Flash);
    BArr piece;
    for (std::size_t i = 0; i < files.size(); ++i) {
        QCoreApplication::processEvents();
        // Each file needs its own prefix, since its contents continue that command. If a later
        // file fails, the earlier ones have already gone out.
        if (!SendBytes(port, prefix))
            return false;
        // A 2500-byte file is read at offsets 0, 1024 and 2048; the last read covers the remaining
        // 452 bytes.
        for (std::int64_t offset = 0; offset < files[i].size(); offset += kPieceSize) {
            if (!files[i].read(offset, kPieceSize, piece)) {
                ShowErrorBox(LangText("msgDownloadFileReadFailed"));
                return false;
            }
            if (!SendBytes(port, piece))
                return false;
            // Handling events here repaints the window and lets a close request reach done() while
            // the loop is still running.
            QCoreApplication::processEvents();
        }
    }
    return true;
}

// Destroying or hiding the dialog in mid-transfer is avoided by keeping the result for later.
// Because the window is still visible after this return, Qt ignores the close event as well.
void T_frmDownloadFile_TSPL::done(int result) {
    if (transferring_) {
        closeAfterTransfer_ = true;
        closeResult_ = result;
        return;
    }
    QDialog::done(result);
}
