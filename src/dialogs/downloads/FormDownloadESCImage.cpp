/*
 * Runs the stored-image window over a port session in one of two command sets. FormShow() reads
 * the printer's command set into mode_, and the later list, print, delete and download steps
 * branch on it. Short actions open a local PortSession, while a download keeps its session in
 * port_, whose presence also marks the download as running. startDownload() prepares the file and
 * checks the space; a raster then goes out from timSend, while a PCX is written within the click
 * itself. Both paths look for the new name in a fresh listing before success is reported, and
 * finishDownload() returns the window to idle.
 */
#include "FormDownloadESCImage.h"

#include "AnsiText.h"
#include "Bmp1.h"
#include "CmdText.h"
#include "DialogControls.h"
#include "DownloadFiles.h"
#include "DownloadMessages.h"
#include "FileHelpers.h"
#include "FontList.h"
#include "FormHelpers.h"
#include "Global.h"
#include "ImageConvert.h"
#include "Pcx.h"
#include "PieceTransfer.h"
#include "PortFailureText.h"
#include "PrinterFileNames.h"
#include "PrinterListings.h"
#include "SettingsFiles.h"
#include "StoredFileCommands.h"
#include "TextHelpers.h"
#include "Waits.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <initializer_list>

namespace {

constexpr int kAnswerWaitMs = 1000;
constexpr int kMaxImageWidth = 864;
constexpr int kStoreSettleMs = 2000; // the printer writes the graphic to flash
constexpr int kPcxAnswerWaitMs = 1000;
constexpr int kPcxAnswerSize = 128;

// The request's answer as the bytes received (the reader keeps each byte's code).
QByteArray askBytes(const BArr& request) {
    QString text;
    CmdSendBytesReadText(request, kAnswerWaitMs, text);
    // Latin-1 turns each character code from 0 to 255 back into the one byte it came from, so
    // binary answers survive the trip through QString.
    return text.toLatin1();
}

// A memory figure; answered tells whether anything came.
std::optional<qint64> getValNumber(const char* name, bool& answered) {
    QString text;
    CmdGetValTextRetry(name, kAnswerWaitMs, text);
    // An answer that came but could not be parsed leaves answered true with an empty result, so
    // the caller can tell it from silence.
    answered = !text.isEmpty();
    return ParseCapacity(text);
}

std::optional<qint64> escCapacity(const BArr& request, bool& answered) {
    const QByteArray answer = askBytes(request);
    answered = !answer.isEmpty();
    return ParseEscCapacity(answer);
}

} // namespace

TForm29::TForm29(QWidget* parent) : StoredImageWindow("TForm29", parent) {
    itemList = MakeNamed<QTreeWidget>(this, "itemList");
    itemList->setColumnCount(1);
    itemList->setRootIsDecorated(false);

    auto* group = new QGridLayout(gpbDLFiles);
    group->addWidget(lblFN_File, 0, 0);
    group->addWidget(txtFilePath, 0, 1);
    group->addWidget(Button7, 0, 2);
    group->addWidget(btnDLFile, 1, 2);
    group->addWidget(lblProgressInfo_F, 2, 0);
    group->addWidget(Label1, 2, 1);
    group->addWidget(Label2, 2, 2);
    group->addWidget(ProgressBar2, 3, 0, 1, 3);
    group->addWidget(lblSpace_File, 4, 0, 1, 3);
    auto* layout = new QGridLayout(this);
    layout->addWidget(gpbDLFiles, 0, 0, 1, 2);
    layout->addWidget(itemList, 1, 0, 5, 1);
    layout->addWidget(btnGetAllImage, 1, 1);
    layout->addWidget(btnPrintImage, 2, 1);
    layout->addWidget(btnDelCurImage, 3, 1);
    layout->addWidget(btnDelAllImage, 4, 1);

    ConnectGuarded(
        Button7, this,
        [this] { chooseFile(QStringLiteral("*.bmp *.jpg *.jpeg *.gif *.png *.pcx"), kCpclNames); },
        "Button7");
    // Download and cancel share the button: a double click would start and stop.
    IgnoreDoubleClicks(btnDLFile);
    connect(btnDLFile, &QPushButton::clicked, this, [this] {
        // A guarded call that fails must also end the download, or port_ would stay set and the
        // next press would count as a cancel.
        if (!RunGuarded([this] { btnDLFileClick(); }, "btnDLFile"))
            finishDownload();
    });
    ConnectGuarded(
        btnGetAllImage, this, [this] { btnGetAllImageClick(); }, "btnGetAllImage");
    ConnectGuarded(
        btnPrintImage, this, [this] { btnPrintImageClick(); }, "btnPrintImage");
    ConnectGuarded(
        btnDelCurImage, this, [this] { btnDelCurImageClick(); }, "btnDelCurImage");
    ConnectGuarded(
        btnDelAllImage, this, [this] { btnDelAllImageClick(); }, "btnDelAllImage");
    connect(timSend, &QTimer::timeout, this, [this] {
        if (!RunGuarded([this] { timSendTimer(); }, "timSend"))
            finishDownload();
    });
}

