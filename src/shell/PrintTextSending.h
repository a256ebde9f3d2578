#pragma once
// What the test-text dialogs share. Their port is a PortSession of one
// operation: opened through the port dispatch, closed when the print ends on
// every path, every result kept in gLastSdkResult and a failed open shown in
// the error box.
#include "Bytes.h"
#include "PrintTextJobs.h"

#include <QString>

#include <functional>

class PortSession;

// One write of a job on the open port; an empty job is not written and
// counts as sent.
bool WritePrintJob(PortSession& port, const BArr& bytes);
// The same, with the error box of the failed write.
bool WritePrintJobOrReport(PortSession& port, const BArr& bytes);

// True when every line of the text can go into the fields of the language;
// otherwise an error box names the character the printer could not take, and
// nothing is to be sent.
bool TextFitsCommandFields(const QString& text, JobLanguage language);

// Runs a print button's job; an error it raises is shown, never let through
// to the event loop.
void RunPrintJob(const std::function<void()>& job);
