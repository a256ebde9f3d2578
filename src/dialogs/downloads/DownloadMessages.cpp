#include "DownloadMessages.h"

#include "FileHelpers.h"
#include "Global.h"
#include "PackTransfer.h"

#include <QFileInfo>

std::optional<BArr> ReadDownloadFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        ShowDownloadError(gErr_FileNotExist);
        return std::nullopt;
    }
    if (info.size() > kMaxPackFileBytes) {
        ShowDownloadError(gErr_FileToBig);
        return std::nullopt;
    }
    bool ok = false;
    BArr bytes = ReadFileBytes(path, &ok);
    if (!ok) {
        ShowDownloadError(gErr_FileNotExist);
        return std::nullopt;
    }
    return bytes;
}
