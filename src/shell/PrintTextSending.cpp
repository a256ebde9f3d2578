/*
 * Hands finished job bytes to an open port and turns failures into error boxes. The text check
 * belongs before any write, because a refusal means nothing may be sent. Both write functions go
 * through one helper in which 0 means success.
 */
#include "PrintTextSending.h"

#include "CmdText.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterLib.h"
#include "SettingsFiles.h"

namespace {

// The write's result; an empty job is not written and counts as sent.
int WriteJob(PortSession& port, const BArr& bytes) {
    return bytes.empty() ? 0 : port.write(bytes);
}

} // namespace

bool WritePrintJob(PortSession& port, const BArr& bytes) {
    return WriteJob(port, bytes) == 0;
}

bool WritePrintJobOrReport(PortSession& port, const BArr& bytes) {
    const int result = WriteJob(port, bytes);
    // An empty job arrives here as 0 and raises no box.
    if (result != 0)
        ShowPortFailure(PortStep::Send, result);
    return result == 0;
}

bool TextFitsCommandFields(const QString& text, JobLanguage language) {
    const std::optional<QChar> refused = RefusedFieldCharacter(text, language);
    if (!refused)
        return true;
    // A local copy, because replace changes the string in place.
    QString message = LangText("FormPrintText_MSGRefusedCharacter");
    ShowErrorBox(message.replace(QLatin1String("{0}"), RefusedCharacterText(*refused)));
    return false;
}

void RunPrintJob(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    }
}
