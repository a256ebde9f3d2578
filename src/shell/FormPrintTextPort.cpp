/*
 * Wraps the library's port calls for one print, keeps each result in gLastSdkResult and closes the
 * port at scope end if it was opened.
 */
#include "FormPrintTextPort.h"

#include "CmdText.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PrinterLib.h"

PrintTextPort::~PrintTextPort() {
    // A refused open leaves nothing to close, and gLastSdkResult keeps the open error.
    if (open_)
        gLastSdkResult = PrtPortClose();
}

bool PrintTextPort::open(OpenMessage message) {
    const int result = PrtPortOpen(gPortName);
    gLastSdkResult = result;
    if (result != 0 && result != 5) {
        if (message == OpenMessage::TextAndCode)
            ShowOpenPortError(result);
        else
            ShowPrintTextError(gErr_OpenPort);
        return false;
    }
    open_ = true;
    return true;
}

bool PrintTextPort::write(const BArr& bytes) {
    // Returns before the library call, so gLastSdkResult keeps its earlier value.
    if (bytes.empty())
        return true;
    gLastSdkResult = PrtWriteData(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return gLastSdkResult == 0;
}

bool PrintTextPort::writeOrReport(const BArr& bytes) {
    if (write(bytes))
        return true;
    ShowPrintTextError(gErr_WriteData);
    return false;
}

void ShowPrintTextError(const QString& text) {
    ShowMessage(gMSG_Title_Error, text, QMessageBox::Critical);
}

void RunPrintJob(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& error) {
        // The exception text is read in the system's local encoding.
        ShowPrintTextError(QString::fromLocal8Bit(error.what()));
    }
}
