#pragma once
// What the packet download windows add to the download windows' kit: their
// controls named as the form names them, and the file they send, read whole
// with the reason shown when it cannot be sent.
#include "Bytes.h"
#include "DownloadDialogKit.h"

#include <QString>
#include <QWidget>

#include <optional>

template <typename Control> Control* NewNamedControl(QWidget* parent, const char* name) {
    auto* control = new Control(parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The whole file, or nullopt (after the message) when it is missing, cannot
// be read or is too large for the packets' 32-bit lengths.
std::optional<BArr> ReadDownloadFile(const QString& path);
