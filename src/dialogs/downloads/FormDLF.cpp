/*
 * Runs the font manager window: it lists and deletes stored fonts, shows the free space and
 * downloads a font file. List, space and delete work directly on a port opened for the click. A
 * download is prepared on the window thread, then handed as one shared FontTransfer to a sender
 * and a progress thread, whose queued signals bring results back. Flags for a running download, a
 * pending start and a pending close, with the count of running workers, decide what each click or
 * finished thread leads to. DownloadState carries the chosen printer file name and the last free
 * space between the steps.
 */
#include "FormDLF.h"

#include "AnsiText.h"
#include "CmdText.h"
#include "DialogControls.h"
#include "DownloadFiles.h"
#include "DownloadMessages.h"
#include "FileDialogs.h"
#include "FileHelpers.h"
#include "FontList.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "SettingsFiles.h"
#include "SumPack.h"
#include "TextHelpers.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

constexpr int kDefaultPackSize = 1024;
constexpr int kLongNameMax = 30; // the file names of the network family

} // namespace

TfrmDLF::TfrmDLF(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmDLF"));
    lblFontID = MakeNamed<QLabel>(this, "lblFontID");
    cmbFontID = MakeNamed<QComboBox>(this, "cmbFontID");
    // The user cannot change the memory; the code selects it when the window opens.
    cmbFontID->setEnabled(false);
    lblSelectFont = MakeNamed<QLabel>(this, "lblSelectFont");
    txtFilePath_F = MakeNamed<QLineEdit>(this, "txtFilePath_F");
    txtFilePath_F->setReadOnly(true);
    Button2 = MakeNamed<QPushButton>(this, "Button2");
    Button2->setText(QStringLiteral("..."));
    btnDLFont = MakeNamed<QPushButton>(this, "btnDLFont");
    proDLFont = MakeNamed<QProgressBar>(this, "proDLFont");
    lblProgressInfo_F = MakeNamed<QLabel>(this, "lblProgressInfo_F");
    Label1 = MakeNamed<QLabel>(this, "Label1");
    Label2 = MakeNamed<QLabel>(this, "Label2");
    lblSpace_Font = MakeNamed<QLabel>(this, "lblSpace_Font");
    for (QWidget* hidden :
         {static_cast<QWidget*>(proDLFont), static_cast<QWidget*>(lblProgressInfo_F),
          static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(lblSpace_Font)})
        hidden->setVisible(false);
    lvFonts = MakeNamed<QTreeWidget>(this, "lvFonts");
    lvFonts->setColumnCount(2);
    lvFonts->setRootIsDecorated(false);
    lvFonts->setSelectionMode(QAbstractItemView::SingleSelection);
    btnReadFont = MakeNamed<QPushButton>(this, "btnReadFont");
    btnDeleteCurFont = MakeNamed<QPushButton>(this, "btnDeleteCurFont");
    btnDeleteAllFont = MakeNamed<QPushButton>(this, "btnDeleteAllFont");
    StatusBarA = MakeNamed<QStatusBar>(this, "StatusBarA");
    // Must come before buildLayout, which places the test print controls and would otherwise be
    // given null pointers.
    buildTestPrint();
    buildLayout();

    // One handler serves the three buttons and tells them apart by the pointer captured here.
    for (QPushButton* button : {btnReadFont, btnDeleteCurFont, btnDeleteAllFont})
        ConnectGuarded(
            button, this, [this, button] { listButtonClick(button); }, "btnReadFontClick");
    ConnectGuarded(
        Button2, this, [this] { Button2Click(); }, "Button2Click");
    ConnectGuarded(
        btnDLFont, this, [this] { btnDLFontClick(); }, "btnDLFontClick");
}

