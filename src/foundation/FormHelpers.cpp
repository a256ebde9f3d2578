/*
 * Gives the windows their shared handling of combo boxes, name=value lists, edits, message boxes
 * and fonts. The combo routines find an index first and set it with signals blocked, so filling a
 * form does not run its change handlers. Colours, captions, box titles and the font come from the
 * globals at the moment of the call, so these must be loaded first, and a change of them shows
 * only after another call. The model tests differ in how strictly they demand commas around the
 * name.
 */
#include "FormHelpers.h"

#include "Conversions.h"
#include "DeveloperMode.h"
#include "Global.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "NumberHelpers.h"
#include "TextHelpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>

#include <functional>

namespace {

// Compares whole item texts from the top, so the first of several equal items wins. The -1 for no
// match or an empty combo is also Qt's index for no selection.
int findItem(const QComboBox* combo, const QString& text, Qt::CaseSensitivity cs) {
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).compare(text, cs) == 0)
            return i;
    return -1;
}

// The blocker puts back the earlier blocking state when it goes out of scope, so a combo the
// caller had already blocked stays blocked.
void selectSilently(QComboBox* combo, int index) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

void setEditMode(QLineEdit* edit, SystemColor colour, bool readOnly) {
    if (!edit)
        return;
    // The palette is copied, changed and set back, so only the Base colour differs. The system
    // colour becomes a fixed colour here; a later change of theme is not followed until the mode
    // is set again.
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ResolveSystemColor(colour));
    edit->setPalette(palette);
    edit->setReadOnly(readOnly);
}

// name=value split at the first "=".
std::pair<QString, QString> nameAndValue(const QString& line) {
    // "a=b=c" gives "a" and "b=c". A line without "=" is all name with an empty value, and blanks
    // around the "=" are kept.
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? std::pair{line, QString()} : std::pair{line.left(eq), line.mid(eq + 1)};
}

// Upper-cases what is typed or pasted; accepts everything.
class UpcaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The text is changed in place and the line edit takes it back. Each character is replaced by
    // one other, so the length stays the same and the cursor position needs no correction.
    State validate(QString& input, int&) const override {
        for (QChar& c : input)
            UpcaseKey(c);
        return Acceptable;
    }
};

// Compares the exact class. A qobject_cast to QFrame would also accept memos, list boxes and
// grids, which derive from QFrame and are to keep their own fonts.
bool isPanel(const QWidget* w) {
    return w->metaObject() == &QFrame::staticMetaObject;
}

// The controls that take the language's font, in the order they are tested.
const std::function<bool(const QWidget*)> kFontTakers[] = {
    [](const QWidget* w) { return qobject_cast<const QLabel*>(w) != nullptr; },
    [](const QWidget* w) { return qobject_cast<const QAbstractButton*>(w) != nullptr; },
    [](const QWidget* w) { return qobject_cast<const QTreeView*>(w) != nullptr; },
    [](const QWidget* w) { return qobject_cast<const QGroupBox*>(w) != nullptr; },
    [](const QWidget* w) { return qobject_cast<const QLineEdit*>(w) != nullptr; },
    [](const QWidget* w) { return qobject_cast<const QTabWidget*>(w) != nullptr; },
    [](const QWidget* w) { return qobject_cast<const QComboBox*>(w) != nullptr; },
    [](const QWidget* w) { return qobject_cast<const QTextEdit*>(w) != nullptr; },
    isPanel,
};

// The form's own controls carry their names; Qt's inner parts of a control
// (viewports, popups, tab bars) are unnamed or named "qt_..." and follow
// their control.
bool isFormControl(const QWidget* w) {
    // A control without an object name fails this test, so ApplyFormFont neither pins its font nor
    // sets it.
    const QString name = w->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

bool takesLanguageFont(const QWidget* w) {
    for (const auto& takes : kFontTakers)
        if (takes(w))
            return true;
    return false;
}

} // namespace

bool IsInCommaList(const QString& model, const QString& list) {
    // The commas on both sides keep "A1" from matching inside ",A10,". The first and last names
    // are found only because the list itself starts and ends with a comma. Without the empty test,
    // a blank model would match a list containing ",,".
    return !model.isEmpty() && list.contains(u',' + model + u',');
}

bool InCommaList(const QString& item, const QString& text) {
    return IsInCommaList(item, text);
}

bool IsFeatureModelListed(const QString& list) {
    return IsInCommaList(gFeatureModel, list);
}

