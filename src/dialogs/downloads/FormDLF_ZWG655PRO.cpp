/*
 * Runs the window that manages the graphics stored in a label printer. FormShow puts the CPCL
 * value into the global gPrinterProtocol, then reads the printer's mode and memory; list actions
 * and downloads go ahead only if that mode is ZPL. A list button opens the port for one click in
 * MouseClick. A download keeps its port session in download_ across several events: btnDLFileClick
 * opens it, startDownload prepares the data and starts timSend, timSendTimer sends and checks the
 * result, and endDownload lets the port go. The saved protocol must be put back whichever way the
 * window ends.
 */
#include "FormDLF_ZWG655PRO.h"

#include "AnsiText.h"
#include "Bmp1.h"
#include "CmdText.h"
#include "CodedCombo.h"
#include "DialogControls.h"
#include "DownloadMessages.h"
#include "FontList.h"
#include "FormHelpers.h"
#include "Global.h"
#include "ImageConvert.h"
#include "NumberHelpers.h"
#include "PieceTransfer.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterFileNames.h"
#include "PrinterLib.h"
#include "PrinterListings.h"
#include "SettingsFiles.h"
#include "StoredFileCommands.h"
#include "TextHelpers.h"
#include "Waits.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kCpclProtocol = 3;
// The widest bitmap accepted, in dots: 864 at 203 dpi is about 108 mm, 1248 at 300 dpi about 106
// mm.
constexpr int kWidthAt203Dpi = 864;
constexpr int kWidthAt300Dpi = 1248;
constexpr int kStoreSettleMs = 1000;

// A memory figure; answered tells whether anything came.
std::optional<qint64> getValNumber(const char* name, bool& answered) {
    // Silence and an unreadable figure are kept apart: answered looks only at whether text came,
    // while the result tells whether a number was found in it.
    QString text;
    CmdGetVal(name, text);
    answered = !text.isEmpty();
    return ParseCapacity(text);
}

// The result is also kept in the global gLastSdkResult; the callers take 0 as success.
int dispatchWrite(const BArr& bytes) {
    const int result = PrtWriteData(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    gLastSdkResult = result;
    return result;
}

} // namespace