TForm29::~TForm29() = default;

// The mode has to be read before the space, because readSpace() picks its requests by mode_. When
// the port does not open, mode_ keeps its earlier value; on a first showing that is empty, and
// modeKnown() then refuses the actions.
void TForm29::FormShow() {
    itemList->setHeaderLabels({LangText("FormDLFile_lvImagesItem1")});
    ApplyFormFont(this);
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    CmdClearInput();
    readMode();
    readSpace();
}

void TForm29::readMode() {
    std::uint8_t commandSet = 0;
    if (CmdGetKeyByte(1, 312, commandSet) < 1)
        commandSet = 0; // no answer: the printer runs CPCL
    static const char* const kModes[] = {"cpcl", "esc", "tspl"};
    // The byte is an index into the table: 1 gives "esc", while 3 or more gives an empty mode.
    // Both "tspl" and the empty mode are turned away by modeKnown().
    mode_ = commandSet < std::size(kModes) ? QString::fromLatin1(kModes[commandSet]) : QString();
}

bool TForm29::modeKnown() const {
    if (isEsc() || isCpcl())
        return true;
    ShowErrorBox(LangText("FormDLFile_ErrCommandSet"));
    return false;
}

// Needs an open port with mode_ already read. The second figure is requested only when the first
// could be parsed, so answered describes the last request made. In any other mode nothing is asked
// and the display stays as it is.
void TForm29::readSpace() {
    std::optional<qint64> free;
    std::optional<qint64> used;
    bool answered = false;
    if (isEsc()) {
        free = escCapacity(EscNvGraphics::kRemainingCapacityRequest, answered);
        if (free) {
            if (const auto total = escCapacity(EscNvGraphics::kTotalCapacityRequest, answered))
                used = *total - *free;
        }
    } else if (isCpcl()) {
        used = getValNumber("\"used_capacity\"", answered);
        if (used)
            free = getValNumber("\"free_capacity\"", answered);
    } else {
        return;
    }
    showSpace(free, used, answered);
}

void TForm29::listStored() {
    // The answer is fetched and parsed before the list is cleared, so the old entries stay in view
    // while the printer is being asked.
    const std::vector<QByteArray> names = [this] {
        if (isEsc())
            return ParseEscKeyCodeList(askBytes(kNvKeyListRequest));
        QString text;
        CmdSendLineReadText(CpclFiles::kDirectoryLine, kAnswerWaitMs, text);
        return ParseCpclDirectory(text.toLatin1());
    }();
    itemList->clear();
    for (const QByteArray& name : names) {
        auto* item = new QTreeWidgetItem(itemList, {QString::fromLatin1(name)});
        // The raw bytes are kept beside the displayed text, and later commands and comparisons use
        // these bytes, not the label.
        item->setData(0, Qt::UserRole, name);
    }
}

// Returns false without a message when no entry is selected. ESC key codes pass unchecked; a CPCL
// name must first satisfy CheckListedName().
bool TForm29::selectedName(QByteArray& name) const {
    const QTreeWidgetItem* item = itemList->currentItem();
    if (!item)
        return false;
    name = item->data(0, Qt::UserRole).toByteArray();
    if (isEsc())
        return true;
    const QString refused = CheckListedName(name, kCpclNames);
    if (!refused.isEmpty())
        ShowErrorBox(refused);
    return refused.isEmpty();
}

// Appends to names and stops at the first refused entry, which is itself already in the vector, so
// the contents are usable only when the result is true.
bool TForm29::listedNames(std::vector<QByteArray>& names) const {
    for (int i = 0; i < itemList->topLevelItemCount(); ++i) {
        names.push_back(itemList->topLevelItem(i)->data(0, Qt::UserRole).toByteArray());
        const QString refused = isEsc() ? QString() : CheckListedName(names.back(), kCpclNames);
        if (!refused.isEmpty()) {
            ShowErrorBox(refused);
            return false;
        }
    }
    return true;
}

