#include "ImageConvert.h"

#include "EscPosImages.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PictureCompleteness.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <cmath>

namespace {

// Each side fits the 16-bit fields of the formats the printers take.
constexpr int kMaxSide = 65535;
constexpr qsizetype kMaxMonoBytes = 64 * 1024 * 1024;

// The image-reader format of each extension we convert.
struct ImageKind {
    const char* extension;
    const char* format;
};
constexpr ImageKind kImageKinds[] = {
    {".bmp", "bmp"}, {".jpg", "jpeg"}, {".jpeg", "jpeg"}, {".png", "png"}, {".gif", "gif"},
};

const char* formatOfExtension(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return nullptr;
    const QString extension = name.mid(dot).toLower(); // cameras write ".JPG"
    for (const auto& kind : kImageKinds)
        if (extension == QLatin1String(kind.extension))
            return kind.format;
    return nullptr;
}

void showError(const QString& text) {
    ShowMessage(gMSG_Title_Error, text, QMessageBox::Critical);
}

bool sizeFits(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide &&
           static_cast<qsizetype>(MonoImage::bytesPerLineFor(size.width())) * size.height() <= kMaxMonoBytes;
}

// The picture at the target size, or a null image.
QImage readScaled(const QString& path, const char* format, float factor) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QBuffer bytes;
    bytes.setData(file.readAll());
    if (!PictureDataComplete(bytes.data(), format))
        return {};
    QImageReader reader(&bytes, format);
    const QSize source = reader.size(); // from the header; invalid when unreadable
    if (source.isValid()) {
        const QSize target = ScaledImageSize(source, factor);
        if (!sizeFits(target))
            return {};
        if (target != source)
            reader.setScaledSize(target);
    }
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};
    if (!source.isValid()) { // the header told no size: scale what was read
        const QSize target = ScaledImageSize(image.size(), factor);
        if (!sizeFits(target))
            return {};
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return sizeFits(image.size()) ? image : QImage();
}

} // namespace

QSize ScaledImageSize(QSize size, float factor) {
    const double f = factor;
    return {static_cast<int>(std::nearbyint(f * size.width())),
            static_cast<int>(std::nearbyint(f * size.height()))};
}

MonoImage ThresholdToMono(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    MonoImage mono(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        std::uint8_t* target = mono.row(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            int gray = qGray(pixel);
            if (alpha != 255) // laid over white
                gray = (gray * alpha + 255 * (255 - alpha)) / 255;
            if (gray < 128)
                target[x >> 3] |= static_cast<std::uint8_t>(0x80u >> (x & 7));
        }
    }
    return mono;
}

MonoImage MonoFromBlackPixels(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    MonoImage mono(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == 0)
                mono.setBlack(x, y);
    }
    return mono;
}

bool ConvertImageToMonoBmp(const QString& imagePath, const QString& bmpPath, float factor) {
    if (!QFileInfo(imagePath).isFile()) {
        showError(gErr_FileNotExist);
        return false;
    }
    const char* format = formatOfExtension(imagePath);
    const QImage image = format ? readScaled(imagePath, format, factor) : QImage();
    if (image.isNull() || !WriteBmp1(bmpPath, ThresholdToMono(image))) {
        showError(gE_IC);
        return false;
    }
    return true;
}

bool CheckImageWidth(const QString& bmpPath, int maxWidth) {
    if (!QFileInfo(bmpPath).isFile()) {
        showError(gErr_FileNotExist);
        return false;
    }
    const QSize size = QImageReader(bmpPath, "bmp").size();
    if (!size.isValid()) {
        showError(gE_IC);
        return false;
    }
    if (size.width() <= maxWidth)
        return true;
    showError(gE_ITW);
    return false;
}

QString GetNextFreeNvKey(const BArr& keyListAnswer) {
    QSet<QString> taken;
    for (std::size_t i = 0; i + 1 < keyListAnswer.size() && keyListAnswer[i] != 0; i += 2)
        taken.insert(QString(QChar(keyListAnswer[i])) + QChar(keyListAnswer[i + 1]));
    for (int code = 0; code < 100; ++code) {
        const QString key = QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'));
        if (!taken.contains(key))
            return key;
    }
    return {};
}

void InstallPortImageLoader() {
    platform::SetMonoImageLoader([](const QString& path) -> std::optional<platform::MonoImage> {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            return std::nullopt;
        const MonoImage mono = ThresholdToMono(image);
        platform::MonoImage dots;
        dots.width = mono.width();
        dots.height = mono.height();
        dots.dots.reserve(static_cast<std::size_t>(dots.width) * static_cast<std::size_t>(dots.height));
        for (int y = 0; y < dots.height; ++y)
            for (int x = 0; x < dots.width; ++x)
                dots.dots.push_back(mono.black(x, y) ? 1 : 0);
        return dots;
    });
}
