/*
 * Prints typed text on a label of an entered size. Showing the dialog loads captions, the width
 * limit and the languages; leaving a size field clamps its number. The print button opens the
 * port, checks the text against the TSPL field rules, picks a text style from the model and code
 * page, and writes the job piece by piece until one write fails. The language group holds pointers
 * to the check box and combo, so the controls must be built before it.
 */
#include "FormPrintTextMobile.h"

#include "FormHelpers.h"
#include "FormPrintTextLanguage.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "PortSession.h"
#include "PrintTextJobs.h"
#include "PrintTextSending.h"
#include "PrinterLanguage.h"
#include "SettingsFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace {

QLineEdit* SizeEdit(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(QStringLiteral("30"), parent);
    edit->setObjectName(QString::fromLatin1(name));
    // An empty field passes this pattern, so editingFinished still fires for it and CheckValue has
    // to deal with empty text. The real limits are applied there: 999 can be typed but is then
    // clamped.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), edit));
    return edit;
}

// Decides, together with code page 65001, whether the UTF-8 label style is used.
bool IsViaZk655List() {
    return IsInCommaList(gPrinterModel, ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"),
                                                     QStringLiteral("ZK655_PrintText")));
}

} // namespace

T_frmPrintTextMobile::T_frmPrintTextMobile(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("T_frmPrintTextMobile"));
    // A starting value; it can be replaced from outside before the show, and InitLanguage replaces
    // it for the large-font models.
    MaxWidthText = GetPaperWidthText();
    buildControls();
    // Needs the finished check box and combo, so it comes after buildControls.
    language_ = std::make_unique<PrintTextLanguageGroup>(cbxLanguage, cmbInternationalCharacter);
    connect(cbxLanguage, &QCheckBox::clicked, this, [this] { language_->onBoxClicked(); });
    // Both fields share one handler, and CheckValue tells them apart by the pointer.
    for (QLineEdit* edit : {txtPrintableWidth, txtPrintableHeigh})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { CheckValue(edit); });
    connect(btnPrint, &QPushButton::clicked, this, &T_frmPrintTextMobile::btnPrintClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // Enter in a size field confirms the size; it must not print.
    ClearDefaultButtons(this);
}

// Defined here because unique_ptr needs the full PrintTextLanguageGroup type to delete it, and the
// header only declares that class.
T_frmPrintTextMobile::~T_frmPrintTextMobile() = default;

