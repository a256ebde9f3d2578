#pragma once
// The file manager of TSPL label printers: the files one of the two memories
// holds (flash or the default memory), with its space figures in KB; a file
// is run (printed) or deleted, all files of one memory or of both are
// deleted, and files go from the PC to the printer through the download
// window. The TSPL port library is used whatever the printer's language; the
// port stays open from the first listing until the window closes.
#include "Bytes.h"
#include "DialogControls.h"
#include "PortSession.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class T_frmTempletManage : public QDialog {
    Q_OBJECT
public:
    explicit T_frmTempletManage(QWidget* parent = nullptr);

    QLabel* lblTempletList = nullptr;
    QLabel* lblSpaceInfo = nullptr;
    QListWidget* lstImagesList = nullptr;
    QPushButton* btnDownload = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnDelCurrent = nullptr;
    QPushButton* btnDelPosiAll = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblTempletSavePosition = nullptr;
    QComboBox* cmbTempletSavePosition = nullptr;
    QPushButton* btnDelAll = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override; // FormClose

private:
    void InitLanguage();
    void RefreshTemplet();
    void MouseClick(QPushButton* sender);
    // Runs one operation with the controls disabled; the delete-all buttons
    // then follow the list.
    void runOperation(const char* place, const std::function<void()>& operation);
    // The port, asked for again by every operation; false after the error box.
    bool openPort();
    bool writeCommand(const BArr& command);
    // Every command addresses the flash memory unless the default memory is chosen.
    bool flashSelected() const;
    // The bytes of the selected entry, checked for the command; false after a message.
    bool selectedName(QByteArray& name) const;

    OpeningShow opening_;
    // The TSPL library's port, whatever the language: held from the first
    // operation until the window closes.
    PortSession port_{{.route = PortSession::Route::Tspl, .report = PortSession::Report::None}};
    QString spaceTemplate_;
    QString delCurrentTip_;
    QString delAllTip_;
};

// A second window of the same kind that the program makes at start-up and
// never shows.
class T_frmImagesManageTSPL : public T_frmTempletManage {
    Q_OBJECT
public:
    explicit T_frmImagesManageTSPL(QWidget* parent = nullptr);
};
