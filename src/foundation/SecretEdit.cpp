#include "SecretEdit.h"

#include "ConstLang.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

const char kShowPrefix[] = "chkShow_";

QString showCaption() {
    return gConstLang ? gConstLang->Lang_ShowPwd : QString();
}

} // namespace

QCheckBox* MakeSecretEdit(QLineEdit* edit) {
    edit->setEchoMode(QLineEdit::Password);
    // Nothing typed in a secret field is offered to other programs.
    edit->setInputMethodHints(edit->inputMethodHints() | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    auto* show = new QCheckBox(showCaption(), edit->parentWidget());
    show->setObjectName(QString::fromLatin1(kShowPrefix) + edit->objectName());
    QObject::connect(show, &QCheckBox::toggled, edit, [edit](bool shown) {
        edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
    return show;
}

QCheckBox* SecretEditShowBox(const QLineEdit* edit) {
    if (!edit || !edit->parentWidget())
        return nullptr;
    return edit->parentWidget()->findChild<QCheckBox*>(QString::fromLatin1(kShowPrefix) + edit->objectName(),
                                                       Qt::FindDirectChildrenOnly);
}

void RetitleSecretEdits(QWidget* form) {
    if (!form)
        return;
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (box->objectName().startsWith(QLatin1String(kShowPrefix)))
            box->setText(showCaption());
}
