/*
 * Stores a list of pictures in an ESC/POS printer and can print them afterwards. startTransfer()
 * checks the pictures, opens port_ and arms timSend, whose handler passes the whole list to the
 * printer library in one call. Once that call has succeeded, timProgress advances the display at a
 * fixed pace, so the bar follows the clock and not the printer. The last step prints the images if
 * asked, and endTransfer() then closes the port and restores the buttons. Cancelling, closing and
 * a failed send use the same ending.
 */
#include "FormDownloadImages.h"

#include "AnsiText.h"
#include "DialogControls.h"
#include "DownloadFiles.h"
#include "DownloadMessages.h"
#include "EscPosImages.h"
#include "FileHelpers.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PrinterLibEsc.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "Waits.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kSendDelayMs = 10;
constexpr int kProgressStepMs = 500;
constexpr int kTicksPerImage = 3; // one image shown done every 1.5 s
constexpr int kRunningHeight = 283;
constexpr int kIdleHeight = 253;

// Why the printer cannot take the picture, found before anything is sent;
// empty when it can.
QString PictureRefusal(const QString& path) {
    if (!QFileInfo(path).isFile())
        return WithFileName("FormDownloadImages_Missing", path);
    // The file is opened only to learn whether it can be read; it closes again when this if
    // statement ends.
    if (QFile file(path); !file.open(QIODevice::ReadOnly))
        return FileUnreadableText(path);
    const std::optional<platform::MonoImage> image = platform::LoadMonoImage(path);
    if (!image)
        return WithFileName("FormDownloadImages_NotAPicture", path);
    if (image->width <= platform::kMaxNvImageWidth && image->height <= platform::kMaxNvImageHeight)
        return {};
    QString text = WithFileName("FormDownloadImages_TooLarge", path);
    const int figures[] = {image->width, image->height, platform::kMaxNvImageWidth,
                           platform::kMaxNvImageHeight};
    for (int i = 0; i < 4; ++i)
        text.replace(QStringLiteral("{%1}").arg(i + 1), QString::number(figures[i]));
    return text;
}

QTimer* namedTimer(QObject* parent, const char* name, int intervalMs) {
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

T_frmDownloadImages::T_frmDownloadImages(QWidget* parent) : QDialog(parent) {
    setObjectName("T_frmDownloadImages");
    imgImage = MakeNamed<QLabel>(this, "imgImage");
    imgImage->setFixedSize(160, 120);
    imgImage->setAlignment(Qt::AlignCenter);
    lblImagesList = MakeNamed<QLabel>(this, "lblImagesList");
    lstImagesList = MakeNamed<QListWidget>(this, "lstImagesList");
    btnAdd = MakeNamed<QPushButton>(this, "btnAdd");
    btnDel = MakeNamed<QPushButton>(this, "btnDel");
    chkPrintAfterDL = MakeNamed<QCheckBox>(this, "chkPrintAfterDL");
    chkPrintAfterDL->setChecked(true);
    cmbAlign = MakeNamed<QComboBox>(this, "cmbAlign");
    btnDownload = MakeNamed<QPushButton>(this, "btnDownload");
    btnClose = MakeNamed<QPushButton>(this, "btnClose");
    proImages = MakeNamed<QProgressBar>(this, "proImages");
    lblImagesInfo = MakeNamed<QLabel>(this, "lblImagesInfo");
    timSend = namedTimer(this, "timSend", kSendDelayMs);
    timProgress = namedTimer(this, "timProgress", kProgressStepMs);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblImagesList, 0, 0, 1, 2);
    layout->addWidget(lstImagesList, 1, 0, 4, 1);
    layout->addWidget(btnAdd, 1, 1);
    layout->addWidget(btnDel, 2, 1);
    layout->addWidget(imgImage, 1, 2, 4, 1);
    layout->addWidget(chkPrintAfterDL, 5, 0);
    layout->addWidget(cmbAlign, 5, 1);
    layout->addWidget(btnDownload, 5, 2);
    layout->addWidget(proImages, 6, 0, 1, 2);
    layout->addWidget(btnClose, 6, 2);
    layout->addWidget(lblImagesInfo, 7, 0, 1, 3);

    ConnectGuarded(
        btnAdd, this, [this] { btnAddClick(); }, "btnAdd");
    ConnectGuarded(
        btnDel, this, [this] { btnDelClick(); }, "btnDel");
    ConnectGuarded(
        btnDownload, this, [this] { btnDownloadClick(); }, "btnDownload");
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(lstImagesList, &QListWidget::currentRowChanged, this,
            [this] { RunGuarded([this] { lstImagesListClick(); }, "lstImagesList"); });
    connect(timSend, &QTimer::timeout, this, [this] { RunGuarded([this] { timSendTimer(); }, "timSend"); });
    connect(timProgress, &QTimer::timeout, this,
            [this] { RunGuarded([this] { timProgressTimer(); }, "timProgress"); });
}

