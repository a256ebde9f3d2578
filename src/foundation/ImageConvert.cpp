/*
 * Reads picture files within fixed memory bounds and reduces them to black and white dots for the
 * printers. ConvertImageToMonoBmp takes the format from the extension, lets readScaled check and
 * decode the file, thresholds the result and writes the bitmap, with an error box for each
 * failure. The loader handed to the port library takes the same path through readScaled and
 * ThresholdToMono, but reports failure by an empty result and no box. The width check and the
 * search for a free key stand apart from this path.
 */
#include "ImageConvert.h"

#include "EscPosImages.h"
#include "FileHelpers.h"
#include "FormHelpers.h"
#include "Global.h"
#include "PictureCompleteness.h"
#include "SettingsFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <cmath>

namespace {

// Each side fits the 16-bit fields of the formats the printers take.
constexpr int kMaxSide = 65535;
// Needed beside the side limit: 65535 x 65535 dots pass that one, yet take about 512 MB at one bit
// each.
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
    // The search covers the file name alone, so a dot in a folder name is not taken for an
    // extension.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return nullptr;
    const QString extension = name.mid(dot).toLower(); // cameras write ".JPG"
    for (const auto& kind : kImageKinds)
        if (extension == QLatin1String(kind.extension))
            return kind.format;
    return nullptr;
}

// Scaling can round a side down to zero, 1 pixel at 0.3 for instance, so empty sizes are refused
// here too. The sides are tested before the product, which keeps the product small enough for its
// type.
bool sizeFits(QSize size) {
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxSide && size.height() <= kMaxSide &&
           static_cast<qsizetype>(MonoImage::bytesPerLineFor(size.width())) * size.height() <= kMaxMonoBytes;
}

// Widened to 64 bits before multiplying, as the sides come from a file header and may be huge.
// 8192 x 8192 at 4 bytes is exactly 256 MB and still passes.
bool decodedFits(QSize size) {
    return static_cast<qint64>(size.width()) * size.height() * 4 <= kMaxPictureDecodedBytes;
}

// Tells ConvertImageToMonoBmp which message to show. NotAPicture also covers a scaled size outside
// the bounds and a failed decode.
enum class PictureRead { Done, Unreadable, NotAPicture, TooLarge };

// The picture at the target size. Its header is read first and alone: a file
// that is no picture of the format (any format the reader knows when format
// is null), or a picture beyond the bounds, is refused before its data is
// read or a pixel decoded.
PictureRead readScaled(const QString& path, const char* format, float factor, QImage& image) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureRead::Unreadable;
    QImageReader header(&file, format);
    const QSize source = header.size();
    const QByteArray kind = header.format();
    if (!source.isValid() || kind.isEmpty())
        return PictureRead::NotAPicture;
    if (!decodedFits(source) || file.size() > kMaxPictureFileBytes)
        return PictureRead::TooLarge;
    const QSize target = ScaledImageSize(source, factor);
    if (!sizeFits(target))
        return PictureRead::NotAPicture;
    // The header reader has moved the file position; without the seek readAll would miss the start
    // of the file.
    if (!file.seek(0))
        return PictureRead::NotAPicture;
    QBuffer bytes;
    // From here on the completeness check and the decoder work on the same bytes in memory, even
    // if the file changes on disk.
    bytes.setData(file.readAll());
    if (!PictureDataComplete(bytes.data(), kind.constData()))
        return PictureRead::NotAPicture;
    QImageReader reader(&bytes, kind);
    // Qt takes this limit in megabytes, so the shift turns the byte bound into 256. The setting is
    // static and holds for other image readers in the program as well.
    reader.setAllocationLimit(static_cast<int>(kMaxPictureDecodedBytes >> 20));
    if (reader.size() != source) // the data behind the header tells another picture
        return PictureRead::NotAPicture;
    if (target != source)
        reader.setScaledSize(target);
    // The size is tested again on the image itself, because the later steps allocate by it and not
    // by the target.
    if (!reader.read(&image) || image.isNull() || !sizeFits(image.size()))
        return PictureRead::NotAPicture;
    return PictureRead::Done;
}

