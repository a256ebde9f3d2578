#pragma once
// The printed length of the selected printer, for the main window's
// printed-length button.
#include <QString>

// The printed length in meters as text in value and true, or false with the
// reason in errorText. value starts as "0", errorText as empty. With
// openClose the port gPortName is opened here and closed again on every path.
bool GetPrinterMileage(bool openClose, QString& value, QString& errorText);