// Compares bytes exactly, case included. For a CPCL download this matches against the upper-case
// name that startDownload() prepared.
bool TForm29::isListed(const QByteArray& name) const {
    for (int i = 0; i < itemList->topLevelItemCount(); ++i)
        if (itemList->topLevelItem(i)->data(0, Qt::UserRole).toByteArray() == name)
            return true;
    return false;
}

void TForm29::btnGetAllImageClick() {
    if (!modeKnown())
        return;
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    CmdClearInput();
    listStored();
}

void TForm29::btnPrintImageClick() {
    QByteArray name;
    if (!modeKnown() || !selectedName(name))
        return;
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    if (isEsc()) {
        for (const BArr& part : EscNvGraphics::Print(name))
            port.write(part);
    } else {
        port.write(CpclFiles::Print(name));
    }
}

void TForm29::btnDelCurImageClick() {
    QByteArray name;
    if (!modeKnown() || !selectedName(name))
        return;
    QTreeWidgetItem* item = itemList->currentItem();
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    CmdClearInput();
    port.write(isEsc() ? EscNvGraphics::DeleteOne(name) : CpclFiles::Delete(name));
    readSpace();
    // Deleting a tree item also takes it out of its tree, so the row disappears without another
    // listing request.
    delete item;
}

void TForm29::btnDelAllImageClick() {
    std::vector<QByteArray> names;
    // CPCL deletes file by file, so all listed names are checked before the port opens and one
    // refused name means nothing is deleted. ESC has a command sequence for the whole store and
    // needs no names.
    if (!modeKnown() || (isCpcl() && !listedNames(names)))
        return;
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    CmdClearInput();
    if (isEsc()) {
        for (const BArr& part : EscNvGraphics::DeleteAll())
            port.write(part);
    } else {
        for (const QByteArray& name : names)
            port.write(CpclFiles::Delete(name));
    }
    readSpace();
    itemList->clear();
}

void TForm29::btnDLFileClick() {
    if (port_) { // a raster on its way: the press cancels it
        finishDownload();
        return;
    }
    if (txtFilePath->text().isEmpty() || !modeKnown())
        return;
    btnDLFile->setText(DownloadTexts.msgCC);
    startDownload();
    // With no active timer nothing is left to send: either a step failed or a PCX has already been
    // stored. Calling finishDownload() again after reportStored() does no harm.
    if (!port_ || !timSend->isActive())
        finishDownload();
}

void TForm29::startDownload() {
    const QString chosen = txtFilePath->text();
    if (!QFileInfo(chosen).isFile()) {
        ShowErrorBox(gErr_FileNotExist);
        return;
    }
    // Setting port_ marks the download as running. The early returns below leave it set, and
    // btnDLFileClick() clears it when it finds the timer idle.
    port_.emplace(PortSession::kOperation);
    if (!port_->open())
        return;
    CmdClearInput();
    // The case change is made on decoded text, because changing single bytes could damage a
    // multi-byte ANSI character.
    DownloadState.PrinterFileName = QByteArray::fromStdString(
        AnsiFromText(TextFromAnsi(DownloadState.PrinterFileName.toStdString()).toUpper()));
    const QString file = fileToSend(chosen);
    if (file.isEmpty() || !spaceFor(file))
        return;
    if (isEsc())
        startRasterSend(file);
    else
        storePcx(file);
}

// A PCX for a CPCL printer skips conversion. Other pictures become a monochrome bitmap first,
// which an ESC printer takes directly and which is converted once more to PCX for CPCL.
QString TForm29::fileToSend(const QString& chosen) {
    const bool pcx = QFileInfo(chosen).fileName().contains(QLatin1String(".pcx"), Qt::CaseInsensitive);
    const QString bitmap = gConvertedBmpPath;
    if (pcx) {
        if (isCpcl()) // sent as it is
            return OpenDownloadFile(chosen, kMaxStoredFileBytes) ? chosen : QString();
        return PcxToBmp(chosen, bitmap) ? bitmap : QString();
    }
    if (!ConvertImageToMonoBmp(chosen, bitmap, 1.0f) || !CheckImageWidth(bitmap, kMaxImageWidth))
        return {};
    if (isEsc())
        return bitmap;
    const QString converted = gConvertedPcxPath;
    return BmpToPcx(bitmap, converted) ? converted : QString();
}