QString tooLargeText(const QString& path) {
    QString text = LangText("msgPictureTooLarge");
    if (text.isEmpty()) // a refusal never depends on the language file
        text = QStringLiteral(
            "The picture {0} is too large to convert: the program converts pictures of at most "
            "{1} MB.");
    return text.replace(QLatin1String("{0}"), QDir::toNativeSeparators(path))
        .replace(QLatin1String("{1}"), QString::number(kMaxPictureDecodedBytes >> 20));
}

} // namespace

QSize ScaledImageSize(QSize size, float factor) {
    // The factor is widened so that the product is not first rounded to float precision. nearbyint
    // follows the current rounding mode, which sends halves to even by default.
    const double f = factor;
    return {static_cast<int>(std::nearbyint(f * size.width())),
            static_cast<int>(std::nearbyint(f * size.height()))};
}

MonoImage ThresholdToMono(const QImage& image) {
    // ARGB32 keeps colours not multiplied by alpha, which the blend below relies on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    MonoImage mono(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        std::uint8_t* target = mono.row(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            int gray = qGray(pixel);
            // A black pixel with alpha 128 becomes 255 * 127 / 255 = 127 and prints black; with
            // alpha 100 it becomes 155 and stays white.
            if (alpha != 255) // laid over white
                gray = (gray * alpha + 255 * (255 - alpha)) / 255;
            // Gray 128 itself stays white. The leftmost dot is the highest bit: x = 10 goes to
            // byte 1 with mask 0x20. Bits are only ever set, so the new image has to start out
            // white.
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
        ShowErrorBox(gErr_FileNotExist);
        return false;
    }
    const char* format = formatOfExtension(imagePath);
    QImage image;
    // An unlisted extension counts as no picture, and the file is not even opened.
    const PictureRead read = format ? readScaled(imagePath, format, factor, image) : PictureRead::NotAPicture;
    if (read == PictureRead::TooLarge) {
        ShowErrorBox(tooLargeText(imagePath));
        return false;
    }
    if (read == PictureRead::Unreadable) {
        ShowErrorBox(FileUnreadableText(imagePath));
        return false;
    }
    // The bitmap is written only after a complete read, and a failed write shows the same message
    // as a failed conversion.
    if (read != PictureRead::Done || !WriteBmp1(bmpPath, ThresholdToMono(image))) {
        ShowErrorBox(gE_IC);
        return false;
    }
    return true;
}

bool CheckImageWidth(const QString& bmpPath, int maxWidth) {
    if (!QFileInfo(bmpPath).isFile()) {
        ShowErrorBox(gErr_FileNotExist);
        return false;
    }
    // Asks for the size alone, so no pixels are decoded for this check.
    const QSize size = QImageReader(bmpPath, "bmp").size();
    if (!size.isValid()) {
        ShowErrorBox(gE_IC);
        return false;
    }
    if (size.width() <= maxWidth)
        return true;
    ShowErrorBox(gE_ITW);
    return false;
}

QString GetNextFreeNvKey(const BArr& keyListAnswer) {
    QSet<QString> taken;
    // Steps in pairs and stops at the zero byte, at the end or before a lone last byte. The bytes
    // "0", "0", "0", "1", 0 mark "00" and "01" as taken, so the result is "02".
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
        QImage image;
        // With a null format the reader recognises the kind by itself, so the extension does not
        // matter here. Factor 1.0 keeps the size.
        if (readScaled(path, nullptr, 1.0f, image) != PictureRead::Done)
            return std::nullopt;
        const MonoImage mono = ThresholdToMono(image);
        platform::MonoImage dots;
        dots.width = mono.width();
        dots.height = mono.height();
        // This form takes one element per dot, row after row from the top, with 1 for black; the
        // packed bits are spread out for it.
        dots.dots.reserve(static_cast<std::size_t>(dots.width) * static_cast<std::size_t>(dots.height));
        for (int y = 0; y < dots.height; ++y)
            for (int x = 0; x < dots.width; ++x)
                dots.dots.push_back(mono.black(x, y) ? 1 : 0);
        return dots;
    });
}
