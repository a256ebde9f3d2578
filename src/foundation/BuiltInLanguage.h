#pragma once
// The texts of the shipped language file, compiled into the program, so that
// no window shows blank buttons, titles or boxes when the language file
// beside the program is missing, lacks the user's language or was cut short:
// a text the file does not hold comes from the built-in English section (the
// other sections, such as [LanguageCollect], from their built-in selves).
#include <QString>

// True for the language file that has built-in texts (files/ holds it under
// this name).
bool HasBuiltInTexts(const QString& file);

// The value of key in section of the language file at path, or its built-in
// text when the file, the section or the key is missing. *found false when
// neither holds it.
QString LanguageFileValue(const QString& path, const QString& file, const QString& section,
                          const QString& key, bool* found = nullptr);

// Empty when the language file at path holds the section with every built-in
// text of it; else the message that names the file: missing (or unreadable),
// or lacking texts of the language. The message is in the language of
// section, from the file where it has it, else built in.
QString LanguageFileProblem(const QString& path, const QString& file, const QString& section);
