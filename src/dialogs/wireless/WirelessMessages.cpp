/*
 * Builds the texts the wireless windows show and refuses bad input. The checks take their texts
 * from the message builders below and end in RefuseInput, so a window can stop at the first false.
 * Fixed words come from the gConstLang object, sentences with placeholders from LangText, where
 * ReplaceFirst fills in {0}, {1} and {2}.
 */
#include "WirelessMessages.h"

#include "ConstLang.h"
#include "FormHelpers.h"
#include "Global.h"
#include "LangTextTable.h"
#include "MessageBoxes.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QLineEdit>

QString WifiConstText(QString TConstLangV::*field) {
    // The member pointer picks the field; without the object the result is empty, so callers need
    // no null test of their own.
    return gConstLang ? (*gConstLang).*field : QString();
}

QString WifiSetDoneText() {
    const QString autoRestart = ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"),
                                             QStringLiteral("WifiConfig_AutoRestar"));
    const bool restartsItself = IsModelFollowedByComma(gPrinterModel, autoRestart);
    return gParaSet_OK + QStringLiteral("\r\n") +
           LangText(restartsItself ? "_Msg_WaittingRestar" : "_Msg_RestarPrinter");
}

bool RefuseInput(QWidget* focus, const QString& message) {
    // Null is allowed for checks that leave the focus where it is.
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus();
    ShowWarningBox(message);
    return false;
}

bool CheckPasswordLength(QLineEdit* edit, int minimum, int maximum) {
    // Only this copy is trimmed: "  1234 " counts as 4 characters, while the edit keeps what was
    // typed.
    const QString password = edit->text().trimmed();
    if (password.isEmpty())
        return RefuseInput(edit, InputMessage(WifiConstText(&TConstLangV::Lang_Word_Pwd)));
    if (password.size() < minimum || password.size() > maximum)
        return RefuseInput(nullptr, LengthMessage(gLang_All_00010018_11, minimum, maximum));
    return true;
}

QString SelectMessage(const QString& what) {
    return WifiConstText(&TConstLangV::Lang_PSelect) + WifiConstText(&TConstLangV::Lang_Word_Space) + what;
}

QString InputMessage(const QString& what) {
    return WifiConstText(&TConstLangV::Lang_PInput) + WifiConstText(&TConstLangV::Lang_Word_Space) + what;
}

QString InvalidIpMessage() {
    return WifiConstText(&TConstLangV::Lang_Word_InvalidIP) +
           WifiConstText(&TConstLangV::Lang_Word_Exclamation);
}

QString InvalidInputMessage(const QString& what) {
    return LangText("Lang_All_00010001_11") +
           ReplaceFirst(LangText("Lang_All_00010003_11"), QStringLiteral("{0}"), what);
}

QString LengthMessage(const QString& what, int minimum, int maximum) {
    QString text = ReplaceFirst(LangText("Lang_All_00010021_11"), QStringLiteral("{0}"), what);
    // With limits 8 and 63, {1} becomes "8" and {2} becomes "63".
    text = ReplaceFirst(text, QStringLiteral("{1}"), QString::number(minimum));
    return ReplaceFirst(text, QStringLiteral("{2}"), QString::number(maximum));
}

QString ValidChoiceMessage(const QString& what) {
    return ReplaceFirst(LangText("Lang_All_00010014_11"), QStringLiteral("{0}"), what);
}

QString FieldTooLongMessage(const QString& what, int bytes) {
    return ReplaceFirst(ReplaceFirst(LangText("FormWifiNumKey_FieldTooLong"), QStringLiteral("{0}"), what),
                        QStringLiteral("{1}"), QString::number(bytes));
}
