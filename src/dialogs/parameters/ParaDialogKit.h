#pragma once
// Small pieces the parameter dialogs of every engine share (block, integer
// key and device object).
#include <QString>
#include <QStringList>

#include <initializer_list>

// A language text of the current language ("" for a missing key).
QString ParaLangText(const char* key);
// The texts of the keys, in order.
QStringList ParaLangTexts(std::initializer_list<const char*> keys);
