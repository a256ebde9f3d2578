/*
 * Builds a dialog for a test text with setting rows that depend on the printer model, and turns
 * those settings into the numbers of a CPCL job. The constructor creates the widgets once; each
 * real opening then rebuilds the rows, refills the texts and combos and resizes the window. The
 * same feature lists decide which number rows show and whether BuildCpclJob reads them, so both
 * places must change together. Printing goes from the button through RunPrintJob to printGeneral.
 */
#include "FormPrintText.h"

#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "FormPrintTextLanguage.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ParaRowLayout.h"
#include "PrintTextJobs.h"
#include "PrintTextSending.h"
#include "SettingsFiles.h"
#include "ZorvVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// Hands the same pointer back, so a widget can be created, named and stored in one expression.
template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* CaptionEdit(QWidget* parent, const char* name) {
    auto* edit = Named(new QLineEdit(parent), name);
    SetEditCaptionLook(edit);
    return edit;
}

// The combo text as a number; a text that is none is replaced by the fallback.
int ComboNumber(QComboBox* combo, int fallback) {
    // The value is taken as typed, with no range check here. A text such as "abc" with fallback 80
    // returns 80 and also puts "80" in the box, so the user sees the number used.
    const std::optional<int> value = ParseDecimal(combo->currentText());
    if (value)
        return *value;
    // Keeps the correction from sending the combo's change signals.
    const QSignalBlocker blocker(combo);
    combo->setCurrentText(QString::number(fallback));
    return fallback;
}

void FillNumberCombo(QComboBox* combo, const QStringList& items, const QString& text) {
    // The text is set last because clearing and adding items change the current entry. Signals are
    // held back throughout, so listeners do not see the steps between.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentText(text);
}

} // namespace

T_frmPrintText::T_frmPrintText(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("T_frmPrintText"));
    InitObjects();
    // The sample mixes Latin, Chinese and Cyrillic letters, so one print tries several scripts.
    if (IsDebugMode() || DevMarkerExists())
        txtPrintText->setPlainText(QStringLiteral("[abc测试123def設置機器碼][Установить машинный код]"));
}

// Defined here and not in the header, where the types held by unique_ptr are only declared;
// deleting them needs their full definitions.
T_frmPrintText::~T_frmPrintText() = default;

