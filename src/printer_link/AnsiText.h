#pragma once
// Texts as the bytes of the system ANSI code page, as every command goes out.
#include <QString>

#include <string>

std::string AnsiFromText(const QString& text);
QString TextFromAnsi(const std::string& bytes);
// The bytes lower-cased through their Unicode form.
std::string AnsiLower(const std::string& bytes);
