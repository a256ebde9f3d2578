#pragma once
// Qt's own texts (the buttons of message boxes, the file dialogs, the edit
// menus) in the program's language, from the translations the Qt packages
// install.
#include <QString>

// Replaces the Qt translation in use by the one for the Windows language id;
// a language Qt has no translation for leaves Qt's English texts. True when a
// translation was loaded.
bool LoadQtTranslations(const QString& langId);
