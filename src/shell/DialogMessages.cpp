/*
 * Takes a value's name from the widget that captions it and builds the message for a failed write
 * of numbered keys. A dialog can pass the result of CaptionName as the item name; an empty name
 * selects the wording without one.
 */
#include "DialogMessages.h"

#include "FormHelpers.h"
#include "Global.h"
#include "NumberedKeys.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

QString CaptionName(const QWidget* label) {
    // qobject_cast gives null for a null pointer, so a missing widget falls through to the empty
    // name, as does a widget of another class.
    if (const auto* text = qobject_cast<const QLabel*>(label))
        return CaptionName(text->text());
    if (const auto* edit = qobject_cast<const QLineEdit*>(label))
        return CaptionName(edit->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(label))
        return CaptionName(button->text());
    return {};
}

QString KeyWriteFailureText(const KeyWriteOutcome& outcome, const QString& itemName) {
    using Kind = KeyWriteOutcome::Kind;
    // Each reason has a text for a value the dialog names and one for a value it does not.
    if (outcome.written())
        return {};
    // A step between the keys failed (the unlock, the save): no key to tell of.
    if (outcome.key == 0)
        return gParaSet_Fail;
    const char* key = nullptr;
    // The kind picks the reason and the item name its variant: Unusable with a name reads the
    // UnusableItem text.
    switch (outcome.kind) {
    case Kind::Written:
        return {};
    case Kind::Refused:
        key = itemName.isEmpty() ? "FormParaSetKey_Refused" : "FormParaSetKey_RefusedItem";
        break;
    case Kind::Unanswered:
        key = itemName.isEmpty() ? "FormParaSetKey_Unanswered" : "FormParaSetKey_UnansweredItem";
        break;
    case Kind::Unusable:
        key = itemName.isEmpty() ? "FormParaSetKey_Unusable" : "FormParaSetKey_UnusableItem";
        break;
    case Kind::NotSent:
        key = itemName.isEmpty() ? "FormParaSetKey_NotSent" : "FormParaSetKey_NotSentItem";
        break;
    }
    QString reason = LangText(key);
    // The general failure comes first, then the reason on a new line with {0} replaced by the
    // name.
    return gParaSet_Fail + QStringLiteral("\r\n") + reason.replace(QStringLiteral("{0}"), itemName);
}

void ShowKeyWriteFailure(const KeyWriteOutcome& outcome, const QString& itemName) {
    ShowErrorBox(KeyWriteFailureText(outcome, itemName));
}