T_frmDownloadImages::~T_frmDownloadImages() = default;

// Gives the bytes of a 1-bit raster with both sides rounded up to multiples of 8. For 100 by 50
// dots that is 13 bytes per row times 56 rows, or 728.
int T_frmDownloadImages::RasterSize(int width, int height) {
    return (width + 7) / 8 * ((height + 7) / 8) * 8;
}

void T_frmDownloadImages::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    InitLanguage();
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    FillAlignCombo(cmbAlign);
}

void T_frmDownloadImages::InitLanguage() {
    setWindowTitle(LangText("FormDownloadImages_Cpation"));
    lblImagesList->setText(LangText("FormDownloadImages_lblImagesList"));
    btnAdd->setText(LangText("FormDownloadImages_btnAdd"));
    btnDel->setText(LangText("FormDownloadImages_btnDel"));
    chkPrintAfterDL->setText(LangText("FormDownloadImages_chkPrintAfterDL"));
    idleText_ = LangText("FormDownloadImages_btnDownload");
    cancelText_ = LangText("FormDownloadImages_btnDownload1");
    btnDownload->setText(running_ ? cancelText_ : idleText_);
    btnClose->setText(gClose);
}

void T_frmDownloadImages::btnAddClick() {
    const QString path = AddChosenFile(lstImagesList, QStringLiteral("*.bmp *.png *.jpg *.jpeg"));
    if (!path.isEmpty())
        showPreview(path);
}

void T_frmDownloadImages::btnDelClick() {
    const int row = lstImagesList->currentRow();
    if (row < 0)
        return;
    delete lstImagesList->takeItem(row);
    // With one entry or none left, printing afterwards is ticked and available; with two or more
    // left it is cleared and disabled. Going from three entries to two therefore clears it.
    const bool single = lstImagesList->count() <= 1;
    chkPrintAfterDL->setChecked(single);
    chkPrintAfterDL->setEnabled(single);
}

void T_frmDownloadImages::lstImagesListClick() {
    if (const QListWidgetItem* item = lstImagesList->currentItem())
        showPreview(item->text());
}

