// The printer list of the main window and the selection of a printer: the
// step every later request relies on (current-printer globals, descriptor,
// flags, language, port, printer object, device object, buttons).
#include "FormMain_Mobile.h"

#include "CapabilityFlags.h"
#include "CommandsDll.h"
#include "FormHelpers.h"
#include "FormNetFinder.h"
#include "FormPrinterManage.h"
#include "FtnDescriptors.h"
#include "Global.h"
#include "OptionTables.h"
#include "PrinterLanguage.h"
#include "PrinterLib.h"
#include "PrinterListFile.h"
#include "PrinterMapName.h"
#include "SettingsFiles.h"
#include "StartUp.h"
#include "TextHelpers.h"
#include "UsbIdentify.h"
#include "ZorvVar.h"

#include <QTreeWidget>

#include <algorithm>

namespace {

const QString kCurrentPrinterIni = QStringLiteral("CurrentPrinter.ini");

const TOemClass& currentEdition() {
    static const TOemClass plain;
    return gZorvVar && gZorvVar->Oem ? *gZorvVar->Oem : plain;
}

// The row, or for a hidden (damaged) one the next shown row, else the one before.
QTreeWidgetItem* nearestShownRow(const QTreeWidget* list, int row) {
    if (row < 0 || row >= list->topLevelItemCount())
        return nullptr;
    for (int next = row; next < list->topLevelItemCount(); ++next)
        if (!list->topLevelItem(next)->isHidden())
            return list->topLevelItem(next);
    for (int before = row - 1; before >= 0; --before)
        if (!list->topLevelItem(before)->isHidden())
            return list->topLevelItem(before);
    return nullptr;
}

QString subItem(const QTreeWidget* list, int column) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text(column);
}

// The row as the list shows it: the entry a change looks for in the file.
ChosenPrinterEntry chosenEntry(const QTreeWidget* list, int row) {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    if (!item)
        return {};
    return {{item->text(0), item->text(1), item->text(2), item->text(3)}, row};
}

} // namespace

int T_frmMain_Mobile::CurrentRow() const {
    const auto items = lvPrinterList->selectedItems();
    return items.isEmpty() ? -1 : lvPrinterList->indexOfTopLevelItem(items.first());
}

void T_frmMain_Mobile::SelectRow(int row) {
    QTreeWidgetItem* item = nearestShownRow(lvPrinterList, row);
    if (!item) {
        lvPrinterList->clearSelection();
        return;
    }
    lvPrinterList->setCurrentItem(item);
    item->setSelected(true);
}

void T_frmMain_Mobile::GetSelectedPortKind(QString& text) const {
    text = subItem(lvPrinterList, 1);
}

void T_frmMain_Mobile::GetSelectedPortSetting(QString& text) const {
    text = subItem(lvPrinterList, 2);
}

void T_frmMain_Mobile::GetSelectedNotes(QString& text) const {
    text = subItem(lvPrinterList, 3);
}

void T_frmMain_Mobile::LoadPrinterList() {
    CurrentPrinterIniPath = gFilesDir + kCurrentPrinterIni;
    QString error;
    if (!CreateEmptyFile(CurrentPrinterIniPath, &error))
        ShowErrorBox(error);

    const QString path = PrinterListPath();
    PrinterListContents contents = ReadPrinterList(path);
    if (contents.rows.empty() && !gPrinterNameList.isEmpty()) {
        const PrinterListEntry first{
            gPrinterNameList.first(), QStringLiteral("USB"), QStringLiteral("USB"), {}};
        // A list that exists but cannot be read is the user's: it is
        // reported, never replaced by the default entry.
        if (!contents.readError.isEmpty())
            ShowErrorBox(contents.readError);
        else if (const PrinterListChange started = StartPrinterList(path, FormatPrinterListLine(first));
                 !started.done())
            ShowErrorBox(started.error);
        else
            contents = ReadPrinterList(path);
        if (contents.rows.empty()) // the file could not be written or read: show the entry all the same
            contents.rows.push_back(first);
    }
    if (!contents.damaged.empty())
        ShowErrorBox(DamagedLinesReport(contents.damaged, LangText("FormMain_Mobile_MSGDamagedLines"),
                                        LangText("FormMain_Mobile_MSGDamagedLine")));

    for (const PrinterListEntry& entry : contents.rows)
        lvPrinterList->addTopLevelItem(
            new QTreeWidgetItem(QStringList{entry.Name, entry.PortKind, entry.PortSetting, entry.Notes}));
    // A damaged line was reported above; it keeps its row, hidden, so that
    // the rows stay numbered as the file's lines, but it is no printer to choose.
    for (const DamagedListLine& damaged : contents.damaged)
        if (QTreeWidgetItem* item = lvPrinterList->topLevelItem(damaged.line - 1))
            item->setHidden(true);
    LayOutMainWindow();

    SelectRow(0);
    if (!IndexRestored) {
        bool isNumber = false;
        const int index =
            ReadFilesIni(kCurrentPrinterIni, QStringLiteral("CurrentIndex"), QStringLiteral("Index"))
                .toInt(&isNumber);
        if (isNumber && index >= 0 && index < lvPrinterList->topLevelItemCount())
            SelectRow(index);
        IndexRestored = true;
    }
    lvPrinterListClick();
}