// The download group, the file controls and the four list buttons already exist when this body
// runs, made by the base class. They are only placed here, and adding them to a layout makes them
// children of the widget that owns it.
TForm10::TForm10(QWidget* parent) : StoredImageWindow("TForm10", parent) {
    container = MakeNamed<QWidget>(this, "container");
    lblFT_File = MakeNamed<QLabel>(gpbDLFiles, "lblFT_File");
    cmbFileType = MakeNamed<QComboBox>(gpbDLFiles, "cmbFileType");
    lblImageTimes = MakeNamed<QLabel>(gpbDLFiles, "lblImageTimes");
    cmbImageTimes = MakeNamed<QComboBox>(gpbDLFiles, "cmbImageTimes");
    cmbImageTimes->addItems({"1.0", "1.5", "2.0", "2.5", "3.0"});
    Label3 = MakeNamed<QLabel>(gpbDLFiles, "Label3");
    ComboBox1 = MakeNamed<QComboBox>(gpbDLFiles, "ComboBox1");
    // The memory cannot be chosen: FormShow selects the second entry, and listGraphics writes that
    // same entry into each row.
    ComboBox1->setEnabled(false);
    Panel1 = MakeNamed<QWidget>(container, "Panel1");
    lblImage_File = MakeNamed<QLabel>(Panel1, "lblImage_File");
    lvFonts = MakeNamed<QTreeWidget>(Panel1, "lvFonts");
    lvFonts->setColumnCount(2);
    lvFonts->setRootIsDecorated(false);

    auto* group = new QGridLayout(gpbDLFiles);
    group->addWidget(lblFT_File, 0, 0);
    group->addWidget(cmbFileType, 0, 1, 1, 2);
    group->addWidget(lblImageTimes, 1, 0);
    group->addWidget(cmbImageTimes, 1, 1, 1, 2);
    group->addWidget(Label3, 2, 0);
    group->addWidget(ComboBox1, 2, 1, 1, 2);
    group->addWidget(lblFN_File, 3, 0);
    group->addWidget(txtFilePath, 3, 1);
    group->addWidget(Button7, 3, 2);
    group->addWidget(btnDLFile, 4, 2);
    group->addWidget(lblProgressInfo_F, 5, 0);
    group->addWidget(Label1, 5, 1);
    group->addWidget(Label2, 5, 2);
    group->addWidget(ProgressBar2, 6, 0, 1, 3);
    group->addWidget(lblSpace_File, 7, 0, 1, 3);
    auto* panel = new QGridLayout(Panel1);
    panel->addWidget(lblImage_File, 0, 0, 1, 2);
    panel->addWidget(lvFonts, 1, 0, 4, 1);
    panel->addWidget(btnGetAllImage, 1, 1);
    panel->addWidget(btnPrintImage, 2, 1);
    panel->addWidget(btnDelCurImage, 3, 1);
    panel->addWidget(btnDelAllImage, 4, 1);
    auto* inside = new QGridLayout(container);
    inside->addWidget(gpbDLFiles, 0, 0);
    inside->addWidget(Panel1, 0, 1);
    (new QGridLayout(this))->addWidget(container, 0, 0);

    ConnectGuarded(
        Button7, this, [this] { chooseFile(QStringLiteral("*.bmp *.jpg *.jpeg *.gif *.png"), kZplNames); },
        "Button7");
    // Download and cancel share the button: a double click would start and stop.
    IgnoreDoubleClicks(btnDLFile);
    // If the handler fails, the caption goes back to the download text, so the button does not
    // keep a stale one.
    connect(btnDLFile, &QPushButton::clicked, this, [this] {
        if (!RunGuarded([this] { btnDLFileClick(); }, "btnDLFile"))
            btnDLFile->setText(DownloadTexts.msgDL);
    });
    for (QPushButton* button : {btnGetAllImage, btnPrintImage, btnDelCurImage, btnDelAllImage})
        ConnectGuarded(
            button, this, [this, button] { MouseClick(button); }, "MouseClick");
    // A failure during sending must still end the download, or the port would stay held.
    connect(timSend, &QTimer::timeout, this, [this] {
        if (!RunGuarded([this] { timSendTimer(); }, "timSend"))
            endDownload();
    });
}

// Covers a window destroyed without passing through done. After done this finds no saved value and
// changes nothing.
TForm10::~TForm10() {
    restoreProtocol();
}

void TForm10::FormShow() {
    // The old value must be saved before it is overwritten, and the new one must be set before
    // readModeAndSpace uses the port.
    savedProtocol_ = gPrinterProtocol;
    gPrinterProtocol = kCpclProtocol;
    lblImageTimes->setText(LangText("FormDLFile_lblImageTimes"));
    lblFT_File->setText(LangText("FormDLFile_lblDFUType"));
    Label3->setText(LangText("FormDLFile_lblCarPosi"));
    FillComboQuietly(ComboBox1, {LangText("FormDLFile_cmbLakeBoart1"), LangText("FormDLFile_cmbLakeBoart2")});
    const QString imageType = LangText("FormDLFile_cmbFileType_1");
    FillComboQuietly(cmbFileType, {imageType});
    lblImage_File->setText(imageType);
    lvFonts->setHeaderLabels({LangText("FormDLF_lvFontsItem0"), LangText("FormDLFile_lvImagesItem1")});
    ApplyFormFont(this);
    readModeAndSpace();
    cmbImageTimes->setCurrentIndex(0);
    cmbFileType->setCurrentIndex(0);
    ComboBox1->setCurrentIndex(1);
}

void TForm10::readMode() {
    std::uint8_t commandSet = 0;
    if (CmdGetKeyByte(1, 312, commandSet) < 1)
        commandSet = 0; // no answer: the printer runs ZPL
    static const char* const kModes[] = {"zpl", "cpcl", "esc"};
    // The value is an index: 0 gives zpl, 1 cpcl, 2 esc. A value of 3 or more leaves mode_ as it
    // was, which is empty before the first successful reading, and then isZpl is false.
    if (commandSet < std::size(kModes))
        mode_ = QString::fromLatin1(kModes[commandSet]);
}

