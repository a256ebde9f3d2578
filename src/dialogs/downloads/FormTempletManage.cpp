/*
 * Shows the files in one memory of a TSPL printer, and runs or deletes them, by writing commands
 * to the port and parsing the bytes that come back. Apart from Close, the buttons and the memory
 * choice work through runOperation, which disables the controls for the duration. openPort and
 * writeCommand show their own error box, so a caller that gets false just returns. After a
 * download or a delete the list is read from the printer again instead of being edited in place.
 */
#include "FormTempletManage.h"

#include "DialogControls.h"
#include "DialogFactory.h"
#include "DownloadMessages.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PrinterFileNames.h"
#include "PrinterLibTspl.h"
#include "PrinterListings.h"
#include "SettingsFiles.h"
#include "StoredFileCommands.h"
#include "Waits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// RefreshTemplet waits this long after each of its two requests before it reads the reply.
constexpr int kAnswerWaitMs = 300;
// Both the size of the listing buffer and the limit given to the read, so the two cannot drift
// apart.
constexpr int kListingCapacity = 1024;
constexpr std::uint8_t kListingEnd = 13;
constexpr int kSpaceReplySize = 16;
constexpr int kSpaceReadTries = 2;
constexpr int kSpaceReadPauseMs = 100;

} // namespace

T_frmTempletManage::T_frmTempletManage(QWidget* parent) : QDialog(parent) {
    setObjectName("T_frmTempletManage");
    lblTempletList = MakeNamed<QLabel>(this, "lblTempletList");
    lblSpaceInfo = MakeNamed<QLabel>(this, "lblSpaceInfo");
    lstImagesList = MakeNamed<QListWidget>(this, "lstImagesList");
    lstImagesList->setFixedWidth(192);
    btnDownload = MakeNamed<QPushButton>(this, "btnDownload");
    btnPrint = MakeNamed<QPushButton>(this, "btnPrint");
    btnDelCurrent = MakeNamed<QPushButton>(this, "btnDelCurrent");
    btnDelPosiAll = MakeNamed<QPushButton>(this, "btnDelPosiAll");
    btnRefresh = MakeNamed<QPushButton>(this, "btnRefresh");
    btnClose = MakeNamed<QPushButton>(this, "btnClose");
    lblTempletSavePosition = MakeNamed<QLabel>(this, "lblTempletSavePosition");
    cmbTempletSavePosition = MakeNamed<QComboBox>(this, "cmbTempletSavePosition");
    btnDelAll = MakeNamed<QPushButton>(this, "btnDelAll");

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblTempletList, 0, 0);
    layout->addWidget(lblTempletSavePosition, 0, 1);
    layout->addWidget(cmbTempletSavePosition, 1, 1);
    int row = 2;
    // The seven buttons take rows 2 to 8 and leave row at 9. The list then starts at row 1 and
    // spans 8 rows, ending beside the last button, and the space text gets row 9.
    for (QPushButton* button :
         {btnDownload, btnPrint, btnDelCurrent, btnDelPosiAll, btnDelAll, btnRefresh, btnClose})
        layout->addWidget(button, row++, 1);
    // The list runs beside the choice and the buttons; the free space goes under both.
    layout->addWidget(lstImagesList, 1, 0, row - 1, 1);
    layout->addWidget(lblSpaceInfo, row, 0, 1, 2);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    connect(btnRefresh, &QPushButton::clicked, this,
            [this] { runOperation("btnRefresh", [this] { RefreshTemplet(); }); });
    connect(cmbTempletSavePosition, &QComboBox::currentIndexChanged, this,
            [this] { runOperation("cmbTempletSavePosition", [this] { RefreshTemplet(); }); });
    // These five share MouseClick, which tells them apart by pointer. The lambda copies the
    // pointer, as the loop variable is gone by the time of a click.
    for (QPushButton* button : {btnDownload, btnPrint, btnDelCurrent, btnDelPosiAll, btnDelAll}) {
        IgnoreDoubleClicks(button);
        connect(button, &QPushButton::clicked, this,
                [this, button] { runOperation("MouseClick", [this, button] { MouseClick(button); }); });
    }
}