void T_frmPrintText::InitObjects() {
    Rows = std::make_unique<TObj_Ult_PrtParaManage>();
    buildControls();
    // Needs the box and the combo, so it must follow buildControls.
    language_ = std::make_unique<PrintTextLanguageGroup>(CheckBox1, cmbInternationalCharacter);
    // clicked fires for the user's clicks but not for setChecked, so ticking the box from code
    // does not run this handler.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { language_->onBoxClicked(); });
    connect(btnPrint, &QPushButton::clicked, this, &T_frmPrintText::btnPrintClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void T_frmPrintText::buildControls() {
    lblContent = Named(new QLabel(this), "lblContent");
    txtPrintText = Named(new QTextEdit(this), "txtPrintText");
    txtPrintText->setAcceptRichText(false);

    // The rows sit at fixed places in pnlA; BuildRows stacks the ones the
    // model has (ParaRowLayout), so pnlA takes no layout of its own.
    pnlA = Named(new QFrame(this), "pnlA");
    // The group is a sibling of the language controls, not their parent. It only draws the frame
    // around them, and disabling it does not disable them.
    gpbLanguage = Named(new QGroupBox(pnlA), "gpbLanguage");
    edtlbl_SelInternationalCharacter = CaptionEdit(pnlA, "edtlbl_SelInternationalCharacter");
    CheckBox1 = Named(new QCheckBox(pnlA), "CheckBox1");
    lblInternationalCharacter = Named(new QLabel(pnlA), "lblInternationalCharacter");
    cmbInternationalCharacter = Named(new QComboBox(pnlA), "cmbInternationalCharacter");
    edtlbl_PrintableHeight = CaptionEdit(pnlA, "edtlbl_PrintableHeight");
    cmbPrintableHeight = Named(new QComboBox(pnlA), "cmbPrintableHeight");
    edtlbl_RowHeight = CaptionEdit(pnlA, "edtlbl_RowHeight");
    cmbRowHeight = Named(new QComboBox(pnlA), "cmbRowHeight");
    // Any text can be typed into these two, which is why their readers go through ComboNumber.
    for (QComboBox* combo : {cmbPrintableHeight, cmbRowHeight})
        combo->setEditable(true);
    // Needs all row widgets for their size hints, and sets designHeight_, which is used below.
    placeDesignRows();

    pnlTool = Named(new QFrame(this), "pnlTool");
    btnPrint = Named(new QPushButton(pnlTool), "btnPrint");
    btnClose = Named(new QPushButton(pnlTool), "btnClose");
    auto* buttons = new QHBoxLayout(pnlTool);
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblContent);
    layout->addWidget(txtPrintText, 1);
    layout->addWidget(pnlA);
    // Without a layout the panel reports no height of its own, so the outer layout has to be given
    // one.
    pnlA->setFixedHeight(designHeight_);
    layout->addWidget(pnlTool);
}

const QStringList& T_frmPrintText::LanguageCodes() const {
    return language_->codes();
}

void T_frmPrintText::showEvent(QShowEvent* event) {
    // A restore from minimized is no new show: the user's choices stay.
    if (!opening_.opens(event)) {
        QDialog::showEvent(event);
        return;
    }
    // The icon is optional: without the shared object the window opens with its default one.
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    // Repeated at every opening, so a model or language changed in between takes effect.
    BuildRows();
    InitLanguage();
    ApplyFormFont(this);
    // The captions arrive with the show; the window takes their size.
    adjustSize();
    QDialog::showEvent(event);
}

void T_frmPrintText::placeDesignRows() {
    constexpr int kCaptionX = 12, kCaptionWidth = 150, kControlX = 170, kControlWidth = 210, kFirstTop = 12;
    const std::pair<QWidget*, QWidget*> rows[] = {
        {edtlbl_SelInternationalCharacter, CheckBox1},
        {lblInternationalCharacter, cmbInternationalCharacter},
        {edtlbl_PrintableHeight, cmbPrintableHeight},
        {edtlbl_RowHeight, cmbRowHeight},
    };
    int y = kFirstTop;
    for (const auto& [caption, control] : rows) {
        // Both parts get the height of the taller one, so neither is cut off.
        const int height = std::max(caption->sizeHint().height(), control->sizeHint().height());
        if (control == CheckBox1) {
            // The box before its caption, read as one check box with its text;
            // the box is only as wide as itself, so a click lands on it.
            const int boxWidth = CheckBox1->sizeHint().width();
            // The caption takes up what the box leaves: with a box 20 wide it starts at 32 and is
            // 170 + 210 - 12 - 20 = 348 wide, ending at 380 like the controls of the other rows.
            CheckBox1->setGeometry(kCaptionX, y, boxWidth, height);
            caption->setGeometry(kCaptionX + boxWidth, y, kControlX + kControlWidth - kCaptionX - boxWidth,
                                 height);
        } else {
            caption->setGeometry(kCaptionX, y, kCaptionWidth, height);
            control->setGeometry(kControlX, y, kControlWidth, height);
        }
        y += height + SpaceOfHeight;
    }
    // Includes the gap after the last row, which serves as the bottom margin.
    designHeight_ = y;
    // The frame is 170 + 210 + 12 = 392 wide and ends just below the language combo, so it
    // encloses the first two rows only.
    gpbLanguage->setGeometry(0, 0, kControlX + kControlWidth + kCaptionX,
                             cmbInternationalCharacter->geometry().bottom() + SpaceOfHeight);
    // Overlapping siblings are stacked; the frame must lie at the back or it would cover the
    // controls and take their clicks.
    gpbLanguage->lower();
    pnlA->setMinimumWidth(gpbLanguage->width());
}

void T_frmPrintText::BuildRows() {
    // This runs at each opening, and without clearing, the four rows would be added again.
    Rows->ClearParas();
    struct RowSpec {
        QString name;
        QWidget* caption;
        QWidget* control;
        bool visible;
    };
    // The order is the stacking order from top to bottom. The language rows are always visible;
    // each number row depends on its model list.
    const RowSpec specs[] = {
        {LangText("FormPrintText_chkLanguage"), edtlbl_SelInternationalCharacter, CheckBox1, true},
        {LangText("FormPrintText_lblLanguage"), lblInternationalCharacter, cmbInternationalCharacter, true},
        {LangText("FormPrintTextLabel_lblPrintableHeight"), edtlbl_PrintableHeight, cmbPrintableHeight,
         IsFeatureModelListed(FtnListPrintableHeight)},
        {gLang_All_00210331_11, edtlbl_RowHeight, cmbRowHeight, IsFeatureModelListed(FtnListRowHeight)},
    };
    for (const RowSpec& spec : specs) {
        TObj_Ult_PrtPara* row = Rows->AddPara();
        row->ParaName = spec.name;
        // The height comes from placeDesignRows, which ran in the constructor.
        row->TheHeight = spec.control->height();
        row->AddControl(spec.caption);
        row->AddControl(spec.control);
        row->Visible = spec.visible;
    }
    // A developer sees the design layout with every row.
    if (!gDebugMode)
        LayoutRows();
}

void T_frmPrintText::LayoutRows() {
    int bottom = 0;
    // The first argument is the top of the first row; the panel then takes the height left in
    // bottom, which closes the space of hidden rows.
    Rows->ArrangeParas(CheckBox1->y(), bottom);
    pnlA->setFixedHeight(bottom);
}

void T_frmPrintText::InitLanguage() {
    setWindowTitle(LangText("FormPrintText_Caption"));
    lblContent->setText(LangText("FormPrintText_lblContent"));
    // The check box and its caption head the group, so the group needs no
    // title repeating them.
    edtlbl_SelInternationalCharacter->setText(LangText("FormPrintText_chkLanguage"));
    lblInternationalCharacter->setText(LangText("FormPrintText_lblLanguage"));
    language_->fill();
    // This only switches controls off. When the language choice is allowed, their enabled state is
    // left as it was.
    const bool languageAllowed = !IsPrintTextLanguageDisabled();
    for (QWidget* control : {static_cast<QWidget*>(gpbLanguage), static_cast<QWidget*>(CheckBox1),
                             static_cast<QWidget*>(cmbInternationalCharacter)})
        if (!languageAllowed)
            control->setEnabled(false);
    edtlbl_PrintableHeight->setText(LangText("FormPrintTextLabel_lblPrintableHeight"));
    // Each opening puts the height back to 160 and the row height to 30, dropping numbers typed
    // earlier.
    FillNumberCombo(cmbPrintableHeight, {QStringLiteral("80"), QStringLiteral("160")}, QStringLiteral("160"));
    edtlbl_RowHeight->setText(gLang_All_00210331_11);
    FillNumberCombo(cmbRowHeight, {QStringLiteral("30")}, QStringLiteral("30"));
    btnPrint->setText(gPrint);
    btnClose->setText(gClose);
}

int T_frmPrintText::GetPrintableHeight() {
    // The fallback for unreadable text is 80, not the 160 the box starts with.
    return ComboNumber(cmbPrintableHeight, 80);
}

int T_frmPrintText::GetRowHeight() {
    return ComboNumber(cmbRowHeight, 30);
}

QString T_frmPrintText::BuildCpclJob(const QString& text) {
    // Models outside the list have no visible height row, so they get the fixed 500 and the combo
    // is not read.
    const int height = IsFeatureModelListed(FtnListPrintableHeight) ? GetPrintableHeight() : 500;
    // The step is 40 unless the model is in the CPCL step list. In that list alone it is 30; in
    // the row height list too, it is the number in the box, so "35" gives 35. The row height list
    // alone still gives 40.
    int rowStep = 40;
    if (IsFeatureModelListed(FtnListCpclRowStep))
        rowStep = IsFeatureModelListed(FtnListRowHeight) ? GetRowHeight() : 30;
    // The leading :: calls the free function; inside the class the member of the same name would
    // hide it.
    return ::BuildCpclJob(text, height, rowStep);
}

void T_frmPrintText::btnPrintClick() {
    RunPrintJob([this] { printGeneral(); });
}
