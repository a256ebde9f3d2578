/*
 * Lets the user pick a file for a download and opens it for sending once it has passed the checks.
 * Refusals are shown here, so a caller needs to test only for nullopt or an empty text and adds no
 * box of its own.
 */
#include "DownloadFiles.h"

#include "DownloadMessages.h"
#include "FileDialogs.h"
#include "FormHelpers.h"
#include "Global.h"
#include "NumberHelpers.h"
#include "PackTransfer.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QFileInfo>
#include <QListWidget>

std::optional<PacketFile> OpenDownloadFile(const QString& path, std::int64_t maxBytes) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ShowErrorBox(gErr_FileNotExist);
        return std::nullopt;
    }
    // The size checks below ask the opened file, so opening has to come first.
    std::optional<PacketFile> file = PacketFile::Open(path);
    if (!file) {
        ShowErrorBox(FileUnreadableText(path));
        return std::nullopt;
    }
    if (file->size() == 0) {
        ShowErrorBox(WithFileName(LangKey("msgDownloadFileEmpty"), path));
        return std::nullopt;
    }
    // The stricter of the two limits wins; a file exactly that large is still taken.
    const std::int64_t limit = std::min(maxBytes, kMaxPackFileBytes);
    if (file->size() > limit) {
        QString text = WithFileName(LangKey("msgDownloadFileTooLarge"), path);
        text = ReplaceFirst(text, QStringLiteral("{1}"), FormatThousands(QString::number(file->size())));
        ShowErrorBox(ReplaceFirst(text, QStringLiteral("{2}"), FormatThousands(QString::number(limit))));
        return std::nullopt;
    }
    return file;
}

QString AddChosenFile(QListWidget* list, const QString& filter) {
    const QString path = AskOpenFileName(list->window(), QString(), filter);
    if (!path.isEmpty()) {
        list->addItem(path);
        // Rows count from 0, so the entry just added is count - 1.
        list->setCurrentRow(list->count() - 1);
    }
    return path;
}
