/*
 * Runs a dialog that edits a printer's parameter block. Showing it leads through FormShow to
 * readBlock, which fills image_ and has the form show it; btnSetClick takes the way back, from the
 * edits through ReplacePrintSetting into image_ and out through WriteParameterBlock. image_ and
 * form_ are the shared state: an empty image_ blocks Set, and form_ must exist before the dialog
 * is shown, so buildForm() has to run first.
 */
#include "BlockDialog.h"

#include "ConstLang.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "Global.h"
#include "NumberField.h"
#include "ParaBlock.h"
#include "SettingsFiles.h"
#include "TextField.h"
#include "ZorvVar.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

constexpr int kCloseAfterFailedReadMs = 100;

// A text field's limit for its edit; 0 is none.
int EditLimit(int maxChars) {
    return maxChars > 0 ? maxChars : std::numeric_limits<int>::max();
}

// An address counts as a number because its parts are number edits too, held to the field's
// minimum and maximum.
bool IsNumberEdit(const BlockRow& row) {
    return row.field.kind == FieldKind::Number || row.field.kind == FieldKind::Address;
}

} // namespace

// checkSum matters on the Esc route alone. The length from the EscVariable read is not passed on,
// since the write goes by the size of the image.
QString ReadParameterBlock(BlockRoute route, bool checkSum, BArr& image) {
    QString result;
    int length = 0;
    switch (route) {
    case BlockRoute::Esc:
        if (checkSum)
            EscReadParaBlock(image, result);
        else
            EscReadParaBlockEx(image, QString(), false, result);
        break;
    case BlockRoute::EscVariable:
        EscReadParaBlockVar(image, length, result);
        break;
    case BlockRoute::Cpcl:
        CpclReadParaBlock(image, result);
        break;
    case BlockRoute::Tspl:
        TsplReadParaBlock(image, result);
        break;
    }
    return result;
}

bool WriteParameterBlock(BlockRoute route, const BArr& image) {
    switch (route) {
    case BlockRoute::Esc:
        return EscWriteParaBlock(image) != 0;
    case BlockRoute::EscVariable:
        return EscWriteParaBlockN(image, static_cast<int>(image.size())) != 0;
    case BlockRoute::Cpcl:
        return CpclWriteParaBlock(image) != 0;
    case BlockRoute::Tspl:
        return TsplWriteParaBlock(image) != 0;
    }
    return false;
}

bool ModelInParameterList(const char* key) {
    const QString list =
        ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"), QString::fromLatin1(key));
    return IsModelFollowedByComma(gPrinterModel, list);
}

ParaBlockDialog::ParaBlockDialog(Frame frame) : frame_(std::move(frame)) {
    setObjectName(QString::fromLatin1(frame_.className));
    btnSet = new QPushButton(this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    btnSet->setEnabled(false); // nothing to write before a block was read
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kCloseAfterFailedReadMs);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] { RunGuarded([this] { Timer1Timer(); }, "Timer1Timer"); });
    ConnectGuarded(
        btnSet, this, [this] { btnSetClick(); }, "btnSetClick");
    ConnectGuarded(
        btnClose, this, [this] { btnCloseClick(); }, "btnCloseClick");
}

ParaBlockDialog::~ParaBlockDialog() = default;

// Calls the virtual layoutRows() and bindEdit(), so it cannot run in the base constructor, where
// the derived versions are not yet reachable.
void ParaBlockDialog::buildForm() {
    form_ = std::make_unique<BlockForm>(this, frame_.groups, layoutRows());
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    form_->layout()->addLayout(buttons);
    const auto& rows = form_->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (QLineEdit* edit : form_->edits(i))
            bindEdit(edit, rows[i]);
    applyFrameTexts();
}

void ParaBlockDialog::applyFrameTexts() {
    setWindowTitle(LangText("_ParaSet"));
    btnSet->setText(LangText("_Set"));
    btnClose->setText(LangText("_Close"));
}

void ParaBlockDialog::bindEdit(QLineEdit* edit, const BlockRow& row) {
    // Tested first: for number and address rows the text rule is not consulted.
    if (IsNumberEdit(row)) {
        CheckImportNumber(edit, row.field);
        return;
    }
    switch (row.field.rule) {
    case TextRule::Name:
        CheckImportBTN(edit, row.field.maxChars);
        break;
    case TextRule::Digits:
        CheckImportBTP(edit, row.field.maxChars);
        break;
    case TextRule::Any:
    case TextRule::Hex:
        SetTextField(edit, EditLimit(row.field.maxChars), RuleCharTest(row.field.rule));
        break;
    }
}

void ParaBlockDialog::CheckImportBTN(QLineEdit* edit, int maxChars) {
    SetTextField(edit, EditLimit(maxChars), IsNameChar);
}

void ParaBlockDialog::CheckImportBTP(QLineEdit* edit, int maxChars) {
    SetTextField(edit, EditLimit(maxChars), IsDigitChar);
}

void ParaBlockDialog::CheckImportNumber(QLineEdit* edit, const BlockField& field) {
    SetNumberField(edit, field.minimum, field.maximum);
    // Brings the edit's focus-out events to eventFilter, which calls CheckValue.
    edit->installEventFilter(this);
}

// Searches the form's current rows on each call, as InitLanguage sets them anew. The result points
// into those rows, so it should not be kept.
const BlockRow* ParaBlockDialog::rowOfEdit(const QLineEdit* edit) const {
    const auto& rows = form_->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const QLineEdit* candidate : form_->edits(i))
            if (candidate == edit)
                return &rows[i];
    return nullptr;
}