void T_frmTempletManage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Texts, font and the first listing belong to an opening; other show events stop here.
    if (!opening_.opens(event))
        return;
    InitLanguage();
    ApplyFormFont(this);
    // Has to come after InitLanguage, because the listing reads the memory choice and the space
    // template that are set there.
    runOperation("FormShow", [this] { RefreshTemplet(); });
}

void T_frmTempletManage::InitLanguage() {
    setWindowTitle(LangText("FormTempletManage_Caption"));
    lblTempletList->setText(LangText("FormTempletManage_lblTempletList"));
    lblTempletSavePosition->setText(LangText("FormTempletManage_lblTempletSavePosition"));
    {
        // Index 0 is the flash memory, named by the "_Item2" text.
        const QSignalBlocker quiet(cmbTempletSavePosition);
        // Adding the first item to an empty box moves its index from -1 to 0. Unblocked, that
        // signal would start a listing of its own before the one showEvent runs.
        cmbTempletSavePosition->clear();
        cmbTempletSavePosition->addItem(LangText("FormTempletManage_cmbTempletSavePosition_Item2"));
        cmbTempletSavePosition->addItem(LangText("FormTempletManage_cmbTempletSavePosition_Item1"));
        cmbTempletSavePosition->setCurrentIndex(0);
    }
    btnDownload->setText(LangText("FormTempletManage_btnDownload"));
    btnPrint->setText(LangText("FormTempletManage_btnPrint"));
    btnDelCurrent->setText(LangText("FormTempletManage_btnDelCurrent"));
    btnDelPosiAll->setText(LangText("FormTempletManage_btnDelPosiAll"));
    btnDelAll->setText(LangText("FormTempletManage_btnDelAll"));
    btnRefresh->setText(LangText("FormTempletManage_btnRefresh"));
    btnClose->setText(gClose);
    spaceTemplate_ = LangText("FormTempletManage_lblSpaceInfo");
    // The unfilled template stands in the label until RefreshTemplet has figures to put into it.
    lblSpaceInfo->setText(spaceTemplate_);
    delCurrentTip_ = LangText("FormTempletManage_DelCurrentTip");
    delAllTip_ = LangText("FormTempletManage_DelAllTip");
}

void T_frmTempletManage::runOperation(const char* place, const std::function<void()>& operation) {
    {
        // The inner block ends the busy scope before the delete-all buttons are set below, so that
        // its end does not undo their state.
        const BusyScope busy(this, {lstImagesList, btnDownload, btnPrint, btnDelCurrent, btnDelPosiAll,
                                    btnDelAll, btnRefresh, btnClose, cmbTempletSavePosition});
        RunGuarded(operation, place);
    }
    // Counts what the list shows now. A refresh that fails before clearing the list keeps the old
    // entries, and these two buttons stay enabled with them.
    const bool listed = lstImagesList->count() > 0;
    btnDelPosiAll->setEnabled(listed);
    btnDelAll->setEnabled(listed);
}

bool T_frmTempletManage::flashSelected() const {
    // Any index other than 1 counts as flash, even the -1 of an empty box.
    return cmbTempletSavePosition->currentIndex() != 1;
}

bool T_frmTempletManage::openPort() {
    if (port_.ensureOpen())
        return true;
    ShowPortFailure(PortStep::Open, port_.openResult());
    return false;
}

bool T_frmTempletManage::writeCommand(const BArr& command) {
    // 0 is the one result taken as success; any other code goes into the error box.
    const int result = port_.write(command);
    if (result == 0)
        return true;
    ShowPortFailure(PortStep::Send, result);
    return false;
}

