#pragma once
// The permission table of our command library: a text file beside the
// library whose rows give, per model, the value of a ten-digit permission
// number ("ZW-G365,0103510004,2").
#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>

namespace zandevor {

// Permission number text -> value, for one model.
using PermissionValues = QHash<QString, std::int32_t>;

// The rows of one model from the table's content (UTF-8, a byte-order mark
// allowed). Blank lines and lines starting with ";" or "#" are notes; a line
// that is not model, ten digits and a 32-bit integer separated by commas is
// skipped; the first row of a number wins.
PermissionValues ParsePermissions(const QByteArray& content, const QString& model);

// The same read from a file; a missing or unreadable file gives no rows.
PermissionValues LoadPermissions(const QString& path, const QString& model);

} // namespace zandevor
