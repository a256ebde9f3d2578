/*
 * Masks line edits that hold secrets and pairs each with a check box that unmasks it. The pair is
 * tied by a property on the box holding the edit's object name, which the lookup and the retitling
 * both rely on.
 */
#include "SecretEdit.h"

#include "ConstLang.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const char kShowPrefix[] = "chkShow_";
// Names the edit a show check box belongs to, whatever the box is called.
const char kShowsEdit[] = "secretEditShows";

QString showCaption() {
    return gConstLang ? gConstLang->Lang_ShowPwd : QString();
}

} // namespace

QCheckBox* MakeSecretEdit(QLineEdit* edit, const QString& showBoxName) {
    edit->setEchoMode(QLineEdit::Password);
    // Nothing typed in a secret field is offered to other programs.
    edit->setInputMethodHints(edit->inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    auto* show = new QCheckBox(showCaption(), edit->parentWidget());
    show->setObjectName(showBoxName.isEmpty() ? QString::fromLatin1(kShowPrefix) + edit->objectName()
                                              : showBoxName);
    // The edit needs its final object name before this call; after a later rename the lookup would
    // no longer match.
    show->setProperty(kShowsEdit, edit->objectName());
    // The edit is the connection's context, so the lambda is disconnected when the edit is
    // destroyed.
    QObject::connect(show, &QCheckBox::toggled, edit, [edit](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    return show;
}

QCheckBox* SecretEditShowBox(const QLineEdit* edit) {
    if (!edit || !edit->parentWidget())
        return nullptr;
    for (QCheckBox* box : edit->parentWidget()->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
        if (box->property(kShowsEdit).toString() == edit->objectName())
            return box;
    return nullptr;
}

void RetitleSecretEdits(QWidget* form) {
    if (!form)
        return;
    // Searches all levels below the form; the property's presence tells these boxes from ordinary
    // ones.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (box->property(kShowsEdit).isValid())
            box->setText(showCaption());
}
