#pragma once
// The texts and message boxes of the wireless windows: the common texts, the
// message after a Wi-Fi set-up, and the messages of the input checks.
#include <QString>

class QLineEdit;
class QWidget;
class TConstLangV;

// A common text of the current language ("" before the texts are loaded).
QString WifiConstText(QString TConstLangV::*field);

// The message after a Wi-Fi set-up the printer took: the set-up text, then
// that the printer restarts by itself (the models of the printer-type file's
// automatic-restart list) or that the user is to restart it.
QString WifiSetDoneText();

// ---- messages of the input checks ------------------------------------------------

// A refused input: the focus goes to the control (when the user can act
// there) and the message is shown; false.
bool RefuseInput(QWidget* focus, const QString& message);
// A password is there (blanks around it aside) and has minimum to maximum
// characters; otherwise the message says what is missing, and false.
bool CheckPasswordLength(QLineEdit* edit, int minimum, int maximum);

QString SelectMessage(const QString& what); // "Please select" + what
QString InputMessage(const QString& what);  // "Please enter" + what
QString InvalidIpMessage();
// "Invalid input. Please check the <what>."
QString InvalidInputMessage(const QString& what);
// "The <what> must be <min> to <max> characters long."
QString LengthMessage(const QString& what, int minimum, int maximum);
// "Please select a valid <what>."
QString ValidChoiceMessage(const QString& what);
// The <what> does not fit the printer's field of <bytes> bytes.
QString FieldTooLongMessage(const QString& what, int bytes);
