#pragma once
// The per-user folder for application data: the XDG data folder.
#include <QString>

namespace platform {

// $XDG_DATA_HOME when it is an absolute path, else the home folder's
// ".local/share"; without a usable home folder the empty text. Never the
// root of the file system, so callers never create folders there.
QString LocalAppDataDir();

} // namespace platform