void T_frmMain_Mobile::GetSelectedPrinterNames(QString& displayName, QString& modelName) {
    displayName = subItem(lvPrinterList, 0);
    if (TFtnABase* descriptor = CreateFtnAByModel(displayName); descriptor && gASetFtnA)
        gASetFtnA->ApplyFtnToObj(*descriptor, displayName);
    bool found = false;
    modelName.clear();
    CmdsTransformPrtName(displayName, found, modelName);
    // Only a printer on USB can be told apart by the USB devices attached.
    QString portKind;
    GetSelectedPortKind(portKind);
    if (portKind.compare(QLatin1String("USB"), Qt::CaseInsensitive) != 0)
        return;
    QString usbModel = modelName, message;
    bool ok = true;
    found = false;
    CheckUsbPrinterVidPid(displayName, usbModel, found, ok, message);
    if (found)
        modelName = usbModel;
}

void T_frmMain_Mobile::RefreshModelState() {
    UpdateModelFtnFlags();
    CmdsAfterInitSetPermission();
    gZorvVar->RebuildValueTables();
}

void T_frmMain_Mobile::lvPrinterListClick() {
    gMachineCodeRead = false;
    const int row = CurrentRow();
    if (row < 0) {
        if (SkipNextClick != 0)
            SkipNextClick = 0;
        else
            SelectRow(SelectedIndex);
    } else {
        SelectedIndex = row;
        QString display, model;
        GetSelectedPrinterNames(display, model);
        gPrinterModel = model;
        gPrinterDefName = display;
        gFeatureModel = model;
        CmdsSetPrinterDefName(display);
        CmdsSetPrinterBasName(model);
        CmdsAfterInitSetPermission();
        gMachineCodeModel = model;
        if (TFtnABase* descriptor = GetCurFtnA()) {
            descriptor->SelPrinterName = display;
            descriptor->SelModelName = model;
            descriptor->SelExtraName.clear();
            descriptor->ApplyMode(display);
        }
        gSdkPrinterModel = GetPrinterMapName(currentEdition(), model, QStringLiteral("WLG-II"));
        // The command set a parameter dialog learnt belongs to the printer it
        // read: the next printer's code page rows must not follow it.
        CodePageProtocol.clear();
        RefreshModelState();
        DetectPrinterLanguage();

        QString portKind;
        GetSelectedPortKind(portKind);
        GetSelectedPortSetting(gPortName);
        TDevNewPrt& device = *gZorvVar->Device;
        device.PortKind = portKind;
        device.PortType = TDevNewPrt::GetPortType(portKind);
        gLastSdkResult = PrtPrinterCreator(gSdkPrinterModel);
        if (gLastSdkResult != 0)
            ShowErrorBox(gErr_CreatePrinter + QLatin1Char(':') + QString::number(gLastSdkResult));
        gParamBlockSize = IsModelFollowedByComma(model, gListPara512Length) ? 512 : 256;
        device.SetPrtLanguage(gPrinterProtocol);
        device.Prt->ModelName = model;
        device.Prt->BaseName = gSdkPrinterModel;
        device.PortSetting = gPortName;
        device.Prt->SetPrinterHandle(PrtGetPrinterHandle());
        UpdateFunctionButtons();
    }
    if (QString error;
        !WriteFilesIniUnderListLock(kCurrentPrinterIni, QStringLiteral("CurrentIndex"),
                                    QStringLiteral("Index"), QString::number(CurrentRow()), &error))
        ShowErrorBox(error);
}

