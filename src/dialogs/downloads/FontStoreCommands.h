#pragma once
// The font manager's exchanges with the printer's font store, on the port the
// caller opened, through the text-command layer: the font list, the space of
// one memory, the start of a download and the delete of a font.
#include <QByteArray>
#include <QString>

#include <optional>

struct FontSpace {
    QString used;
    QString free;
};

// getval "fonts": the printer's list, empty when it names none.
QString ReadFontListAnswer();
// The used and free bytes of RAM or flash, as the printer wrote them;
// nullopt when either answer stayed out.
std::optional<FontSpace> ReadFontSpace(bool ram);
// do "download" "fonts" "<prefixed name>": true when the printer answered "OK".
bool StartFontDownload(const QByteArray& prefixedName);
// do "delete" "fonts" "<prefixed name>", then a few reads for its "OK".
bool DeleteFont(const QString& prefixedName);