void TForm10::readModeAndSpace() {
    PortSession port(PortSession::kOnceOpened);
    // If the port does not open, the earlier mode and figures stay.
    if (!port.open())
        return;
    readMode();
    bool answered = false;
    const std::optional<qint64> used = getValNumber("\"use_capacity\"", answered);
    // The free figure is asked for only after the used one was read. So answered speaks of the
    // last question put: the first if that gave no number, otherwise the second.
    const std::optional<qint64> free = used ? getValNumber("\"remain_capacity\"", answered) : std::nullopt;
    showSpace(free, used, answered);
}

void TForm10::listGraphics() {
    QString answer;
    CmdSendLineReadAnsi(ZplGraphics::kListLine, 0, answer);
    if (answer.isEmpty())
        return;
    lvFonts->clear();
    const QString memory = ComboBox1->itemText(1);
    for (const QString& name : ParseZplGraphicList(answer))
        new QTreeWidgetItem(lvFonts, {memory, name});
}

bool TForm10::nameBytes(const QString& name, QByteArray& bytes) const {
    // The bytes are filled in even when the name is refused, so a caller must go by the returned
    // value.
    bytes = QByteArray::fromStdString(AnsiFromText(name));
    const QString refused = CheckListedName(name, kZplNames);
    if (!refused.isEmpty())
        ShowErrorBox(refused);
    return refused.isEmpty();
}

bool TForm10::isListed(const QByteArray& name) const {
    // Both sides are compared as ANSI bytes, because the stored name is kept in that form; upper
    // and lower case differ.
    for (int i = 0; i < lvFonts->topLevelItemCount(); ++i)
        if (QByteArray::fromStdString(AnsiFromText(lvFonts->topLevelItem(i)->text(1))) == name)
            return true;
    return false;
}

void TForm10::MouseClick(QPushButton* sender) {
    QTreeWidgetItem* selected = lvFonts->currentItem();
    // Missing selections and an empty list are dealt with before the port is opened.
    if ((sender == btnPrintImage || sender == btnDelCurImage) && !selected) {
        ShowWarningBox(LangText("msgsi"));
        return;
    }
    if (sender == btnDelAllImage && lvFonts->topLevelItemCount() == 0)
        return;
    PortSession port(PortSession::kOnceOpened);
    if (!port.open())
        return;
    if (!isZpl()) {
        ShowErrorBox(LangText("pplDownErrTip"));
        return;
    }
    if (sender == btnGetAllImage) {
        listGraphics();
        return;
    }
    std::vector<QByteArray> names;
    const std::vector<QTreeWidgetItem*> rows = [&] {
        if (sender != btnDelAllImage)
            return std::vector<QTreeWidgetItem*>{selected};
        std::vector<QTreeWidgetItem*> all;
        for (int i = 0; i < lvFonts->topLevelItemCount(); ++i)
            all.push_back(lvFonts->topLevelItem(i));
        return all;
    }();
    // All names are converted before anything is sent, so one refused name stops a delete-all as a
    // whole.
    for (QTreeWidgetItem* row : rows)
        if (!nameBytes(row->text(1), names.emplace_back()))
            return;
    if (sender == btnPrintImage) {
        dispatchWrite(ZplGraphics::Print(names.front()));
        return;
    }
    const BArr command =
        sender == btnDelCurImage ? ZplGraphics::Delete(names.front()) : ZplGraphics::DeleteAll(names);
    // Rows leave the list only after the write succeeded; on a failure the list stays as it was.
    if (const int written = dispatchWrite(command); written != 0) {
        ShowPortFailure(PortStep::Send, written);
        return;
    }
    readModeAndSpace();
    // Deleting the item also takes it out of the tree.
    if (sender == btnDelCurImage)
        delete selected;
    else
        lvFonts->clear();
}

void TForm10::btnDLFileClick() {
    if (timSend->isActive())
        return; // a download runs to its end
    if (!isZpl()) {
        ShowErrorBox(LangText("pplDownErrTip"));
        return;
    }
    if (!QFileInfo(txtFilePath->text()).isFile()) {
        ShowErrorBox(gErr_FileNotExist);
        return;
    }
    // The session lives in a member because the download goes on after this method returns. It is
    // opened before startDownload, which asks the printer for its resolution.
    download_.emplace(PortSession::kOnceOpened);
    if (!download_->open()) {
        download_.reset();
        return;
    }
    if (!startDownload())
        endDownload();
}