TfrmDLF::~TfrmDLF() {
    // Normally both workers have ended before the window can close; should
    // it go anyway, they are stopped first. They never wait on the window.
    if (transfer_)
        transfer_->cancel();
    // Destroying a QThread that still runs ends the program, so both are waited for before the
    // members go.
    for (QThread* worker : {static_cast<QThread*>(sender_.get()), static_cast<QThread*>(progress_.get())})
        if (worker)
            worker->wait();
}

// The grid has three columns. The progress bar, its texts and the space line start hidden and take
// no room until they are shown.
void TfrmDLF::buildLayout() {
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblFontID, 0, 0);
    grid->addWidget(cmbFontID, 0, 1, 1, 2);
    grid->addWidget(lblSelectFont, 1, 0);
    grid->addWidget(txtFilePath_F, 1, 1);
    grid->addWidget(Button2, 1, 2);
    grid->addWidget(btnDLFont, 2, 2);
    grid->addWidget(proDLFont, 3, 0, 1, 3);
    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(lblProgressInfo_F);
    progressRow->addWidget(Label1);
    progressRow->addWidget(Label2);
    progressRow->addStretch();
    grid->addLayout(progressRow, 4, 0, 1, 3);
    grid->addWidget(lblSpace_Font, 5, 0, 1, 3);
    grid->addWidget(lvFonts, 6, 0, 1, 3);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(btnReadFont);
    listButtons->addWidget(btnDeleteCurFont);
    listButtons->addWidget(btnDeleteAllFont);
    grid->addLayout(listButtons, 7, 0, 1, 3);
    auto* sizes = new QGridLayout;
    sizes->addWidget(lblPrintableWidth, 0, 0);
    sizes->addWidget(txtPrintableWidth, 0, 1);
    sizes->addWidget(lblMultiple1, 0, 2);
    sizes->addWidget(lblPrintableHeight, 1, 0);
    sizes->addWidget(txtPrintableHeigh, 1, 1);
    sizes->addWidget(Label3, 1, 2);
    grid->addWidget(lblTestTextF, 8, 0, 1, 3);
    grid->addWidget(rtTestText, 9, 0, 1, 3);
    grid->addLayout(sizes, 10, 0, 1, 2);
    grid->addWidget(gpbLanguage, 11, 0, 1, 2);
    grid->addWidget(btnTestFont, 11, 2);
    grid->addWidget(StatusBarA, 12, 0, 1, 3);
}

void TfrmDLF::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    // The texts come first: they fill the memory box, whose second item is selected below and
    // whose item texts label the font rows.
    loadTexts();
    ApplyFormFont(this);
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    StatusBarA->setVisible(false);
    showTestPrint();
    RunGuarded(
        [this] {
            PortSession port(PortSession::kOnceOpened);
            if (!port.open())
                return;
            // Item 1 is flash. If the port does not open the box stays at -1, which ram() also
            // takes as flash.
            cmbFontID->setCurrentIndex(1);
            readSpace();
        },
        "FormShow");
}

void TfrmDLF::loadTexts() {
    LoadDownloadTexts();
    setWindowTitle(LangText("FormDLF_Caption"));
    lblFontID->setText(LangText("FormDLFile_lblCarPosi"));
    // Cleared before filling, so loading the texts again does not double the items.
    cmbFontID->clear();
    cmbFontID->addItems({LangText("FormDLFile_cmbLakeBoart1"), LangText("FormDLFile_cmbLakeBoart2")});
    cmbFontID->setCurrentIndex(-1);
    lblSelectFont->setText(LangText("FormDLF_lblSelectFont"));
    lvFonts->setHeaderLabels({LangText("FormDLF_lvFontsItem0"), LangText("FormDLF_lvFontsItem1")});
    btnDeleteCurFont->setText(LangText("FormDLF_btnDeleteCurFont"));
    btnDeleteAllFont->setText(LangText("FormDLF_btnDeleteAllFont"));
    btnReadFont->setText(LangText("FormDLF_btnReadFont"));
    lblProgressInfo_F->setText(LangText("FormDLF_ProgressInfo"));
    btnDLFont->setText(DownloadTexts.msgDL);
    lblTestTextF->setText(LangText("FormDLF_lblTestTextF"));
    btnTestFont->setText(LangText("FormDLF_btnTestFont"));
    lblPrintableWidth->setText(LangText("FormPrintTextLabel_lblPrintableWidth"));
    lblPrintableHeight->setText(LangText("FormPrintTextLabel_lblPrintableHeight"));
    cbxLanguage->setText(LangText("chkSelectCode"));
    lblInternationalCharacter->setText(LangText("lblCode"));
}

