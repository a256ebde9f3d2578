#pragma once
// Post-processing of every value ReadFilesIni reads: the [ParameterSet] lists
// of the printer-type files get the built-in model list of their key
// appended, four language sections are answered by the language library when
// it is loaded, and one Label edition offers one more language. File,
// section and key names compare exactly, case included.
#include <QString>

QString PostProcessIniValue(const QString& file, const QString& section, const QString& key,
                            const QString& value);

// The value with the built-in list of the key appended (no separator: the
// two framing commas stand side by side), for [ParameterSet] of the Mobile
// and Label printer-type files; otherwise the value unchanged.
QString AppendBuiltinMobileFtnList(const QString& file, const QString& section, const QString& key,
                                   const QString& value);
QString AppendBuiltinLabelFtnList(const QString& file, const QString& section, const QString& key,
                                  const QString& value);

// For the two language files: "_FontCharset" is "1" for section "1042" and
// defaults to "1" in the other library sections; any other key of those
// sections comes from the language library when its entry is loaded.
QString ReadLanguageTextViaLib(const QString& file, const QString& section, const QString& key,
                               const QString& value);

// Hands PostProcessIniValue to ReadFilesIni.
void InstallIniPostProcess();
