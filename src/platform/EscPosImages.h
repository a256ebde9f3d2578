#pragma once
// The ESC/POS commands of the port library's extra calls (text, alignment and
// stored images), built from texts and 1-bit images. Byte building only: no
// port is touched here, and image files are read through the installed loader.
#include "Bytes.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform {

// A 1-bit image: width x height dots, row by row, 1 = black.
struct MonoImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> dots;
    bool black(int x, int y) const { return dots[static_cast<std::size_t>(y) * width + x] != 0; }
};

// Reads an image file as a 1-bit image; nullopt when it cannot. The port
// library has no image decoder of its own: the program installs one at start.
using MonoImageLoader = std::function<std::optional<MonoImage>(const QString& path)>;
void SetMonoImageLoader(MonoImageLoader loader);
std::optional<MonoImage> LoadMonoImage(const QString& path);

// The largest NV bit image FS q can store, in dots.
inline constexpr int kMaxNvImageWidth = 1023 * 8;
inline constexpr int kMaxNvImageHeight = 288 * 8;

// FS q n [xL xH yL yH d...]...: the images as NV bit images 1 to n, each
// padded to a multiple of 8 dots both ways and sent in column format (one
// byte is 8 dots of a column, top dot in the high bit). nullopt when there are
// no images, more than 255, or one is empty or beyond 8184 x 2304 dots.
std::optional<BArr> BuildDefineNvImages(const std::vector<MonoImage>& images);
// FS p n m: prints NV bit image n (1-255) in mode m (0-3).
std::optional<BArr> BuildPrintNvImage(int number, int mode);
// GS 8 L ... fn 67: defines one NV graphics image in raster format under the
// key codes kc1 kc2 (each 32-126).
std::optional<BArr> BuildDefineNvGraphics(const MonoImage& image, int kc1, int kc2);
// GS ( L ... fn 69: prints the NV graphics image kc1 kc2, scaled x by y (1-2).
std::optional<BArr> BuildPrintNvGraphics(int kc1, int kc2, int scaleX, int scaleY);
// ESC a n: alignment 0 left, 1 centre, 2 right.
std::optional<BArr> BuildSetAlign(int value);

// The text in the system ANSI code page, as the printer prints it.
BArr BuildPrintText(const QString& text);
// The define commands of the files read through LoadMonoImage: FS q for the
// first count files, GS 8 L for one file. nullopt when count is out of range,
// a file cannot be read or the builder refuses.
std::optional<BArr> BuildDefineNvImagesFromFiles(const QStringList& files, int count);
std::optional<BArr> BuildDefineNvGraphicsFromFile(const QString& file, int kc1, int kc2);

} // namespace platform
