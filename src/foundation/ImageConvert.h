#pragma once
// Pictures the user picks (BMP, JPEG, PNG, GIF) turned into the 1-bit bitmaps
// the printers store: scaled, then black where a pixel is darker than half
// brightness, transparent parts counting as white.
#include "Bmp1.h"
#include "Bytes.h"

#include <QImage>
#include <QSize>
#include <QString>

// The largest picture the program converts: its pixels, decoded at 32 bits,
// take at most this much memory (a 64-megapixel photograph), and its file is
// no larger than such pixels uncompressed. A picture is refused by its header
// before any pixel is decoded, so a larger one, or a file that is no picture
// at all, never costs more memory than this bound.
inline constexpr qint64 kMaxPictureDecodedBytes = qint64{256} << 20;
inline constexpr qint64 kMaxPictureFileBytes = kMaxPictureDecodedBytes + (qint64{1} << 20);

// factor x the size, each side rounded to nearest with halves to even
// (101 x 51 at 0.5 gives 50 x 26).
QSize ScaledImageSize(QSize size, float factor);

// Black where the pixel, laid over white, is darker than half brightness.
MonoImage ThresholdToMono(const QImage& image);

// Black exactly where the pixel's colour is black (RGB 0).
MonoImage MonoFromBlackPixels(const QImage& image);

// Converts the picture into a 1-bit bitmap file, scaled by factor (1.0 keeps
// the size). The extension, in any letter case, names the kind: ".bmp",
// ".jpg", ".jpeg", ".png" or ".gif" (its first frame). False after an error box.
// A picture beyond the bounds above gets a message of its own.
bool ConvertImageToMonoBmp(const QString& imagePath, const QString& bmpPath, float factor);

// True when the bitmap is at most maxWidth pixels wide; otherwise, or when it
// is missing or no bitmap, false after an error box.
bool CheckImageWidth(const QString& bmpPath, int maxWidth);

// The request that makes an ESC/POS printer list the key codes of its stored
// graphics (GS ( L, function 64, pattern "KC").
inline const BArr kNvKeyListRequest = {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x40, 0x4B, 0x43};

// The first two-digit key code ("00" to "99") that the printer's answer to
// kNvKeyListRequest does not list: two-byte codes up to the ending zero byte.
// Empty when all hundred are taken.
QString GetNextFreeNvKey(const BArr& keyListAnswer);

// Gives the port library its image reader: the stored-image calls of the
// ESC/POS library take image files, and the platform layer decodes none itself.
void InstallPortImageLoader();
