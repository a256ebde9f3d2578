#pragma once
// Routines the windows share: the model-list membership tests on which every
// feature decision rests, combo boxes and name=value lists, edit-box modes,
// the program's message and input boxes, key filters, cursors and the form
// font of the current language.
#include <QChar>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

// ---- Model lists ----------------------------------------------------------------
// A model list starts and ends with a comma and separates names by commas.
// An empty model name belongs to no list. All tests are exact and
// case-sensitive, except the one whose name says otherwise.

// "," + model + "," occurs in the list.
bool IsInCommaList(const QString& model, const QString& list);
bool InCommaList(const QString& item, const QString& text);
// The selected printer's model (gFeatureModel) framed by commas is in the list.
bool IsFeatureModelListed(const QString& list);
// model + "," occurs anywhere in the list (the older, looser test).
bool IsModelFollowedByComma(const QString& model, const QString& list);
// The same test with letter case ignored (the one list kept in any case).
bool IsModelFollowedByCommaNoCase(const QString& model, const QString& list);
// model occurs anywhere in the text.
bool IsModelInText(const QString& model, const QString& text);
// The factory parameter area is in use.
bool IsFactoryMode();

// ---- Combo boxes and name=value lists ---------------------------------------------
// None of these fire the combo's change signals.

// The first item equal to text ignoring case, else item 0.
void SelectComboTextNoCase(QComboBox* combo, const QString& text);
// The first item equal to text, else item 0.
void SelectComboTextOrFirst(QComboBox* combo, const QString& text);
// The first item equal to text; false, keeping the selection, when none is.
bool SelectComboItem(QComboBox* combo, const QString& text);
// Left, centre, right in the current language; the first selected.
void FillAlignCombo(QComboBox* combo);
// The value part of every name=value line, in order; nothing selected. A
// missing list leaves the combo untouched.
void FillComboFromValues(QComboBox* combo, const QStringList* list);
// The value of the first line whose name is name: found 1; else found 0 and "".
void ListNameToValue(const QString& name, const QStringList* list, int& found, QString& value);
// The name of the first line whose value is value.
void ListValueToName(const QString& value, const QStringList* list, int& found, QString& name);

// ---- Edit boxes -------------------------------------------------------------------

void SetEditReadOnly(QLineEdit* edit);
void SetEditWritable(QLineEdit* edit);
void SetEditReadOnly2(QLineEdit* edit);
// A read-only edit that serves as a caption looks like a label: no frame,
// the window's background, no focus.
void SetEditCaptionLook(QLineEdit* edit);

// ---- Message and input boxes ---------------------------------------------------------

// The three kinds of box, each under its own title: a success or a plain
// notice, a refusal the user can mend (missing or bad input), a failure.
void ShowInfoBox(const QString& text);
void ShowWarningBox(const QString& text);
void ShowErrorBox(const QString& text);
// Titled with the warning title, Cancel preselected, on top: true on OK.
bool AskOkCancel(const QString& text);
// The edited text on OK, the default on Cancel.
QString InputText(const QString& caption, const QString& prompt, const QString& defaultText);
// Debug mode only: kind 1 the printer message with text in its "{0}", kind 2
// "Other Prt...(text)"; other kinds nothing.
void ShowDebugPrinterMessage(const QString& text, int kind);
// Debug mode only an input box; otherwise the default without a box.
QString DebugInputText(const QString& caption, const QString& prompt, const QString& defaultText);

// ---- Key filters ------------------------------------------------------------------------
// For typed characters; InstallKeyFilter applies the same rule to every text
// that reaches the edit, pasted text included, and leaves navigation keys alone.

bool IsAlnumKey(QChar ch);
bool IsDigitKey(QChar ch);
// Accepts every key; turns a-z into A-Z.
bool UpcaseKey(QChar& ch);
enum class KeyFilter { Alnum, Digit, Upcase };
void InstallKeyFilter(QLineEdit* edit, KeyFilter filter);

// ---- Cursors, fonts and the rest ---------------------------------------------------------

void SetBusyCursor(QWidget* control);
void SetDefaultCursor(QWidget* control);

// The language's font (gFontName, gFontSize, gFontCharset) on the form and on
// its labels, buttons, check and radio boxes, list views, group boxes, edits,
// page controls, combo boxes, rich edits and panels; other controls (memos,
// list boxes, grids ...) keep their fonts. Controls are the named children. A missing or non-numeric size or
// character set keeps the current font.
void ApplyFormFont(QWidget* form);

void SetToolType(const QString& text);
double FixDecimalsD(int decimals, double value);
void EmptyHook();
// Debug-mode self-check of the hex helpers; the results are only traced.
void SelfTestHexHelpers();
