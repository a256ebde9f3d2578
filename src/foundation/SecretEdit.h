#pragma once
// Password, PIN, pass-phrase and key fields. The edit is masked, also when it
// shows a value read back from the printer; a check box named "chkShow_" plus
// the edit's name, captioned with the language's show-password text, unmasks
// it while checked (a form may give the box a name of its own). What such a field holds never goes to a log,
// a box, a settings file or a command line: callers hand it to the printer only.
#include <QString>

class QCheckBox;
class QLineEdit;
class QWidget;

// Masks the edit and makes its show check box, a sibling of the edit (same
// parent), for the caller to place; the box is named showBoxName when the
// form gives it a name of its own. Returns the check box.
QCheckBox* MakeSecretEdit(QLineEdit* edit, const QString& showBoxName = QString());
// The show check box made for the edit, or null.
QCheckBox* SecretEditShowBox(const QLineEdit* edit);
// Re-reads the caption of every show check box below the form (after a change of language).
void RetitleSecretEdits(QWidget* form);
