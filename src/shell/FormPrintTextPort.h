#pragma once
// The current port as the test-text dialogs use it: opened through the port
// dispatch, closed when the print ends on every path, every result kept in
// gLastSdkResult and every failure shown in an error box.
#include "Bytes.h"
#include "PortSession.h"
#include "PrintTextJobs.h"

#include <QString>

#include <functional>
#include <optional>

class PrintTextPort {
public:
    // Opens gPortName (0 and 5 count as open); else the open error box.
    bool open();
    // One write; an empty job is not written and counts as sent.
    bool write(const BArr& bytes);
    // The same, with the error box of the failed write.
    bool writeOrReport(const BArr& bytes);

private:
    std::optional<PortSession> port_;
};

// An error box titled with the error title.
void ShowPrintTextError(const QString& text);

// True when every line of the text can go into the fields of the language;
// otherwise an error box names the character the printer could not take, and
// nothing is to be sent.
bool TextFitsCommandFields(const QString& text, JobLanguage language);

// Runs a print button's job; an error it raises is shown, never let through
// to the event loop.
void RunPrintJob(const std::function<void()>& job);
