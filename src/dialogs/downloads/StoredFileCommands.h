#pragma once
// The commands with which the stored-image and file windows address what a
// printer keeps in its memory: ESC/POS NV graphics, CPCL PCX files, ZPL
// graphics and TSPL files. Byte building only; names are the bytes that go
// out (checked by the caller, see PrinterFileNames.h).
#include "Bmp1.h"
#include "Bytes.h"

#include <QByteArray>

#include <vector>

// The rows of a 1-bit image as the printers' raster formats want them: top
// row first, (width + 7) / 8 bytes a row, leftmost dot in the high bit, 1 =
// black, the bits after the last dot 0.
BArr RasterBytes(const MonoImage& image);

namespace EscNvGraphics {

// GS ( L requests of the NV graphics memory; the answers are read as text.
inline const BArr kTotalCapacityRequest = {0x1D, 0x28, 0x4C, 0x02, 0x00, 0x30, 0x00};
inline const BArr kRemainingCapacityRequest = {0x1D, 0x28, 0x4C, 0x02, 0x00, 0x30, 0x03};

BArr DeleteOne(const QByteArray& keyCode);
// Initialise, then delete every graphic ("CLR"): two writes.
std::vector<BArr> DeleteAll();
// Left alignment, a caption naming the key code, the graphic, a blank line
// and a cut: four writes.
std::vector<BArr> Print(const QByteArray& keyCode);
// GS 8 L, function 67, up to the first raster byte: the count of the bytes
// after it (11 + raster), the width raised to a whole byte and the height.
BArr DefineHeader(const MonoImage& image, const QByteArray& keyCode);

} // namespace EscNvGraphics

namespace CpclFiles {

inline constexpr char kDirectoryLine[] = "! U1 DIR";
inline constexpr char kStoreEnd[] = "ENDPCX.LBL";

BArr Delete(const QByteArray& name);
BArr Print(const QByteArray& name);
// The label header announcing a PCX file of size bytes stored under name;
// the file's bytes and kStoreEnd follow in their own writes.
BArr StoreHeader(const QByteArray& name, qint64 size);

} // namespace CpclFiles

namespace ZplGraphics {

// Sent as one line (the sender adds CR LF).
inline constexpr char kListLine[] = "^XA\r\n^HWE:*.GRF\r\n^XZ";

BArr Print(const QByteArray& name);
BArr Delete(const QByteArray& name);
BArr DeleteAll(const std::vector<QByteArray>& names);
// ~DGE:name,total,row bytes,data: every raster byte as two upper-case
// hexadecimal digits and a blank; no line end.
BArr Download(const QByteArray& name, const MonoImage& image);

} // namespace ZplGraphics

namespace TsplFiles {

// The memory a command addresses: flash ("F,") or the default memory.
enum class Memory { Flash, Default };

BArr ListRequest(Memory memory);
inline const BArr kSpaceRequest = {'Z', 'Z', 'Z', 'F', 'I', 'L', 'E', 'S', 'S', 'I', 'Z', 'E', '\r', '\n'};
BArr Run(const QByteArray& name);
BArr Kill(Memory memory, const QByteArray& name);
BArr KillAll(Memory memory);
// Both memories in one write, the default memory first.
BArr KillEverything();
// Sent before a file's bytes, which carry the rest of the command.
BArr DownloadPrefix(Memory memory);

} // namespace TsplFiles
