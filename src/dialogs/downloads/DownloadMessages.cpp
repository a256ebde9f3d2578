/*
 * Turns the outcome of a transfer or a memory read into the words the user sees, either as a
 * returned label text or as a box shown at once. Values come in as arguments and fill numbered
 * places in translated templates.
 */
#include "DownloadMessages.h"

#include "FormHelpers.h"
#include "Global.h"
#include "NumberHelpers.h"
#include "PortFailureText.h"
#include "ReadFaults.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

void ShowSumPackFailure(SumPackFailure failure, int portResult, const QString& answerText) {
    switch (failure) {
    case SumPackFailure::OpenFailed:
        ShowPortFailure(PortStep::Open, portResult);
        return;
    case SumPackFailure::SendFailed:
        ShowPortFailure(PortStep::Send, portResult);
        return;
    case SumPackFailure::BadSum:
        ShowErrorBox(gErr_CheckSum);
        return;
    case SumPackFailure::FileUnreadable:
        ShowErrorBox(LangText("msgDownloadFileReadFailed"));
        return;
    // Catches the failures that concern the printer's answer, for which the caller has the fitting
    // words in answerText.
    default:
        ShowErrorBox(answerText);
        return;
    }
}

QString SpaceInfoText(const QString& free, const QString& used) {
    const QString text =
        ReplaceFirst(DownloadTexts.FormDLF_SpaceInfo, QStringLiteral("{0}"), FormatThousands(free));
    // Free fills {0} and used fills {1}; swapped arguments would still give a plausible label.
    return ReplaceFirst(text, QStringLiteral("{1}"), FormatThousands(used));
}

QString TransferEndText(TransferEnd end, int fileKB, int kbSent) {
    // The order must match TransferEnd, whose value picks the key: Cancelled is 2, the third
    // entry.
    static const char* const kKeys[] = {LangKey("DownloadEnd_Finished"), LangKey("DownloadEnd_Failed"),
                                        LangKey("DownloadEnd_Cancelled")};
    QString text = LangText(kKeys[static_cast<int>(end)]);
    text = ReplaceFirst(text, QStringLiteral("{1}"), QString::number(fileKB));
    return ReplaceFirst(text, QStringLiteral("{2}"), QString::number(kbSent));
}

QString SpaceUnknownText() {
    return LangText("FormDLF_SpaceUnknown");
}

void ShowSpaceUnread(bool answered) {
    ReadFaults faults;
    if (answered)
        faults.unusable(LangText("FormDLF_SpaceItem"));
    else
        faults.noAnswer(LangText("FormDLF_SpaceItem"));
    faults.show();
}
