#include "FormPrintText.h"

#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "FormPrintTextLanguage.h"
#include "FormPrintTextPort.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "PrintTextJobs.h"
#include "SettingsFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace {

QString LangText(const char* key) {
    return LangReadIniText(gLangFile, gLangId, QString::fromLatin1(key));
}

template <typename T> T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* CaptionEdit(QWidget* parent, const char* name) {
    auto* edit = Named(new QLineEdit(parent), name);
    SetEditReadOnly(edit);
    return edit;
}

// The combo text as a number; a text that is none is replaced by the fallback.
int ComboNumber(QComboBox* combo, int fallback) {
    const std::optional<int> value = ParseDecimal(combo->currentText());
    if (value)
        return *value;
    const QSignalBlocker blocker(combo);
    combo->setCurrentText(QString::number(fallback));
    return fallback;
}

void FillNumberCombo(QComboBox* combo, const QStringList& items, const QString& text) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentText(text);
}

} // namespace

T_frmPrintText::T_frmPrintText(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("T_frmPrintText"));
    InitObjects();
    if (IsDebugMode() || DevMarkerExists())
        txtPrintText->setPlainText(QStringLiteral("[abc测试123def設置機器碼][Установить машинный код]"));
}

T_frmPrintText::~T_frmPrintText() = default;

void T_frmPrintText::InitObjects() {
    buildControls();
    language_ = std::make_unique<PrintTextLanguageGroup>(CheckBox1, cmbInternationalCharacter);
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { language_->onBoxClicked(); });
    connect(btnPrint, &QPushButton::clicked, this, &T_frmPrintText::btnPrintClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

void T_frmPrintText::buildControls() {
    lblContent = Named(new QLabel(this), "lblContent");
    txtPrintText = Named(new QTextEdit(this), "txtPrintText");
    txtPrintText->setAcceptRichText(false);

    pnlA = Named(new QFrame(this), "pnlA");
    gpbLanguage = Named(new QGroupBox(pnlA), "gpbLanguage");
    edtlbl_SelInternationalCharacter = CaptionEdit(gpbLanguage, "edtlbl_SelInternationalCharacter");
    CheckBox1 = Named(new QCheckBox(gpbLanguage), "CheckBox1");
    lblInternationalCharacter = Named(new QLabel(gpbLanguage), "lblInternationalCharacter");
    cmbInternationalCharacter = Named(new QComboBox(gpbLanguage), "cmbInternationalCharacter");
    auto* languageRows = new QGridLayout(gpbLanguage);
    languageRows->addWidget(edtlbl_SelInternationalCharacter, 0, 0);
    languageRows->addWidget(CheckBox1, 0, 1, Qt::AlignLeft);
    languageRows->addWidget(lblInternationalCharacter, 1, 0);
    languageRows->addWidget(cmbInternationalCharacter, 1, 1);

    edtlbl_PrintableHeight = CaptionEdit(pnlA, "edtlbl_PrintableHeight");
    cmbPrintableHeight = Named(new QComboBox(pnlA), "cmbPrintableHeight");
    edtlbl_RowHeight = CaptionEdit(pnlA, "edtlbl_RowHeight");
    cmbRowHeight = Named(new QComboBox(pnlA), "cmbRowHeight");
    for (QComboBox* combo : {cmbPrintableHeight, cmbRowHeight})
        combo->setEditable(true);
    auto* rows = new QGridLayout(pnlA);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addWidget(gpbLanguage, 0, 0, 1, 2);
    rows->addWidget(edtlbl_PrintableHeight, 1, 0);
    rows->addWidget(cmbPrintableHeight, 1, 1);
    rows->addWidget(edtlbl_RowHeight, 2, 0);
    rows->addWidget(cmbRowHeight, 2, 1);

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
    layout->addWidget(pnlTool);
}

const QStringList& T_frmPrintText::LanguageCodes() const {
    return language_->codes();
}

void T_frmPrintText::showEvent(QShowEvent* event) {
    const QString icon = gExeDir + QStringLiteral("icons/icon.ico");
    if (QFile::exists(icon))
        setWindowIcon(QIcon(icon));
    BuildRows();
    InitLanguage();
    ApplyFormFont(this);
    QDialog::showEvent(event);
}

void T_frmPrintText::BuildRows() {
    // The language rows are always there; the two size rows only for the
    // models that take them. A developer sees every row.
    const bool showAll = gDebugMode;
    const bool printableHeight = showAll || IsFeatureModelListed(FtnListPrintableHeight);
    const bool rowHeight = showAll || IsFeatureModelListed(FtnListRowHeight);
    edtlbl_PrintableHeight->setVisible(printableHeight);
    cmbPrintableHeight->setVisible(printableHeight);
    edtlbl_RowHeight->setVisible(rowHeight);
    cmbRowHeight->setVisible(rowHeight);
}

void T_frmPrintText::InitLanguage() {
    setWindowTitle(LangText("FormPrintText_Caption"));
    lblContent->setText(LangText("FormPrintText_lblContent"));
    const bool narrowBlanks = gLangId == QLatin1String("2052") || gLangId == QLatin1String("1028");
    const QString languageSwitch = LangText("FormPrintText_chkLanguage");
    gpbLanguage->setTitle(QString(narrowBlanks ? 3 : 5, QLatin1Char(' ')) + languageSwitch);
    edtlbl_SelInternationalCharacter->setText(languageSwitch);
    lblInternationalCharacter->setText(LangText("FormPrintText_lblLanguage"));
    language_->fill();
    const bool languageAllowed = !IsPrintTextLanguageDisabled();
    for (QWidget* control : {static_cast<QWidget*>(gpbLanguage), static_cast<QWidget*>(CheckBox1),
                             static_cast<QWidget*>(cmbInternationalCharacter)})
        if (!languageAllowed)
            control->setEnabled(false);
    edtlbl_PrintableHeight->setText(LangText("FormPrintTextLabel_lblPrintableHeight"));
    FillNumberCombo(cmbPrintableHeight, {QStringLiteral("80"), QStringLiteral("160")}, QStringLiteral("160"));
    edtlbl_RowHeight->setText(gLang_All_00210331_11);
    FillNumberCombo(cmbRowHeight, {QStringLiteral("30")}, QStringLiteral("30"));
    btnPrint->setText(gPrint);
    btnClose->setText(gClose);
}

int T_frmPrintText::GetPrintableHeight() {
    return ComboNumber(cmbPrintableHeight, 80);
}

int T_frmPrintText::GetRowHeight() {
    return ComboNumber(cmbRowHeight, 30);
}

QString T_frmPrintText::BuildCpclJob(const QString& text) {
    const int height = IsFeatureModelListed(FtnListPrintableHeight) ? GetPrintableHeight() : 500;
    int rowStep = 40;
    if (IsFeatureModelListed(FtnListCpclRowStep))
        rowStep = IsFeatureModelListed(FtnListRowHeight) ? GetRowHeight() : 30;
    return ::BuildCpclJob(text, height, rowStep);
}

void T_frmPrintText::btnPrintClick() {
    try {
        printGeneral();
    } catch (const std::exception& error) {
        ShowPrintTextError(QString::fromLocal8Bit(error.what()));
    }
}
