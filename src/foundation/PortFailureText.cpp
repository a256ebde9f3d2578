#include "PortFailureText.h"

#include "FormHelpers.h"
#include "Global.h"
#include "PortResult.h"
#include "PortSetting.h"
#include "SettingsFiles.h"

namespace {

using platform::PortReason;

struct ReasonRow {
    PortReason reason;
    const char* key; // its text; {0} stands for the port
};

constexpr ReasonRow kReasonTexts[] = {
    {PortReason::AlreadyOpen, LangKey("PortReason_AlreadyOpen")},
    {PortReason::BadSetting, LangKey("PortReason_BadSetting")},
    {PortReason::NotFound, LangKey("PortReason_NotFound")},
    {PortReason::Busy, LangKey("PortReason_Busy")},
    {PortReason::Permission, LangKey("PortReason_Permission")},
    {PortReason::Unreachable, LangKey("PortReason_Unreachable")},
    {PortReason::Refused, LangKey("PortReason_Refused")},
    {PortReason::WriteFailed, LangKey("PortReason_WriteFailed")},
    {PortReason::WriteStalled, LangKey("PortReason_WriteStalled")},
    {PortReason::ConnectionLost, LangKey("PortReason_ConnectionLost")},
    {PortReason::NoPrinter, LangKey("PortReason_NoPrinter")},
    {PortReason::NotOpen, LangKey("PortReason_NotOpen")},
    {PortReason::BadArgument, LangKey("PortReason_BadArgument")},
};

// The port as the user knows it: the network address with its port number,
// else the port's own name (COM3, LPT1, USB) without its line settings.
// A setting that cannot be understood is shown whole.
QString PortShownName(const QString& port, const platform::PortSetting* parsed) {
    if (!parsed)
        return port.trimmed();
    if (parsed->kind == platform::PortKind::Net)
        return QString::fromStdString(parsed->host) + QLatin1Char(':') + QString::number(parsed->tcpPort);
    return port.section(QLatin1Char(','), 0, 0).trimmed();
}

const char* ReasonKey(PortReason reason, const platform::PortSetting* parsed) {
    // A USB printer has no port name to check: the user checks the printer.
    if (reason == PortReason::NotFound && parsed && parsed->kind == platform::PortKind::Usb)
        return LangKey("Lang_Word_cannotFindUSBPrinter");
    for (const ReasonRow& row : kReasonTexts)
        if (row.reason == reason)
            return row.key;
    return nullptr;
}

QString StepHead(PortStep step) {
    switch (step) {
    case PortStep::Open:
        return gErr_OpenPort;
    case PortStep::Send:
        return gErr_WriteData;
    case PortStep::Receive:
        break;
    }
    return gErr_ReadData;
}

// The cause and what to check; empty when the code has no words.
QString PortReasonText(int code, const QString& port) {
    platform::PortSetting setting;
    const bool parsed = platform::ParsePortSetting(port, setting) == platform::kPortOk;
    const platform::PortSetting* known = parsed ? &setting : nullptr;
    const char* key = ReasonKey(platform::PortReasonOf(code), known);
    if (!key)
        return {};
    QString text = LangText(key);
    return text.replace(QLatin1String("{0}"), PortShownName(port, known));
}

} // namespace

QString PortFailureText(PortStep step, int code) {
    return PortFailureText(step, code, gPortName);
}

QString PortFailureText(PortStep step, int code, const QString& port) {
    QStringList lines{StepHead(step)};
    if (const QString reason = PortReasonText(code, port); !reason.isEmpty())
        lines << reason;
    // Without its text the code still goes last, for support.
    QString codeLine = LangText("PortFailure_Code");
    if (!codeLine.contains(QLatin1String("{0}")))
        codeLine += QLatin1String(" {0}");
    lines << codeLine.replace(QLatin1String("{0}"), QString::number(code)).trimmed();
    lines.removeAll(QString());
    return lines.join(QLatin1Char('\n'));
}

void ShowPortFailure(PortStep step, int code) {
    ShowErrorBox(PortFailureText(step, code));
}