void T_frmMain_Mobile::ReloadAndSelect(int row) {
    lvPrinterList->clear();
    LoadPrinterList();
    // A row the file no longer has: the last one.
    SelectRow(std::min(row, lvPrinterList->topLevelItemCount() - 1));
    lvPrinterListClick();
}

void T_frmMain_Mobile::ShowListChange(const PrinterListChange& change, int row) {
    if (change.outcome == PrinterListChange::Outcome::EntryGone)
        ShowErrorBox(PrinterEntryGoneText(chosenEntry(lvPrinterList, row).entry));
    else if (!change.done())
        ShowErrorBox(change.error);
    // The list as the file holds it now, the other copy's changes included.
    ReloadAndSelect(change.done() ? change.row : row);
}

void T_frmMain_Mobile::btnAddPrinterClick() {
    if (CurrentRow() < 0)
        SelectRow(SelectedIndex);
    if (!PrinterManage)
        return;
    PrinterManage->Mode = QStringLiteral("Add");
    PrinterManage->exec();
    if (PrinterManage->Saved)
        ReloadAndSelect(PrinterManage->RowIndex);
    UpdateDeleteButton();
}

void T_frmMain_Mobile::btnModifyPrinterClick() {
    if (CurrentRow() < 0)
        SelectRow(SelectedIndex);
    if (!PrinterManage)
        return;
    T_frmPrinterManage& dialog = *PrinterManage;
    dialog.Mode = QStringLiteral("Modify");
    dialog.RowIndex = SelectedIndex;
    GetSelectedPrinterNames(dialog.DisplayName, dialog.ModelName);
    GetSelectedPortKind(dialog.PortKind);
    GetSelectedPortSetting(dialog.PortSetting);
    GetSelectedNotes(dialog.Notes);
    dialog.exec();
    // An entry gone from the file was reported by the dialog: the list shows the file again.
    if (dialog.Saved || dialog.EntryGone)
        ReloadAndSelect(dialog.RowIndex);
    UpdateDeleteButton();
}

void T_frmMain_Mobile::btnDeletePrinterClick() {
    if (CurrentRow() < 0)
        SelectRow(SelectedIndex);
    const int row = CurrentRow();
    if (row < 0 || !AskOkCancel(DeletePrompt))
        return;
    const PrinterListChange change =
        DeletePrinterListEntry(PrinterListPath(), chosenEntry(lvPrinterList, row));
    if (!change.done()) {
        ShowListChange(change, row);
        UpdateDeleteButton();
        return;
    }
    lvPrinterList->clear();
    LoadPrinterList();
    const int count = lvPrinterList->topLevelItemCount();
    SelectRow(change.row == count ? change.row - 1 : change.row);
    SkipNextClick = -1;
    lvPrinterListClick();
    UpdateDeleteButton();
}

void T_frmMain_Mobile::btnReadIpClick() {
    // Only an address chosen in this showing of the finder counts.
    gSelectedIp.clear();
    const ChosenPrinterEntry chosen = chosenEntry(lvPrinterList, SelectedIndex);
    TForm21 finder;
    finder.exec();
    if (finder.Confirmed == 0 || gSelectedIp.isEmpty())
        return;
    // The address replaces the setting; every other field of the line stays as it was.
    const QString address = QStringLiteral("NET,") + gSelectedIp;
    ShowListChange(ReplacePrinterListEntry(PrinterListPath(), chosen,
                                           [&](const QString& line) {
                                               QStringList parts = SplitText(line, QStringLiteral("|"));
                                               parts[2] = address;
                                               return parts.join(QLatin1Char('|'));
                                           }),
                   chosen.row);
}