// Uses the last known free figure and refuses when there is none, rather than risk an overfull
// store. A file exactly as large as the free space passes: 5000 bytes fit into 5000.
bool TForm29::spaceFor(const QString& file) {
    if (!freeSpace_) {
        ShowErrorBox(LangText("FormDLFile_ErrSpaceUnknown"));
        return false;
    }
    if (QFileInfo(file).size() <= *freeSpace_)
        return true;
    ShowWarningBox(LangText("mNoSP"));
    return false;
}

// Each early return leaves timSend stopped, which tells btnDLFileClick() that the download is
// over. The header has to go out before the raster bytes, so the timer starts only once the header
// was written.
void TForm29::startRasterSend(const QString& bitmap) {
    const std::optional<MonoImage> image = ReadBmp1(bitmap);
    if (!image) {
        ShowErrorBox(gE_IC);
        return;
    }
    // The key list is asked for afresh, not taken from itemList, which may be empty or out of
    // date.
    const QString keyCode = GetNextFreeNvKey(EscKeyCodeBytes(askBytes(kNvKeyListRequest)));
    if (keyCode.isEmpty()) {
        ShowErrorBox(LangText("FormDLFile_ErrNoKeyCode"));
        return;
    }
    storedName_ = keyCode.toLatin1();
    if (const int written = port_->write(EscNvGraphics::DefineHeader(*image, storedName_)); written != 0) {
        ShowPortFailure(PortStep::Send, written);
        return;
    }
    BeginPieceSend(RasterBytes(*image), progress());
    timSend->start();
}

void TForm29::timSendTimer() {
    // The timer is stopped at once so that it acts as a single shot; one SendPieces() call carries
    // the whole raster.
    timSend->stop();
    // The failed write's code is kept: closing the port after it must not
    // decide what the box says.
    int failed = 0;
    if (!SendPieces(
            [this, &failed](const std::uint8_t* bytes, std::int32_t length) {
                failed = port_->write(bytes, length);
                return failed;
            },
            progress())) {
        finishDownload();
        ShowPortFailure(PortStep::Send, failed);
        return;
    }
    SleepMs(kStoreSettleMs);
    listStored();
    readSpace();
    reportStored(isListed(storedName_));
}

void TForm29::storePcx(const QString& pcx) {
    bool read = false;
    DownloadState.FileData = ReadFileBytes(pcx, &read);
    storedName_ = DownloadState.PrinterFileName;
    const BArr header =
        CpclFiles::StoreHeader(storedName_, static_cast<qint64>(DownloadState.FileData.size()));
    // The array's final element is left out, so the terminating zero of a string constant would
    // not reach the printer.
    const BArr end(CpclFiles::kStoreEnd, CpclFiles::kStoreEnd + sizeof CpclFiles::kStoreEnd - 1);
    if (!read) {
        ShowErrorBox(FileUnreadableText(pcx));
        return;
    }
    // The order matters: the header is built with the byte count of the data that directly
    // follows, and the end sequence closes the store.
    for (const BArr* piece : std::initializer_list<const BArr*>{&header, &DownloadState.FileData, &end}) {
        if (const int written = port_->write(*piece); written != 0) {
            ShowPortFailure(PortStep::Send, written);
            return;
        }
    }
    SleepMs(kPcxAnswerWaitMs);
    std::uint8_t answer[kPcxAnswerSize];
    std::int32_t count = 0;
    // Taking these bytes out of the input keeps them from being read as the start of the directory
    // answer.
    port_->read(answer, kPcxAnswerSize, count); // the printer's word on the store is not needed
    listStored();
    readSpace();
    reportStored(isListed(storedName_));
}

// A store that the re-read listing does not show has failed, whatever was written.
void TForm29::reportStored(bool listed) {
    // The port is released before the box opens, so it is not held while the message waits for the
    // user.
    finishDownload();
    if (listed)
        ShowInfoBox(gDownloadSuccess);
    else
        ShowErrorBox(DownloadTexts.FormGDL_ErrIO);
}

// Can be called in any state, also twice in a row. Resetting port_ closes the session and makes
// the next press of the button start a download.
void TForm29::finishDownload() {
    timSend->stop();
    port_.reset();
    progress().setVisible(false);
    btnDLFile->setText(DownloadTexts.msgDL);
}

// Closing the window during a download ends it first, so neither the timer nor the port session
// stays active behind a hidden dialog.
void TForm29::done(int result) {
    finishDownload();
    QDialog::done(result);
}
