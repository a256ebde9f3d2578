// The image converter's input side: any bytes as the picture the user picks,
// under each extension the converter takes, at the scales the dialogs use.
// What it writes must be a 1-bit bitmap it can measure again.
#include "ImageConvert.h"
#include "MessageBoxes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

constexpr const char* kExtensions[] = {".bmp", ".jpg", ".jpeg", ".png", ".gif", ".PNG"};
constexpr float kFactors[] = {1.0f, 0.5f, 0.25f, 0.75f, 2.0f};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static QTemporaryDir scratch;
    BoxTestHook boxes; // answers the error boxes of refused pictures
    FuzzedDataProvider data(bytes, size);
    const QString extension = QString::fromLatin1(data.PickValueInArray(kExtensions));
    const float factor = data.PickValueInArray(kFactors);
    const std::string picture = data.ConsumeRemainingBytesAsString();

    const QString input = scratch.filePath(QStringLiteral("picked") + extension);
    const QString output = scratch.filePath(QStringLiteral("converted.bmp"));
    QFile::remove(output);
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(picture.data(), static_cast<qint64>(picture.size())) !=
                static_cast<qint64>(picture.size()))
            std::abort();
    }
    if (ConvertImageToMonoBmp(input, output, factor)) {
        QImageReader reader(output, "bmp");
        const QSize converted = reader.size();
        if (!converted.isValid() || converted.isEmpty() || !CheckImageWidth(output, converted.width()))
            std::abort();
    }
    return 0;
}
