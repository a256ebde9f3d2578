#pragma once
// Whether a picture file holds all of its pixel data. The image reader fills
// the missing part of a JPEG, GIF or BMP that was cut short (a copy that
// stopped half-way) with grey or nothing and reports success; such a picture
// must not reach a printer.
#include <QByteArray>

// True when the bytes of a picture of the given image-reader format ("jpeg",
// "gif", "bmp") reach the end of its (first) image; true for other formats,
// whose reader refuses a cut file itself.
bool PictureDataComplete(const QByteArray& bytes, const char* format);