bool IsModelFollowedByComma(const QString& model, const QString& list) {
    // With no comma demanded in front, the end of a longer name also matches: "10" is found in
    // ",A10,".
    return !model.isEmpty() && list.contains(model + u',');
}

bool IsModelFollowedByCommaNoCase(const QString& model, const QString& list) {
    return !model.isEmpty() && list.contains(model + u',', Qt::CaseInsensitive);
}

bool IsModelInText(const QString& model, const QString& text) {
    // A QString contains the empty string, so without the first test a blank model would be found
    // in every text.
    return !model.isEmpty() && text.contains(model);
}

bool IsFactoryMode() {
    return gParamArea == 0;
}

void SelectComboTextNoCase(QComboBox* combo, const QString& text) {
    const int index = findItem(combo, text, Qt::CaseInsensitive);
    // Without a match item 0 is taken, so the combo shows a choice that may differ from the text
    // asked for; only an empty combo gets -1.
    selectSilently(combo, index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

void SelectComboTextOrFirst(QComboBox* combo, const QString& text) {
    const int index = findItem(combo, text, Qt::CaseSensitive);
    selectSilently(combo, index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

bool SelectComboItem(QComboBox* combo, const QString& text) {
    const int index = findItem(combo, text, Qt::CaseSensitive);
    if (index < 0)
        return false;
    selectSilently(combo, index);
    return true;
}

// The items are copies of the language texts, so the combo must be filled again after a change of
// language, which also puts the selection back to the first item. Rows 0, 1 and 2 are left, centre
// and right.
void FillAlignCombo(QComboBox* combo) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems({gAlignLeft, gCenter, gAlignRight});
    combo->setCurrentIndex(0);
}

void FillComboFromValues(QComboBox* combo, const QStringList* list) {
    if (!list)
        return;
    const QSignalBlocker blocker(combo);
    combo->clear();
    // A line without "=" adds an empty item instead of being skipped, so row i of the combo stays
    // line i of the list.
    for (const QString& line : *list)
        combo->addItem(nameAndValue(line).second);
    // Qt selects the first item added to an empty combo by itself, so the selection is taken away
    // after filling.
    combo->setCurrentIndex(-1);
}

// The value is cleared before the search, so name and value must not be the same string. A line
// "x=" gives found 1 with an empty value; only found tells that from a missing name.
void ListNameToValue(const QString& name, const QStringList* list, int& found, QString& value) {
    value.clear();
    found = 0;
    for (const QString& line : list ? *list : QStringList()) {
        const auto [lineName, lineValue] = nameAndValue(line);
        if (lineName == name) {
            value = lineValue;
            found = 1;
            return;
        }
    }
}

// The search by value stops at the first hit: with "a=1" and "b=1" the value "1" gives "a". An
// empty value matches a line without "=", whose whole text is then the name.
void ListValueToName(const QString& value, const QStringList* list, int& found, QString& name) {
    name.clear();
    found = 0;
    for (const QString& line : list ? *list : QStringList()) {
        const auto [lineName, lineValue] = nameAndValue(line);
        if (lineValue == value) {
            name = lineName;
            found = 1;
            return;
        }
    }
}

void SetEditReadOnly(QLineEdit* edit) {
    setEditMode(edit, gColorReadOnly, true);
}
void SetEditWritable(QLineEdit* edit) {
    setEditMode(edit, gColorEditable, false);
}
void SetEditReadOnly2(QLineEdit* edit) {
    SetEditReadOnly(edit);
}

// SetEditWritable undoes only the read-only state and the Base colour; the frame and the focus
// policy stay as set here.
void SetEditCaptionLook(QLineEdit* edit) {
    if (!edit)
        return;
    edit->setReadOnly(true);
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);
}

void ShowInfoBox(const QString& text) {
    ShowMessage(gMSG_Title_Message, text, QMessageBox::Information);
}

void ShowWarningBox(const QString& text) {
    ShowMessage(gMSG_Title_Warn, text, QMessageBox::Warning);
}

void ShowErrorBox(const QString& text) {
    ShowMessage(gMSG_Title_Error, text, QMessageBox::Critical);
}

bool AskOkCancel(const QString& text) {
    return AskOkCancelBox(gMSG_Title_Warn, text);
}

QString InputText(const QString& caption, const QString& prompt, const QString& defaultText) {
    return InputBox(caption, prompt, defaultText);
}

void ShowDebugPrinterMessage(const QString& text, int kind) {
    if (!IsDebugMode())
        return;
    if (kind == 1)
        ShowInfoBox(ReplaceFirst(gLang_Pos_00010030_11, QStringLiteral("{0}"), text));
    else if (kind == 2)
        ShowInfoBox(QStringLiteral("Other Prt...(") + text + u')');
}

QString DebugInputText(const QString& caption, const QString& prompt, const QString& defaultText) {
    return IsDebugMode() ? InputText(caption, prompt, defaultText) : defaultText;
}

// Code 8 is the backspace, let through so that typed text can still be deleted. The ranges are
// plain ASCII, so accented letters and digits of other scripts are refused, which QChar's own
// letter and digit tests would accept.
bool IsAlnumKey(QChar ch) {
    const char16_t u = ch.unicode();
    return u == 8 || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

bool IsDigitKey(QChar ch) {
    const char16_t u = ch.unicode();
    return u == 8 || (u >= u'0' && u <= u'9');
}

bool UpcaseKey(QChar& ch) {
    // The capital lies 32 below the small letter in ASCII: "a" is 97 and "A" is 65. Letters
    // outside a-z are left as they are.
    if (ch >= u'a' && ch <= u'z')
        ch = QChar(ch.unicode() - 32);
    return true;
}

// The edit does not take ownership of a validator, so each is created with the edit as its parent
// and is destroyed with it. The patterns must match the whole text, and their "*" lets the edit be
// empty.
void InstallKeyFilter(QLineEdit* edit, KeyFilter filter) {
    switch (filter) {
    case KeyFilter::Alnum:
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Za-z]*")), edit));
        return;
    case KeyFilter::Digit:
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        return;
    case KeyFilter::Upcase:
        edit->setValidator(new UpcaseValidator(edit));
        return;
    }
}

void SetBusyCursor(QWidget* control) {
    if (control)
        control->setCursor(Qt::WaitCursor);
}

void SetDefaultCursor(QWidget* control) {
    // The control goes back to its parent's cursor, which need not be the arrow.
    if (control)
        control->unsetCursor();
}

void ApplyFormFont(QWidget* form) {
    bool sizeOk = false, charsetOk = false;
    // Only a whole number of points above zero is accepted; "9.5" or a blank fails the conversion,
    // and the form is then left untouched.
    const int size = gFontSize.trimmed().toInt(&sizeOk);
    gFontCharset.trimmed().toInt(&charsetOk); // Qt picks scripts itself; the number is only checked
    if (!form || !sizeOk || !charsetOk || size <= 0)
        return;
    QFont font = form->font();
    font.setFamily(gFontName);
    font.setPointSize(size);
    // The search goes through all levels, so controls inside panels and tab pages are found as
    // well.
    QList<QWidget*> children = form->findChildren<QWidget*>();
    children.removeIf([](const QWidget* w) { return !isFormControl(w); });
    // A child without a font of its own would inherit the form's: pin the
    // fonts of the controls that keep theirs first.
    for (QWidget* child : children)
        if (!takesLanguageFont(child) && !child->testAttribute(Qt::WA_SetFont)) {
            QFont own = child->font();
            own.setFamily(own.family()); // marks the two properties the form font changes as the child's own
            own.setPointSizeF(own.pointSizeF());
            child->setFont(own);
        }
    form->setFont(font);
    // Setting the form's font does not reach a control that has a font of its own, so those that
    // take the language's font get it directly. A label is then resized to its text, which may be
    // wider in the new font.
    for (QWidget* child : children) {
        if (!takesLanguageFont(child))
            continue;
        child->setFont(font);
        if (auto* label = qobject_cast<QLabel*>(child))
            label->adjustSize();
    }
}

void SetToolType(const QString& text) {
    gToolType = text;
}

double FixDecimalsD(int decimals, double value) {
    return FixDecimals(decimals, value);
}

void EmptyHook() {}

// The count comes first because it sizes the buffer that the parse fills from offset 0.
void SelfTestHexHelpers() {
    const QString tokens = QStringLiteral(" 1B 1C 26 20 56 31 20 67 65 74 6B 65 79 0D 0A 01 38 01 01");
    const int count = CountHexTokens(tokens);
    BArr bytes(static_cast<std::size_t>(count), 0);
    ParseHexTokens(tokens, count, bytes, 0);
    DebugTrace(BytesRangeToHex(bytes, 0, count));
}
