/*
 * Converts between QString and bytes in the system ANSI code page; lower-casing decodes first, so
 * that it works on whole characters instead of single bytes.
 */
#include "AnsiText.h"

#include "CodePage.h"
#include "SystemLocale.h"

std::string AnsiFromText(const QString& text) {
    return platform::EncodeCodePage(text, platform::SystemAnsiCodePage()).toStdString();
}

QString TextFromAnsi(const std::string& bytes) {
    return platform::DecodeCodePage(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    platform::SystemAnsiCodePage());
}

std::string AnsiLower(const std::string& bytes) {
    return AnsiFromText(TextFromAnsi(bytes).toLower());
}
