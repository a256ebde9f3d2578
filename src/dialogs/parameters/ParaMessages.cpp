#include "ParaMessages.h"

#include "Global.h"
#include "MessageBoxes.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

bool MakeSdkPrinter(int result) {
    gLastSdkResult = result;
    if (result == 0)
        return true;
    ShowMessage(gMSG_Title_Error, gErr_CreatePrinter + QLatin1Char(':') + QString::number(result),
                QMessageBox::Critical);
    return false;
}

void ShowWriteOutcome(bool written, const QStringList& notWritten) {
    if (!written) {
        ShowMessage(gMSG_Title_Error, gParaSet_Fail, QMessageBox::Critical);
        return;
    }
    ShowSetDone(notWritten);
}

void ShowNothingToSet(const QStringList& notWritten) {
    ShowMessage(gMSG_Title_Warn, NotWrittenNote(notWritten), QMessageBox::Warning);
}

void ShowBadValues(const QStringList& names) {
    ShowMessage(gMSG_Title_Error,
                LangText("FormParaSetKey_BadValue") + QLatin1Char(' ') + names.join(QStringLiteral(", ")),
                QMessageBox::Critical);
}

QString RangeText(const QString& text, std::int64_t minimum, std::int64_t maximum) {
    return ReplaceFirst(ReplaceFirst(text, QStringLiteral("{0}"), QString::number(minimum)),
                        QStringLiteral("{1}"), QString::number(maximum));
}
