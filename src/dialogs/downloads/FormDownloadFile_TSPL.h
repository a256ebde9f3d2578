#pragma once
// The download window of the TSPL file manager: the files listed go to the
// printer one after the other, each behind the DOWNLOAD prefix of the chosen
// memory and otherwise unchanged (a file carries the rest of the command
// itself). The manager that opens it keeps the port and closes it.
#include "DialogControls.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class T_frmDownloadFile_TSPL : public QDialog {
    Q_OBJECT
    // Set by the manager before showing: the default memory (DRAM) rather than flash.
    Q_PROPERTY(bool ToDram MEMBER ToDram)
public:
    explicit T_frmDownloadFile_TSPL(QWidget* parent = nullptr);

    bool ToDram = false;

    QLabel* lblImagesList = nullptr;
    QListWidget* lstTempletsList = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;
    QPushButton* btnDownload = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // A close asked for during a transfer waits for the transfer to end.
    void done(int result) override;

private:
    void InitLanguage();
    void btnAddClick();
    void btnDelClick();
    void btnDownloadClick();
    // Sends the files in list order; false after a message.
    bool sendFiles(const QStringList& paths);

    OpeningShow opening_;
    bool transferring_ = false;
    bool closeAfterTransfer_ = false;
    int closeResult_ = QDialog::Rejected;
};
