#pragma once
// The image download window of ESC/POS receipt printers: a list of pictures
// goes into the printer's NV image memory as images 1 to N in one define call
// of the ESC/POS port library, and each stored image can then be printed once
// under a caption. The progress display moves by time (one image every 1.5 s
// after the define call), not by answers of the printer.
#include "DialogControls.h"
#include "PortSession.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;

class T_frmDownloadImages : public QDialog {
    Q_OBJECT
public:
    explicit T_frmDownloadImages(QWidget* parent = nullptr);
    ~T_frmDownloadImages() override;

    // Bytes of the 1-bit raster of an image of that size, whole blocks of 8
    // dots both ways: what the printer needs time for after printing it.
    static int RasterSize(int width, int height);

    QLabel* imgImage = nullptr;
    QLabel* lblImagesList = nullptr;
    QListWidget* lstImagesList = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnDel = nullptr;
    QCheckBox* chkPrintAfterDL = nullptr;
    QComboBox* cmbAlign = nullptr;
    QPushButton* btnDownload = nullptr;
    QPushButton* btnClose = nullptr;
    QProgressBar* proImages = nullptr;
    QLabel* lblImagesInfo = nullptr;
    QTimer* timSend = nullptr;
    QTimer* timProgress = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void InitLanguage();
    void btnAddClick();
    void btnDelClick();
    void btnDownloadClick();
    void lstImagesListClick();
    void timSendTimer();
    void timProgressTimer();

    void startTransfer();
    void printStoredImages();
    // Stops the timers, closes the port and shows the idle button again.
    void endTransfer();
    void showPreview(const QString& path);

    OpeningShow opening_;
    bool running_ = false;
    QString idleText_;
    QString cancelText_;
    std::optional<PortSession> port_;
    std::vector<int> rasterSizes_;
    int imageCount_ = 0;
    int imagesDone_ = 0;
    int ticks_ = 0;
};
