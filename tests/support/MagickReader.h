#pragma once
// An independent reading of image files: ImageMagick's convert turns a file
// into one gray byte per pixel (0 black, 255 white).
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <optional>

// The pixels of the file as ImageMagick reads them; nullopt when its convert
// is not installed, an empty array when it could not read the file.
inline std::optional<QByteArray> MagickGray(const QString& file) {
    const QString convert = QStandardPaths::findExecutable("convert");
    if (convert.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(convert, {file, "-depth", "8", "gray:-"});
    process.waitForFinished(60000);
    return process.exitCode() == 0 ? process.readAllStandardOutput() : QByteArray();
}
