/*
 * Turns result codes, value names and limits into the boxes and texts shown to the user.
 */
#include "ParaMessages.h"

#include "FormHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

bool MakeSdkPrinter(int result) {
    // Stored before the test, so the global holds the code of a failed creation too.
    gLastSdkResult = result;
    if (result == 0)
        return true;
    ShowErrorBox(gErr_CreatePrinter + QLatin1Char(':') + QString::number(result));
    return false;
}

void ShowNothingToSet(const QStringList& notWritten) {
    ShowWarningBox(NotWrittenNote(notWritten));
}

void ShowBadValues(const QStringList& names) {
    ShowErrorBox(LangText("FormParaSetKey_BadValue") + QLatin1Char(' ') + names.join(QStringLiteral(", ")));
}

// The inner call fills {0} before the outer one fills {1}: "{0}-{1}" with 0 and 255 gives "0-255".
QString RangeText(const QString& text, std::int64_t minimum, std::int64_t maximum) {
    return ReplaceFirst(ReplaceFirst(text, QStringLiteral("{0}"), QString::number(minimum)),
                        QStringLiteral("{1}"), QString::number(maximum));
}
