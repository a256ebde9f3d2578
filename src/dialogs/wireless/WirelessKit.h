#pragma once
// Small pieces the dialogs of this folder share.
#include "DevNewPrt.h"

#include <QString>
#include <QWidget>

// The current device class of the selected printer's device object.
TDevBasePrt& Printer();

// A text of the language file's current section.
QString WifiLangText(const char* key);

// The message after a Wi-Fi set-up the printer took: the set-up text, then
// that the printer restarts by itself (the models of the printer-type file's
// automatic-restart list) or that the user is to restart it.
QString WifiSetDoneText();

// The window is gone for the user: closed, or never shown.
inline bool WindowClosed(const QWidget* window) {
    return !window->isVisible();
}
