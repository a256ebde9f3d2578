#pragma once
// The printer port library: printer objects that open a port described by a
// port setting text and move bytes over it. One implementation serves three
// independent instances, one per printer command language (ESC/POS, CPCL,
// TSPL); each keeps its own printer objects.
//
// Result codes are those of PortResult.h. A handle is a token the library
// checks on every call: a handle it did not give out, or one destroyed since,
// answers -6 and is never dereferenced.
#include "Bytes.h"
#include <QString>

#include <QStringList>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {

class PrinterPort;
struct PrinterObject; // opaque: only its address is handed out
using PrinterHandle = PrinterObject*;

// The first-byte wait of ReadDataWithin that stands for the object's read
// time-out (what ReadData waits).
inline constexpr std::int32_t kWaitReadTimeout = -1;

// The library's entries, as an interface so a caller can be tested over a
// fake library.
class PortLibraryApi {
public:
    virtual ~PortLibraryApi() = default;
    // Makes a printer object for the model and stores it in *handle.
    virtual int PrinterCreator(PrinterHandle* handle, const QString& model) = 0;
    // Closes and frees the object in *handle and empties *handle.
    virtual int PrinterDestroy(PrinterHandle* handle) = 0;
    // 0 open; 5 when the object was open already (it stays open as it was).
    virtual int PortOpen(PrinterHandle handle, const QString& setting) = 0;
    // 0, also when the port was not open.
    virtual int PortClose(PrinterHandle handle) = 0;
    virtual int WriteData(PrinterHandle handle, const std::uint8_t* bytes, std::int32_t length) = 0;
    // Waits up to the read time-out for a first byte, then gathers while
    // bytes keep coming, up to size. Nothing in time: 0 with count 0.
    virtual int ReadData(PrinterHandle handle, std::uint8_t* buffer, std::int32_t size,
                         std::int32_t* count) = 0;
    // As ReadData up to capacity, ending also after a non-zero end byte.
    virtual int ReadDataEOF(PrinterHandle handle, std::uint8_t* buffer, std::int32_t zero,
                            std::int32_t capacity, std::uint8_t zeroByte, std::uint8_t endByte,
                            std::int32_t* count) = 0;
    // As ReadDataEOF, waiting up to waitMs for the first byte instead of the
    // read time-out, so a caller's own pause is the wait: 0 takes only the
    // bytes that have arrived, without waiting for a first or a further one;
    // kWaitReadTimeout waits as ReadData does. A library without its own
    // waits answers as ReadDataEOF.
    virtual int ReadDataWithin(PrinterHandle handle, std::uint8_t* buffer, std::int32_t capacity,
                               std::uint8_t endByte, std::int32_t waitMs, std::int32_t* count) {
        (void)waitMs;
        return ReadDataEOF(handle, buffer, 0, capacity, 0, endByte, count);
    }
    // ESC/POS extras.
    virtual int PrintTextS(PrinterHandle handle, const QString& text) = 0;
    virtual int SetAlign(PrinterHandle handle, std::int32_t value) = 0;
    virtual int DefineNVImage(PrinterHandle handle, const QString& file, std::int32_t kc1,
                              std::uint8_t kc2) = 0;
    virtual int PrintNVImage(PrinterHandle handle, std::int32_t kc1, std::int32_t kc2, std::int32_t scaleX,
                             std::int32_t scaleY) = 0;
    virtual int DefineNVImageCompatible(PrinterHandle handle, const QStringList& files,
                                        std::int32_t count) = 0;
    virtual int PrintNVImageCompatible(PrinterHandle handle, std::int32_t number, std::int32_t mode) = 0;
};

class PortLibrary : public PortLibraryApi {
public:
    PortLibrary();
    ~PortLibrary() override;
    PortLibrary(const PortLibrary&) = delete;
    PortLibrary& operator=(const PortLibrary&) = delete;

    int PrinterCreator(PrinterHandle* handle, const QString& model) override;
    int PrinterDestroy(PrinterHandle* handle) override;
    int PortOpen(PrinterHandle handle, const QString& setting) override;
    int PortClose(PrinterHandle handle) override;
    int WriteData(PrinterHandle handle, const std::uint8_t* bytes, std::int32_t length) override;
    int ReadData(PrinterHandle handle, std::uint8_t* buffer, std::int32_t size, std::int32_t* count) override;
    int ReadDataEOF(PrinterHandle handle, std::uint8_t* buffer, std::int32_t zero, std::int32_t capacity,
                    std::uint8_t zeroByte, std::uint8_t endByte, std::int32_t* count) override;
    int ReadDataWithin(PrinterHandle handle, std::uint8_t* buffer, std::int32_t capacity,
                       std::uint8_t endByte, std::int32_t waitMs, std::int32_t* count) override;
    int PrintTextS(PrinterHandle handle, const QString& text) override;
    int SetAlign(PrinterHandle handle, std::int32_t value) override;
    int DefineNVImage(PrinterHandle handle, const QString& file, std::int32_t kc1, std::uint8_t kc2) override;
    int PrintNVImage(PrinterHandle handle, std::int32_t kc1, std::int32_t kc2, std::int32_t scaleX,
                     std::int32_t scaleY) override;
    int DefineNVImageCompatible(PrinterHandle handle, const QStringList& files, std::int32_t count) override;
    int PrintNVImageCompatible(PrinterHandle handle, std::int32_t number, std::int32_t mode) override;

    // How long reads wait for their first byte on this object; below 0 goes
    // back to the transport's default (50 ms, 150 ms on the network).
    int SetReadTimeout(PrinterHandle handle, int ms);

    // Closes and frees every printer object (handles given out answer -6).
    void DestroyAll();

private:
    std::shared_ptr<PrinterPort> find(PrinterHandle handle) const;
    int read(PrinterHandle handle, std::uint8_t* buffer, std::int32_t size, std::uint8_t endByte,
             std::int32_t waitMs, std::int32_t* count);
    int send(PrinterHandle handle, const std::optional<BArr>& bytes);

    mutable std::mutex mutex_;
    std::map<std::uintptr_t, std::shared_ptr<PrinterPort>> ports_;
};

// The three instances.
PortLibrary& EscPortLibrary();
PortLibrary& CpclPortLibrary();
PortLibrary& TsplPortLibrary();

} // namespace platform
