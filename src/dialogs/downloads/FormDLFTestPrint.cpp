// The font manager's test print: a text typed into the window printed with
// the selected stored font, in the printer's command language.
#include "CmdText.h"
#include "DialogControls.h"
#include "DownloadMessages.h"
#include "FontTestJob.h"
#include "FormDLF.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterLanguage.h"
#include "PrinterLib.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// The printer parameter that btnTestFontClick reads to learn which command set is running.
constexpr std::uint16_t kKeyCommandSet = 312;
// The least value serves both size fields. The greatest height is fixed here, while the greatest
// width comes from the paper width. The captions set in buildTestPrint spell out 10 and 210 as
// text, so they have to be changed along with these.
constexpr int kMinSize = 10;
constexpr int kMaxHeight = 210;

// The models whose job follows the printer's command set.
bool PrintsByCommandSet() {
    // The list of models comes from the settings and is read again on each call, so a model joins
    // this group without a change to the code.
    return IsInCommaList(gPrinterModel, ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"),
                                                     QStringLiteral("G655PRO_FontPrint")));
}

// With either protocol the text field and the test are open to models that stand in no list.
bool LabelLanguage() {
    return gPrinterProtocol == 1 || gPrinterProtocol == 4;
}

} // namespace

// Makes the controls and connects them; what depends on the printer is filled in later by
// showTestPrint. The font list must exist before this runs, since its selection signal is
// connected here.
void TfrmDLF::buildTestPrint() {
    lblTestTextF = MakeNamed<QLabel>(this, "lblTestTextF");
    rtTestText = MakeNamed<QTextEdit>(this, "rtTestText");
    // The job takes plain text only, so pasted formatting is dropped on entry.
    rtTestText->setAcceptRichText(false);
    btnTestFont = MakeNamed<QPushButton>(this, "btnTestFont");
    btnTestFont->setEnabled(false);
    lblPrintableWidth = MakeNamed<QLabel>(this, "lblPrintableWidth");
    txtPrintableWidth = MakeNamed<QLineEdit>(this, "txtPrintableWidth");
    lblMultiple1 = MakeNamed<QLabel>(this, "lblMultiple1");
    // The star is a placeholder that showTestPrint replaces: a paper width of 104 gives
    // "(10-104)mm".
    lblMultiple1->setText(QStringLiteral("(10-*)mm"));
    lblPrintableHeight = MakeNamed<QLabel>(this, "lblPrintableHeight");
    txtPrintableHeigh = MakeNamed<QLineEdit>(this, "txtPrintableHeigh");
    Label3 = MakeNamed<QLabel>(this, "Label3");
    Label3->setText(QStringLiteral("(10-210)mm"));
    for (QLineEdit* size : {txtPrintableWidth, txtPrintableHeigh}) {
        size->setText(QStringLiteral("30"));
        InstallKeyFilter(size, KeyFilter::Digit);
    }
    gpbLanguage = MakeNamed<QGroupBox>(this, "gpbLanguage");
    cbxLanguage = MakeNamed<QCheckBox>(gpbLanguage, "cbxLanguage");
    lblInternationalCharacter = MakeNamed<QLabel>(gpbLanguage, "lblInternationalCharacter");
    cmbInternationalCharacter = MakeNamed<QComboBox>(gpbLanguage, "cmbInternationalCharacter");
    cmbInternationalCharacter->setEnabled(false);
    auto* language = new QHBoxLayout(gpbLanguage);
    language->addWidget(cbxLanguage);
    language->addWidget(lblInternationalCharacter);
    language->addWidget(cmbInternationalCharacter);

    connect(rtTestText, &QTextEdit::textChanged, this, &TfrmDLF::limitTestText);
    connect(lvFonts, &QTreeWidget::itemSelectionChanged, this, &TfrmDLF::lvFontsClick);
    // The maximum is read when the field is left, not now, because paperWidth_ gets its value
    // later in showTestPrint.
    connect(txtPrintableWidth, &QLineEdit::editingFinished, this,
            [this] { sizeFieldLeft(txtPrintableWidth, paperWidth_.toInt()); });
    connect(txtPrintableHeigh, &QLineEdit::editingFinished, this,
            [this] { sizeFieldLeft(txtPrintableHeigh, kMaxHeight); });
    connect(cbxLanguage, &QCheckBox::toggled, this, &TfrmDLF::cbxLanguageClick);
    ConnectGuarded(
        btnTestFont, this, [this] { btnTestFontClick(); }, "btnTestFontClick");
}

