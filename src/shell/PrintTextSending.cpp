#include "PrintTextSending.h"

#include "CmdText.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterLib.h"
#include "SettingsFiles.h"

bool WritePrintJob(PortSession& port, const BArr& bytes) {
    return bytes.empty() || port.write(bytes) == 0;
}

bool WritePrintJobOrReport(PortSession& port, const BArr& bytes) {
    if (WritePrintJob(port, bytes))
        return true;
    ShowPortFailure(PortStep::Send, gLastSdkResult);
    return false;
}

bool TextFitsCommandFields(const QString& text, JobLanguage language) {
    const std::optional<QChar> refused = RefusedFieldCharacter(text, language);
    if (!refused)
        return true;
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