bool TfrmDLF::ram() const {
    return cmbFontID->currentIndex() == 0;
}

// ---- list and space ----

void TfrmDLF::listButtonClick(QPushButton* button) {
    PortSession port(PortSession::kOnceOpened);
    if (!port.open())
        return;
    if (button == btnReadFont) {
        // The list is shown before the space is read, so it appears even when the space answers
        // fail.
        showFontList(ReadFontListAnswer());
        readSpace();
    } else {
        deleteFonts(button == btnDeleteAllFont);
    }
}

void TfrmDLF::readSpace() {
    // Two failures are told apart for the message: false when an answer stayed out, true when one
    // came but was no number.
    const std::optional<FontSpace> space = ReadFontSpace(ram());
    if (!space) {
        showSpaceUnknown();
        ShowSpaceUnread(false);
    } else if (!showSpace(*space)) {
        ShowSpaceUnread(true);
    }
}

// False, with "not known" shown, when a figure is no number: a download is
// refused until the space reads well.
bool TfrmDLF::showSpace(const FontSpace& space) {
    // The used figure is checked but not kept; the label shows both figures as the printer wrote
    // them, while the free one is also stored as a number for the size check of a download.
    const std::optional<std::int32_t> free = ParseCapacity(space.free);
    if (!free || !ParseCapacity(space.used)) {
        showSpaceUnknown();
        return false;
    }
    DownloadState.FreeCapacity = *free;
    lblSpace_Font->setText(SpaceInfoText(space.free, space.used));
    lblSpace_Font->setVisible(true);
    return true;
}

void TfrmDLF::showSpaceUnknown() {
    // -1 marks the space as unknown. It is below any file size, so a comparison with it can never
    // let a file through.
    DownloadState.FreeCapacity = -1;
    lblSpace_Font->setText(SpaceUnknownText());
    lblSpace_Font->setVisible(true);
}

void TfrmDLF::showFontList(const QString& answer) {
    lvFonts->clear();
    for (const FontEntry& entry : ParseFontList(answer)) {
        auto* row = new QTreeWidgetItem(lvFonts);
        // The memory is kept in the row as its display text, and deleteFonts compares that text
        // with item 0 to find the prefix again. The two item texts must therefore differ.
        row->setText(0, cmbFontID->itemText(entry.ram ? 0 : 1));
        row->setText(1, entry.name);
    }
    // Clearing the list also drops the selection, so the code that depends on it runs again.
    lvFontsClick();
}

// A row leaves the list only when the printer confirmed its delete.
void TfrmDLF::deleteFonts(bool all) {
    // The rows are gathered first because deleting an item takes it out of the tree and shifts the
    // indexes of those after it.
    QList<QTreeWidgetItem*> rows;
    if (all) {
        for (int i = 0; i < lvFonts->topLevelItemCount(); ++i)
            rows << lvFonts->topLevelItem(i);
    } else {
        rows = lvFonts->selectedItems();
        if (rows.isEmpty()) {
            ShowWarningBox(LangText("msgSF"));
            return;
        }
    }
    QStringList kept;
    for (QTreeWidgetItem* row : rows) {
        // A row labelled as RAM with the name ARIAL.TTF is deleted as "R_ARIAL.TTF", any other
        // label gives "E_".
        const bool inRam = row->text(0) == cmbFontID->itemText(0);
        if (DeleteFont(FontMemoryPrefix(inRam) + row->text(1)))
            delete row;
        else
            kept << row->text(1);
    }
    lvFontsClick();
    // The space is read even after failed deletes, as others in the same run may have freed some.
    // The error box comes last, when list and space are up to date.
    readSpace();
    if (!kept.isEmpty())
        ShowErrorBox(ReplaceFirst(LangText("FormDLF_ErrDelete"), QStringLiteral("{1}"),
                                  kept.join(QStringLiteral(", "))));
}