// Does all the checks before the first byte of the graphic is sent. On false the caller ends the
// download, so the returns here need no cleaning up.
bool TForm10::startDownload() {
    const QString bitmap = gConvertedBmpPath;
    if (!ConvertImageToMonoBmp(txtFilePath->text(), bitmap,
                               static_cast<float>(TextToFloat(cmbImageTimes->currentText()))))
        return false;
    QString dpi;
    CmdGetVal("\"dpi\"", dpi);
    // Any answer other than 300, even none, leads to the narrower limit of 864 dots.
    if (!CheckImageWidth(bitmap, dpi.trimmed() == QLatin1String("300") ? kWidthAt300Dpi : kWidthAt203Dpi))
        return false;
    const QString chosen = TextFromAnsi(DownloadState.PrinterFileName.toStdString());
    // Only the last suffix is replaced: logo.png becomes logo.GRF and a.b.png becomes a.b.GRF.
    // Running it again on logo.GRF gives the same name.
    DownloadState.PrinterFileName = QByteArray::fromStdString(
        AnsiFromText(QFileInfo(chosen).completeBaseName() + QStringLiteral(".GRF")));
    const std::optional<MonoImage> image = ReadBmp1(bitmap);
    if (!image) {
        ShowErrorBox(gE_IC);
        return false;
    }
    // Kept for timSendTimer, which looks for this name in the list after sending.
    storedName_ = DownloadState.PrinterFileName;
    if (!freeSpace_) {
        ShowErrorBox(LangText("FormDLFile_ErrSpaceUnknown"));
        return false;
    }
    // The printer keeps the raster, not the hexadecimal text that carries it.
    const qint64 rasterSize = static_cast<qint64>(image->bytesPerLine()) * image->height();
    // With 108 bytes a line and 400 lines the raster needs 43200 bytes; exactly that much free
    // space is enough.
    if (rasterSize > *freeSpace_) {
        ShowWarningBox(LangText("mNoSP"));
        return false;
    }
    BeginPieceSend(ZplGraphics::Download(storedName_, *image), progress());
    timSend->start();
    return true;
}

void TForm10::timSendTimer() {
    // Each start of the timer leads to one run, since SendPieces does the whole sending.
    timSend->stop();
    const bool sent = SendPieces(
        [](const std::uint8_t* bytes, std::int32_t length) {
            gLastSdkResult = PrtWriteData(bytes, length);
            return gLastSdkResult.load();
        },
        progress());
    if (!sent) {
        // The port is released before the message box waits for the user.
        endDownload();
        ShowPortFailure(PortStep::Send, gLastSdkResult);
        return;
    }
    // The list read next decides between success and failure, so the printer first gets a second
    // to store the graphic.
    SleepMs(kStoreSettleMs);
    // This opens no session of its own and must therefore run before endDownload drops the one
    // held.
    listGraphics();
    readModeAndSpace();
    endDownload();
    // A graphic that the re-read list does not show was not stored.
    if (isListed(storedName_))
        ShowInfoBox(gDownloadSuccess);
    else
        ShowErrorBox(DownloadTexts.FormGDL_ErrIO);
}

// Works at any stage, also when the timer never started or the session is already gone.
void TForm10::endDownload() {
    timSend->stop();
    download_.reset();
    progress().setVisible(false);
    btnDLFile->setText(DownloadTexts.msgDL);
}

void TForm10::restoreProtocol() {
    if (savedProtocol_)
        gPrinterProtocol = *savedProtocol_;
    // Clearing the value makes a second call do nothing, so a later change of the protocol is not
    // undone.
    savedProtocol_.reset();
}

void TForm10::done(int result) {
    // The timer stops first so that no send can start after the session has gone. The session ends
    // while the window's own protocol is still set.
    timSend->stop();
    download_.reset();
    restoreProtocol();
    QDialog::done(result);
}