void T_frmPrintTextMobile::buildControls() {
    lblContent = new QLabel(this);
    lblContent->setObjectName(QStringLiteral("lblContent"));
    txtPrintText = new QTextEdit(this);
    txtPrintText->setObjectName(QStringLiteral("txtPrintText"));
    // Pasted formatting is dropped, as the job takes plain text.
    txtPrintText->setAcceptRichText(false);
    lblPrintableWidth = new QLabel(this);
    lblPrintableWidth->setObjectName(QStringLiteral("lblPrintableWidth"));
    lblPrintableHeight = new QLabel(this);
    lblPrintableHeight->setObjectName(QStringLiteral("lblPrintableHeight"));
    txtPrintableWidth = SizeEdit(this, "txtPrintableWidth");
    txtPrintableHeigh = SizeEdit(this, "txtPrintableHeigh");
    // Kept as a template: InitLanguage puts the current maximum in place of the star and leaves
    // this string untouched.
    multipleCaption_ = QStringLiteral("(10-*)mm");
    lblMultiple1 = new QLabel(multipleCaption_, this);
    lblMultiple1->setObjectName(QStringLiteral("lblMultiple1"));
    auto* heightNote = new QLabel(QStringLiteral("(10-210)mm"), this);

    gpbLanguage = new QGroupBox(this);
    gpbLanguage->setObjectName(QStringLiteral("gpbLanguage"));
    cbxLanguage = new QCheckBox(gpbLanguage);
    cbxLanguage->setObjectName(QStringLiteral("cbxLanguage"));
    cmbInternationalCharacter = new QComboBox(gpbLanguage);
    cmbInternationalCharacter->setObjectName(QStringLiteral("cmbInternationalCharacter"));
    auto* languageLayout = new QHBoxLayout(gpbLanguage);
    languageLayout->addWidget(cbxLanguage);
    languageLayout->addWidget(cmbInternationalCharacter, 1);

    btnPrint = new QPushButton(this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto* sizes = new QGridLayout;
    sizes->addWidget(lblPrintableWidth, 0, 0);
    sizes->addWidget(txtPrintableWidth, 0, 1);
    sizes->addWidget(lblMultiple1, 0, 2);
    sizes->addWidget(lblPrintableHeight, 1, 0);
    sizes->addWidget(txtPrintableHeigh, 1, 1);
    sizes->addWidget(heightNote, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblContent);
    layout->addWidget(txtPrintText, 1);
    layout->addLayout(sizes);
    layout->addWidget(gpbLanguage);
    layout->addLayout(buttons);
}

// The reference points into the language group and its content changes when fill runs again.
const QStringList& T_frmPrintTextMobile::LanguageCodes() const {
    return language_->codes();
}

void T_frmPrintTextMobile::showEvent(QShowEvent* event) {
    // A restore from minimized is no new show: the user's choices stay.
    if (!opening_.opens(event)) {
        QDialog::showEvent(event);
        return;
    }
    // Runs before the base handler, so the dialog appears with its captions and final size. It
    // also refills the language combo, which drops an earlier selection.
    InitLanguage();
    ApplyFormFont(this);
    // The captions arrive with the show; the window takes their size.
    adjustSize();
    QDialog::showEvent(event);
}

void T_frmPrintTextMobile::InitLanguage() {
    setWindowTitle(LangText("FormPrintTextLabel_Caption"));
    lblContent->setText(LangText("FormPrintTextLabel_lblContent"));
    lblPrintableWidth->setText(LangText("FormPrintTextLabel_lblPrintableWidth"));
    lblPrintableHeight->setText(LangText("FormPrintTextLabel_lblPrintableHeight"));
    // Must come before the caption is built, since both the caption and CheckValue use this limit.
    if (IsInCommaList(gPrinterModel, FtnListPrintTextLargeFont))
        MaxWidthText = QStringLiteral("72");
    // Starting from the template lets each show insert the limit afresh: "(10-*)mm" becomes
    // "(10-72)mm" for a large-font model.
    QString caption = multipleCaption_;
    const qsizetype star = caption.indexOf(QLatin1Char('*'));
    if (star >= 0)
        caption.replace(star, 1, MaxWidthText);
    lblMultiple1->setText(caption);
    language_->fill();
    // The whole group is disabled, so neither the box nor the combo can be used for such a model.
    gpbLanguage->setEnabled(!IsPrintTextLanguageDisabled());
    btnPrint->setText(gPrint);
    btnClose->setText(gClose);
}

// The width is held to MaxWidthText and another edit is treated as the height. On failure the
// typed text stays in the field for correction.
bool T_frmPrintTextMobile::CheckValue(QLineEdit* edit) {
    const std::optional<int> value = edit == txtPrintableWidth ? ClampLabelWidth(edit->text(), MaxWidthText)
                                                               : ClampLabelHeight(edit->text());
    if (!value) {
        ShowErrorBox(NotANumberMessage(edit->text()));
        return false;
    }
    // Setting the text from code does not emit editingFinished, so this does not call the handler
    // again.
    edit->setText(QString::number(*value));
    return true;
}

void T_frmPrintTextMobile::btnPrintClick() {
    RunPrintJob([this] { printLabel(); });
}

// The checks run with the port already open, and each early return leaves before any job data is
// written.
void T_frmPrintTextMobile::printLabel() {
    PortSession port(PortSession::kOperation);
    if (!port.open())
        return;
    const QString text = WithCrLfLineEnds(txtPrintText->toPlainText());
    if (text.trimmed().isEmpty()) {
        ShowWarningBox(LangText("FormPrintText_MSGTextEmpty"));
        return;
    }
    // One character the TSPL fields cannot take stops the whole print, so no partial label comes
    // out.
    if (!TextFitsCommandFields(text, JobLanguage::Tspl))
        return;
    // Without a chosen code page the compare is false and the text is printed in one of the other
    // styles.
    const bool utf8 = language_->chosenCodePage() == 65001;
    const bool utf8Model = utf8 && IsViaZk655List();
    // The mode command has to reach the printer before the label data written in the loop below.
    if (utf8Model)
        WritePrintJob(port, VietModeCommand());
    // UTF-8 outranks the large font for a model that is in both lists.
    const LabelTextStyle style = utf8Model ? LabelTextStyle::Utf8FontZ
                                 : IsModelFollowedByComma(gPrinterModel, FtnListPrintTextLargeFont)
                                     ? LabelTextStyle::LargeFont
                                     : LabelTextStyle::Plain;
    // The pieces depend on their order, so the first failed write ends the print and the rest are
    // not sent.
    for (const BArr& write :
         BuildLabelJobWrites(text, txtPrintableWidth->text(), txtPrintableHeigh->text(), style))
        if (!WritePrintJobOrReport(port, write))
            return;
}