// ---- download ----

void TfrmDLF::Button2Click() {
    const QString path = AskOpenFileName(
        this, QString(), QStringLiteral("*.ttf,*.prtf,*.fnt,*.otf (*.ttf *.prtf *.fnt *.otf)"));
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    // The network family has its names checked against a length of 30, the other models against
    // the ASCII rule. A refused name leaves the earlier path and printer name in place.
    const QString refused = IsModelFollowedByComma(gPrinterModel, FtnListDownloadNetFamily)
                                ? CheckFileNameLength(name, kLongNameMax)
                                : CheckAsciiFileName(name);
    if (!refused.isEmpty()) {
        ShowErrorBox(refused);
        return;
    }
    // The printer gets the name without its folder, as ANSI bytes. It is stored together with the
    // path, so the two belong to the same file.
    const std::string ansi = AnsiFromText(name);
    DownloadState.PrinterFileName = QByteArray(ansi.data(), static_cast<qsizetype>(ansi.size()));
    txtFilePath_F->setText(path);
}

void TfrmDLF::btnDLFontClick() {
    // The same button starts and cancels. The window shows the cancelled state at once, though the
    // workers may still be running.
    if (downloading_) {
        // The cancel text: the workers stop at their next turn.
        if (transfer_)
            transfer_->cancel();
        // Without this a start that was waiting for the old workers would still go ahead after
        // being cancelled.
        startPending_ = false;
        showEnd(TransferEnd::Cancelled);
        return;
    }
    if (txtFilePath_F->text().isEmpty()) {
        ShowWarningBox(gErr_ImportNull);
        return;
    }
    // Set before the workers are checked, so a waiting start already shows the cancel text and a
    // second click takes it back.
    downloading_ = true;
    btnDLFont->setText(DownloadTexts.msgCC);
    // The workers of a cancelled transfer may still be winding down: the
    // new one starts when both have ended, never beside them.
    if (workersRunning_ > 0) {
        startPending_ = true;
        return;
    }
    startDownload();
}

void TfrmDLF::startDownload() {
    std::shared_ptr<FontTransfer> transfer;
    RunGuarded([&] { transfer = prepareTransfer(); }, "btnDLFontClick");
    // A null transfer puts the button back to its download text; no worker has been made by then.
    if (transfer)
        startWorkers(std::move(transfer));
    else
        showIdle();
}