// Asks for the listing and then for the space figures, reading each reply before the next request
// goes out so that the two do not mix on the port. If the port or the first request fails, the old
// list stays; if the second fails, the new list stands beside the old space text.
void T_frmTempletManage::RefreshTemplet() {
    const TsplFiles::Memory memory = flashSelected() ? TsplFiles::Memory::Flash : TsplFiles::Memory::Default;
    if (!openPort() || !writeCommand(TsplFiles::ListRequest(memory)))
        return;
    SleepMs(kAnswerWaitMs);
    BArr listing(kListingCapacity, 0);
    std::int32_t count = 0;
    gLastSdkResult = TsplReadDataEOF(listing.data(), 0, kListingCapacity, 0, kListingEnd, count);
    // Cleared only once the request has been written and the read has returned.
    lstImagesList->clear();
    for (const QByteArray& name : ParseTsplFileListing(listing, count)) {
        auto* item = new QListWidgetItem(QString::fromLatin1(name), lstImagesList);
        // The raw bytes travel with the entry, so selectedName can give a command the name as the
        // printer listed it, without converting the shown text back.
        item->setData(Qt::UserRole, name);
    }
    if (!writeCommand(TsplFiles::kSpaceRequest))
        return;
    SleepMs(kAnswerWaitMs);
    BArr space(kSpaceReplySize, 0);
    gLastSdkResult =
        TsplReadDataRetry(space.data(), kSpaceReplySize, count, kSpaceReadTries, kSpaceReadPauseMs);
    // count now holds the length of the space reply. The last argument is true when the flash
    // entry is chosen.
    const auto record = ParseTsplSpaceReply(space, count, cmbTempletSavePosition->currentIndex() == 0);
    if (record && record->usable()) {
        lblSpaceInfo->setText(TsplSpaceText(spaceTemplate_, *record));
        return;
    }
    // Reached when no record could be parsed or its figures are not usable. The flag passed on
    // tells a reply that made no sense from no reply at all.
    lblSpaceInfo->setText(LangText("FormTempletManage_SpaceUnknown"));
    ShowSpaceUnread(count > 0);
}

bool T_frmTempletManage::selectedName(QByteArray& name) const {
    const QListWidgetItem* item = lstImagesList->currentItem();
    // Returns false without a message here, as MouseClick has already warned about a missing
    // selection.
    if (!item)
        return false;
    name = item->data(Qt::UserRole).toByteArray();
    const QString refused = CheckListedName(name, kTsplNames);
    if (!refused.isEmpty())
        ShowErrorBox(refused);
    return refused.isEmpty();
}

void T_frmTempletManage::MouseClick(QPushButton* sender) {
    const TsplFiles::Memory memory = flashSelected() ? TsplFiles::Memory::Flash : TsplFiles::Memory::Default;
    // Printing and deleting one entry need an entry.
    if ((sender == btnDelCurrent || sender == btnPrint) && !lstImagesList->currentItem()) {
        ShowWarningBox(LangText("msgsi"));
        return;
    }
    if (!openPort())
        return;
    // Stays empty after a download or a declined question, and an empty command is not written.
    BArr command;
    QByteArray name;
    if (sender == btnDownload) {
        DialogFactory::ShowOptions options;
        // The download window learns the chosen memory through this property, true for index 1.
        options.prepare = [this](QDialog& window) {
            window.setProperty("ToDram", cmbTempletSavePosition->currentIndex() == 1);
        };
        // Modal, so the refresh at the end runs after the window has closed and can list what it
        // sent.
        DialogFactory::instance().showModal(QStringLiteral("T_frmDownloadFile_TSPL"), options);
    } else if (sender == btnPrint) {
        if (!selectedName(name))
            return;
        command = TsplFiles::Run(name);
    } else if (sender == btnDelCurrent) {
        // A name that cannot be deleted alone is refused before the question.
        if (!selectedName(name))
            return;
        if (AskOkCancel(delCurrentTip_))
            command = TsplFiles::Kill(memory, name);
    } else if (AskOkCancel(delAllTip_)) {
        // Both delete-all buttons arrive here after the same question; the sender decides between
        // everything and the chosen memory.
        command = sender == btnDelAll ? TsplFiles::KillEverything() : TsplFiles::KillAll(memory);
    }
    if (!command.empty() && !writeCommand(command))
        return;
    // Printing leaves the files as they are, so the list is kept. The other buttons refresh even
    // after a declined question, but not after a failed write.
    if (sender != btnPrint)
        RefreshTemplet();
}

void T_frmTempletManage::done(int result) {
    // Closing the window also ends up here, so the port does not stay open behind a hidden dialog.
    port_.close();
    QDialog::done(result);
}

T_frmImagesManageTSPL::T_frmImagesManageTSPL(QWidget* parent) : T_frmTempletManage(parent) {
    setObjectName("T_frmImagesManageTSPL");
}
