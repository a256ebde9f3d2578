#include "PrintTextSending.h"

#include "CmdText.h"
#include "Global.h"
#include "MessageBoxes.h"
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

void ShowPrintTextError(const QString& text) {
    ShowMessage(gMSG_Title_Error, text, QMessageBox::Critical);
}

bool TextFitsCommandFields(const QString& text, JobLanguage language) {
    const std::optional<QChar> refused = RefusedFieldCharacter(text, language);
    if (!refused)
        return true;
    QString message = LangText("FormPrintText_MSGRefusedCharacter");
    ShowPrintTextError(message.replace(QLatin1String("{0}"), RefusedCharacterText(*refused)));
    return false;
}

void RunPrintJob(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        ShowPrintTextError(QString::fromLocal8Bit(error.what()));
    }
}