// The steps before the workers take over, on the window thread. Null when
// the download does not start (its reason shown, the port closed): the
// window is idle again.
std::shared_ptr<FontTransfer> TfrmDLF::prepareTransfer() {
    // The file is opened before the port, so a file that cannot be used costs no exchange with the
    // printer.
    std::optional<PacketFile> file = OpenDownloadFile(txtFilePath_F->text(), kMaxFontFileBytes);
    if (!file)
        return nullptr;
    // The sender reconnects from its thread and says why it stopped: the
    // window words a failed open itself.
    auto transfer = std::make_shared<FontTransfer>(kPackPort, ram());
    if (!transfer->port.open()) {
        ShowPortFailure(PortStep::Open, transfer->port.openResult());
        return nullptr;
    }
    TDownloadState& state = transfer->state;
    std::uint8_t answer[4] = {};
    const int count = CmdGetValBytes("\"font_pack_length\"", answer, sizeof answer);
    // The count is clamped to 0..4 so that a negative result gives an empty span and a large one
    // cannot reach past the array.
    state.PackSize = PackSizeFromAnswer(std::span(answer, static_cast<std::size_t>(std::clamp(count, 0, 4))),
                                        kSumPackMaxSize, kDefaultPackSize);
    state.PackKB = state.PackSize / 1024;
    // The size is taken before the file is moved into the transfer on the next line.
    state.TotalBytes = static_cast<int>(file->size());
    transfer->file = std::move(*file);
    // The free space is read again: a font stored meanwhile may have taken it.
    const std::optional<FontSpace> space = ReadFontSpace(transfer->ram);
    // showSpace marks the space unknown itself when a figure is bad, so that is done here just for
    // a missing answer.
    if (!space || !showSpace(*space)) {
        if (!space)
            showSpaceUnknown();
        // The port is closed before the box opens, so it is not held while the message waits for
        // the user. The later refusals keep the same order.
        transfer->port.close();
        ShowErrorBox(LangText("FormDLF_ErrCapacity"));
        return nullptr;
    }
    // A file exactly as large as the free space is accepted: 500000 bytes fit into 500000 free.
    if (state.TotalBytes > DownloadState.FreeCapacity) {
        transfer->port.close();
        ShowWarningBox(LangText("mNoSP"));
        return nullptr;
    }
    // The transfer gets its own copy of the name, because the file button stays usable and another
    // choice would change the shared one.
    state.PrinterFileName = DownloadState.PrinterFileName;
    // Sent last, once file size, pack size and space are settled, so none of the earlier refusals
    // leaves the printer with a download begun.
    if (!StartFontDownload(FontMemoryPrefix(transfer->ram).toLatin1() + state.PrinterFileName)) {
        transfer->port.close();
        ShowErrorBox(DownloadTexts.FormGDL_ErrIO);
        return nullptr;
    }
    state.PacksSent = 0;
    state.PackCount = PacketCount(state.TotalBytes, state.PackSize);
    return transfer;
}

