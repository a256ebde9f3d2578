#pragma once
// The words for a failed port call, shared by every box that reports one:
// what failed, why (the reason the port layer recorded beside the code) and
// what to check, with the library's code last for support.
#include <QString>

// The step of the port's use that failed.
enum class PortStep {
    Open,    // the port could not be opened
    Send,    // bytes could not be sent
    Receive, // the printer's answer could not be read
};

// The full message for the step's failure with the code, in the current
// language, for the port setting given (the selected port, gPortName, when
// none is).
QString PortFailureText(PortStep step, int code);
QString PortFailureText(PortStep step, int code, const QString& port);
// An error box with PortFailureText.
void ShowPortFailure(PortStep step, int code);