void T_frmDownloadImages::showPreview(const QString& path) {
    // Such a path leaves the previous preview in place, whereas a picture that cannot be loaded
    // empties it.
    if (path.endsWith(QLatin1String(".gif")))
        return;
    const QPixmap picture(path);
    imgImage->setPixmap(
        picture.isNull() ? QPixmap()
                         : picture.scaled(imgImage->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void T_frmDownloadImages::btnDownloadClick() {
    if (running_) {
        endTransfer();
        resize(width(), kIdleHeight);
        return;
    }
    // Nothing to store: no port traffic and no success to report.
    if (lstImagesList->count() == 0) {
        ShowWarningBox(LangText("msgNoFileInList"));
        return;
    }
    startTransfer();
}

void T_frmDownloadImages::startTransfer() {
    // The whole list is checked before the port opens, so one unusable picture means that nothing
    // is sent.
    for (int i = 0; i < lstImagesList->count(); ++i)
        if (const QString refusal = PictureRefusal(lstImagesList->item(i)->text()); !refusal.isEmpty()) {
            ShowErrorBox(refusal);
            return;
        }
    port_.emplace(
        PortSession::Rule{.route = PortSession::Route::Esc, .opening = PortSession::Opening::Fresh});
    if (!port_->open()) {
        port_.reset();
        return;
    }
    // Set only after the port has opened, so the earlier returns leave the dialog idle. From here
    // a press of the download button cancels.
    running_ = true;
    imageCount_ = lstImagesList->count();
    imagesDone_ = 0;
    btnDownload->setText(cancelText_);
    // Adding and deleting stay off during the run because imageCount_ and the row indexes must
    // keep matching the list.
    btnAdd->setEnabled(false);
    btnDel->setEnabled(false);
    resize(width(), kRunningHeight);
    proImages->setMaximum(imageCount_);
    proImages->setValue(0);
    // The short delay lets the click handler return to the event loop before the library call
    // begins.
    timSend->start();
}

void T_frmDownloadImages::timSendTimer() {
    timSend->stop();
    timProgress->start();
    QStringList paths;
    rasterSizes_.clear();
    for (int i = 0; i < imageCount_; ++i) {
        paths << lstImagesList->item(i)->text();
        const QSize size = QImageReader(paths.last()).size();
        // The size comes from the image reader without decoding the picture here; an unknown size
        // counts as 0 and later causes no pause.
        rasterSizes_.push_back(size.isValid() ? RasterSize(size.width(), size.height()) : 0);
    }
    const int result = EscDefineNVImageCompatible(paths, imageCount_);
    gLastSdkResult = result;
    if (result != 0) {
        // The session ends before the box opens; the code to report is already held in result.
        endTransfer();
        ShowPortFailure(PortStep::Send, result);
        return;
    }
    // Both counters start at -1 so that the first tick shows 0 images done. With two images, ticks
    // 1, 4 and 7 show 0, 1 and 2, and the seventh ends the run.
    imagesDone_ = -1;
    ticks_ = -1;
}

void T_frmDownloadImages::timProgressTimer() {
    ++ticks_;
    if (ticks_ % kTicksPerImage != 0)
        return;
    ++imagesDone_;
    proImages->setValue(imagesDone_);
    QString info = LangText("FormDownloadImages_lblImagesInfo");
    info = ReplaceFirst(info, QStringLiteral("{1}"), QString::number(imagesDone_));
    lblImagesInfo->setText(ReplaceFirst(info, QStringLiteral("{2}"), QString::number(imageCount_)));
    if (imagesDone_ < imageCount_)
        return;
    // Stopped before printing, so that no further tick counts past the last image while that goes
    // on.
    timProgress->stop();
    if (chkPrintAfterDL->isChecked())
        printStoredImages();
    endTransfer();
    ShowInfoBox(gDownloadSuccess);
}

// Needs the port still open, so it runs before endTransfer(). Stored images are numbered from 1,
// while rasterSizes_ starts at 0.
void T_frmDownloadImages::printStoredImages() {
    // An empty selection has index -1 and is raised to 0, the first alignment.
    EscSetAlign(std::max(cmbAlign->currentIndex(), 0));
    const QString caption = LangText("FormDownloadImages_PrintImageInfo");
    for (int i = 1; i <= imageCount_; ++i) {
        const std::string line =
            AnsiFromText(ReplaceFirst(caption, QStringLiteral("{1}"), QString::number(i))) + "\n";
        EscWriteData(reinterpret_cast<const std::uint8_t*>(line.data()),
                     static_cast<std::int32_t>(line.size()));
        EscPrintNVImageCompatible(i, 0);
        // The printer needs the time to print the image before the next caption.
        SleepMs(rasterSizes_[static_cast<std::size_t>(i - 1)] / 10);
    }
}

// Safe to repeat in any state: stopping an idle timer and resetting an empty port_ have no effect.
// The picture list is kept for another attempt.
void T_frmDownloadImages::endTransfer() {
    timSend->stop();
    timProgress->stop();
    port_.reset();
    running_ = false;
    btnDownload->setText(idleText_);
    btnAdd->setEnabled(true);
    btnDel->setEnabled(true);
}

void T_frmDownloadImages::done(int result) {
    if (running_)
        endTransfer();
    QDialog::done(result);
}