void TfrmDLF::startWorkers(std::shared_ptr<FontTransfer> transfer) {
    const TransferProgress start = ByteProgress(0, transfer->state.TotalBytes, false);
    // Kept in the window for the end text, which may be shown when the transfer is already gone.
    fileKB_ = start.fileKB;
    lblProgressInfo_F->setText(LangText("FormDLF_ProgressInfo"));
    // This has an effect only while downloading_ is set, which the click that led here has done.
    showProgress(start.value, start.maximum, start.kbSent);
    Label2->setText(
        ReplaceFirst(DownloadTexts.FormDLF_DLI2, QStringLiteral("{1}"), QString::number(start.fileKB)));
    for (QWidget* shown : {static_cast<QWidget*>(proDLFont), static_cast<QWidget*>(lblProgressInfo_F),
                           static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        shown->setVisible(true);

    // The window and both workers share the transfer, so its file and port live until the last of
    // them lets go.
    transfer_ = std::move(transfer);
    sender_ = std::make_unique<TDLThread>(transfer_);
    progress_ = std::make_unique<TDLInfoThread>(transfer_);
    // The signals come from worker threads; queued connections run the slots on the window thread,
    // where widgets may be touched.
    connect(sender_.get(), &TDLThread::transferFailed, this, &TfrmDLF::transferFailed, Qt::QueuedConnection);
    connect(sender_.get(), &TDLThread::transferDone, this, &TfrmDLF::transferDone, Qt::QueuedConnection);
    connect(progress_.get(), &TDLInfoThread::progressed, this, &TfrmDLF::showProgress, Qt::QueuedConnection);
    for (QThread* worker : {static_cast<QThread*>(sender_.get()), static_cast<QThread*>(progress_.get())})
        connect(worker, &QThread::finished, this, &TfrmDLF::workerFinished, Qt::QueuedConnection);
    // Counted before the threads start, so that even a worker ending at once finds the full count
    // to lower.
    workersRunning_ = 2;
    updatePortControls();
    progress_->start();
    sender_->start();
}

void TfrmDLF::workerFinished() {
    // Called once for each worker; the first call takes the count from 2 to 1 and leaves, the
    // second cleans up.
    if (--workersRunning_ > 0)
        return;
    // Both said they ended: the waits below only see their threads out.
    sender_->wait();
    progress_->wait();
    sender_.reset();
    progress_.reset();
    transfer_.reset();
    updatePortControls();
    // A close goes before a new start. The worker count is 0 by now, so done() passes straight to
    // QDialog.
    if (closePending_) {
        closePending_ = false;
        done(closeResult_);
        return;
    }
    if (startPending_) {
        // Cleared before the start, so the request is used once even if the preparation fails.
        startPending_ = false;
        startDownload();
    }
}

void TfrmDLF::transferFailed(int failure, int portResult) {
    // The window goes idle before the box opens, since the box runs an event loop in which
    // workerFinished may arrive.
    showEnd(TransferEnd::Failed);
    ShowSumPackFailure(static_cast<SumPackTransfer::Failure>(failure), portResult,
                       DownloadTexts.FormGDL_ErrIO);
}

void TfrmDLF::transferDone(const QString& fontList, const QString& usedSpace, const QString& freeSpace) {
    // An empty answer leaves the list as it was.
    if (!fontList.isEmpty())
        showFontList(fontList);
    if (!usedSpace.isEmpty() && !freeSpace.isEmpty())
        showSpace({usedSpace, freeSpace});
    showEnd(TransferEnd::Finished);
    ShowInfoBox(gDownloadSuccess);
}

void TfrmDLF::showProgress(int value, int maximum, int kbSent) {
    // A worker's last report may come after the transfer ended.
    if (!downloading_)
        return;
    // Remembered for the end text, which tells how much went out when a transfer stops early.
    kbSent_ = kbSent;
    proDLFont->setRange(0, maximum);
    proDLFont->setValue(value);
    Label1->setText(QString::number(kbSent));
}

void TfrmDLF::showEnd(TransferEnd end) {
    // Going idle first makes showProgress ignore late reports, so the bar value set next is not
    // overwritten.
    showIdle();
    proDLFont->setValue(end == TransferEnd::Finished ? proDLFont->maximum() : 0);
    // A finished transfer counts the whole file as sent. One cancelled after 120 of 300 KB reports
    // 120, the last figure shown.
    lblProgressInfo_F->setText(
        TransferEndText(end, fileKB_, end == TransferEnd::Finished ? fileKB_ : kbSent_));
    Label1->setVisible(false);
    Label2->setVisible(false);
}

void TfrmDLF::showIdle() {
    downloading_ = false;
    btnDLFont->setText(DownloadTexts.msgDL);
}

// Must run whenever the worker count changes between zero and not zero. The test button also needs
// its own permission, so free workers alone do not enable it.
void TfrmDLF::updatePortControls() {
    const bool free = workersRunning_ == 0;
    for (QPushButton* button : {btnReadFont, btnDeleteCurFont, btnDeleteAllFont})
        button->setEnabled(free);
    btnTestFont->setEnabled(free && testFontAllowed_);
}

// QDialog leads accept, reject and the window's close button through here, so this one check
// covers those ways out.
void TfrmDLF::done(int result) {
    if (workersRunning_ > 0) {
        // Closing cancels the download and waits, the event loop running,
        // until both workers have ended; then the window closes.
        if (transfer_)
            transfer_->cancel();
        // Drops a waiting start, which would otherwise be a new download asked for by a window
        // that is closing.
        startPending_ = false;
        closePending_ = true;
        // The result is kept and passed to done() again by workerFinished. Returning without the
        // base call leaves the window open until then.
        closeResult_ = result;
        setEnabled(false);
        return;
    }
    QDialog::done(result);
}