void TfrmDLF::showTestPrint() {
    paperWidth_ = GetPaperWidthText();
    lblMultiple1->setText(QString(lblMultiple1->text()).replace(u'*', paperWidth_));
    cmbInternationalCharacter->addItem(QStringLiteral("UTF-8"));
    // No entry is chosen at first; cbxLanguageClick picks one when the box is first ticked.
    cmbInternationalCharacter->setCurrentIndex(-1);
    // The label size goes into TSPL jobs only.
    for (QWidget* size : {static_cast<QWidget*>(lblPrintableWidth), static_cast<QWidget*>(lblPrintableHeight),
                          static_cast<QWidget*>(txtPrintableWidth), static_cast<QWidget*>(txtPrintableHeigh),
                          static_cast<QWidget*>(lblMultiple1), static_cast<QWidget*>(Label3)})
        size->setVisible(gPrinterProtocol == 1);
    rtTestText->setEnabled(IsInCommaList(gPrinterModel, FtnListDlfTestText) || LabelLanguage());
    testFontAllowed_ = IsInCommaList(gPrinterModel, FtnListDlfFontsClick) || rtTestText->isEnabled();
    updatePortControls();
}

void TfrmDLF::lvFontsClick() {
    // Models in this list keep what showTestPrint allowed, whatever row is selected.
    if (IsInCommaList(gPrinterModel, FtnListDlfFontsClick))
        return;
    // The selection counts only for models that print by command set. For the others the next
    // lines overwrite this value with the protocol test, and btnTestFontClick itself warns when no
    // row is selected.
    testFontAllowed_ = !lvFonts->selectedItems().isEmpty();
    if (!PrintsByCommandSet())
        testFontAllowed_ = LabelLanguage();
    else
        rtTestText->setEnabled(true);
    updatePortControls();
}

void TfrmDLF::limitTestText() {
    const QString text = rtTestText->toPlainText();
    if (text.size() <= kTestTextMax)
        return;
    // Setting the text would signal another change and enter this method again.
    const QSignalBlocker blocker(rtTestText);
    rtTestText->setPlainText(text.left(kTestTextMax));
    // Setting the text puts the cursor at the start, and further typing would go in front of the
    // old text.
    rtTestText->moveCursor(QTextCursor::End);
}

// On leaving a size field its value is brought into its range; an empty field becomes the least.
void TfrmDLF::sizeFieldLeft(QLineEdit* field, int maximum) {
    bool ok = false;
    // The conversion also fails on a number too large for an int, so 99999999999 becomes 10 and
    // not the maximum.
    int value = field->text().toInt(&ok);
    if (!ok)
        value = kMinSize;
    // The maximum is applied first so that the minimum wins. If the paper width is no number, the
    // maximum is 0 and an entry of 45 goes to 0 and then to 10. With a maximum of 210, 250 becomes
    // 210.
    if (value > maximum)
        value = maximum;
    if (value < kMinSize)
        value = kMinSize;
    field->setText(QString::number(value));
}

void TfrmDLF::cbxLanguageClick() {
    cmbInternationalCharacter->setEnabled(cbxLanguage->isChecked());
    // Unticking only disables the list and keeps its choice, which is why the print request tests
    // the box as well as the index.
    if (cbxLanguage->isChecked() && cmbInternationalCharacter->currentIndex() < 0)
        cmbInternationalCharacter->setCurrentIndex(0);
}

void TfrmDLF::btnTestFontClick() {
    const QList<QTreeWidgetItem*> rows = lvFonts->selectedItems();
    if (rows.isEmpty()) {
        ShowWarningBox(LangText("msgSF"));
        return;
    }
    // The session is a local object, so it ends on every return below. It must be open before the
    // command set is read.
    PortSession port(PortSession::kOnceOpened);
    if (!port.open())
        return;
    FontTestRequest request;
    request.byCommandSet = PrintsByCommandSet();
    request.protocol = gPrinterProtocol;
    // Only the first selected row is printed. Its memory is recognised by comparing the shown text
    // with the first entry of cmbFontID, so both must use the same wording.
    request.fontName = rows.first()->text(1);
    request.ram = rows.first()->text(0) == cmbFontID->itemText(0);
    request.text = rtTestText->toPlainText();
    request.width = txtPrintableWidth->text();
    request.height = txtPrintableHeigh->text();
    request.utf8 = cbxLanguage->isChecked() && cmbInternationalCharacter->currentIndex() == 0;
    if (request.byCommandSet) {
        std::uint8_t commandSet = 0;
        const auto zone = static_cast<std::uint8_t>(gZorvVar ? gZorvVar->ParameterArea : 1);
        // Without an answer nothing is printed, since the job depends on the command set.
        if (CmdGetKeyByteQuiet(zone, kKeyCommandSet, commandSet) < 1) {
            ShowErrorBox(gErr_ReadData);
            return;
        }
        request.commandSet = commandSet;
    }
    const FontTestJob job = BuildFontTestJob(request);
    if (!job.refused.isEmpty()) {
        ShowErrorBox(ReplaceFirst(LangText("FormDLF_ErrTestChars"), QStringLiteral("{1}"), job.refused));
        return;
    }
    // A job with neither bytes nor a refusal ends without a message.
    if (job.bytes.empty())
        return;
    if (const int written = PrtWriteData(job.bytes.data(), static_cast<std::int32_t>(job.bytes.size()));
        written != 0)
        ShowPortFailure(PortStep::Send, written);
}