// With limits 1 to 255, an empty edit becomes 0 and then 1, 300 becomes 255 and 007 becomes 7.
// Text that does not parse as a number is only trimmed.
void ParaBlockDialog::CheckValue(QLineEdit* edit) {
    const BlockRow* row = rowOfEdit(edit);
    if (!row || !IsNumberEdit(*row))
        return;
    QString text = edit->text().trimmed();
    if (text.isEmpty())
        text = QStringLiteral("0");
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (ok)
        text = QString::number(std::clamp<qlonglong>(value, row->field.minimum, row->field.maximum));
    if (text != edit->text())
        edit->setText(text);
}

bool ParaBlockDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            RunGuarded([this, edit] { CheckValue(edit); }, "CheckValue");
    return QDialog::eventFilter(watched, event);
}

void ParaBlockDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!opening_.opens(event))
        return;
    RunGuarded([this] { FormShow(); }, "FormShow");
}

// The order matters: prepareShow gathers what layoutRows may depend on, InitLanguage then sets the
// rows, the font comes before the layout because the size hint depends on it, and the block is
// read last, into finished controls.
void ParaBlockDialog::FormShow() {
    if (gZorvVar)
        gZorvVar->LoadFormIcon(this);
    prepareShow();
    InitLanguage();
    ApplyFormFont(this);
    applyLanguageLayout();
    if (readyToRead())
        readBlock();
}

void ParaBlockDialog::InitLanguage() {
    applyFrameTexts();
    form_->setRows(layoutRows());
}

void ParaBlockDialog::applyLanguageLayout() {
    if (frame_.languageLayout == LanguageLayout::None ||
        !IsModelFollowedByComma(gPrinterModel, gListOnlyChinese))
        return;
    auto* group = named<QGroupBox>("gpbLanguage");
    if (!group)
        return;
    group->hide();
    if (frame_.languageLayout == LanguageLayout::Shrink) {
        // Hiding the group only marks the layout as outdated; without activate() the size hint
        // could still count the group.
        form_->layout()->activate();
        resize(width(), sizeHint().height());
    }
}

void ParaBlockDialog::readBlock() {
    // Read into a local, so that image_ and the Set button change only after an "OK".
    BArr read;
    const QString result = ReadParameterBlock(frame_.route, checkSum(), read);
    afterRead(result);
    if (result != QLatin1String("OK")) {
        ShowErrorBox(result);
        if (!staysOpenWithoutBlock())
            Timer1->start();
        return;
    }
    image_ = std::move(read);
    SplitSetting();
    btnSet->setEnabled(true);
}

void ParaBlockDialog::SplitSetting() {
    form_->show(image_);
}

bool ParaBlockDialog::ReplacePrintSetting() {
    // A number the user changed is clamped as on leaving its edit.
    const auto& rows = form_->rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows left alone are skipped, so a number that was read from outside its limits is not
        // clamped unasked.
        if (!IsNumberEdit(rows[i]) || !form_->changed(i))
            continue;
        const FieldShown& shown = form_->shownValue(i);
        const std::vector<QLineEdit*> edits = form_->edits(i);
        for (std::size_t part = 0; part < edits.size(); ++part) {
            // A row with one edit is compared with text, a row with several with parts. If just
            // the last part of an address was edited, just that part is clamped.
            const QString before =
                edits.size() == 1 ? shown.text : shown.parts.value(static_cast<qsizetype>(part));
            if (edits[part]->text() != before)
                CheckValue(edits[part]);
        }
    }
    const BlockRow* refused = form_->store(image_);
    if (!refused)
        return true;
    QString text = refused->caption;
    // An address row gets the invalid-address text when the language texts are there; otherwise
    // the caption is shown, with the hint if the row has one.
    if (refused->field.kind == FieldKind::Address && gConstLang)
        text = gConstLang->Lang_Word_InvalidIP;
    else if (!refused->hintText.isEmpty())
        text += QLatin1Char(' ') + refused->hintText;
    ShowErrorBox(text);
    return false;
}

// Passes when the dialog has no such edit. Outer blanks do not count: " 123" has three characters
// and is refused.
bool ParaBlockDialog::checkPin() {
    auto* pin = named<QLineEdit>("txtBTPWD");
    if (!pin || pin->text().trimmed().size() == 4)
        return true;
    ShowErrorBox(gErr_BTPWD_Len);
    return false;
}

bool ParaBlockDialog::pinLeftAsRead() const {
    // A PIN left as read goes back as the printer keeps it: it is not
    // written anew, so not checked (a printer without a PIN stays savable).
    const auto& rows = form_->rows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].control && QLatin1String(rows[i].control) == QLatin1String("txtBTPWD"))
            return !form_->changed(i);
    // Without a PIN edit btnSetClick goes on to checkPin, whose default then passes.
    return false;
}

void ParaBlockDialog::btnSetClick() {
    // ReplacePrintSetting changes image_, so it comes last: a refused PIN leaves the image as it
    // was.
    if (image_.empty() || (!pinLeftAsRead() && !checkPin()) || !ReplacePrintSetting())
        return;
    bool written = false;
    {
        // The inner block ends the busy state before the message box and before afterWrite, which
        // may close the dialog.
        const BusyScope busy(this, {btnSet, btnClose});
        written = WriteParameterBlock(frame_.route, image_);
    }
    if (written)
        ShowInfoBox(gParaSet_OK);
    else
        ShowErrorBox(gErr_ParaSet);
    afterWrite(written);
}

// The result is ignored, so a failed write closes the dialog too; a dialog that should stay open
// must override this.
void ParaBlockDialog::afterWrite(bool) {
    accept();
}

void ParaBlockDialog::btnCloseClick() {
    reject();
}

// Ends the dialog with the same result as the Close button.
void ParaBlockDialog::Timer1Timer() {
    Timer1->stop();
    reject();
}
