#pragma once
// A port library wired to an EmulatedPrinter in the same process, to plug into
// a port-library unit (setLibrary): every write reaches the printer at once and
// each read takes (part of) one answer piece, so split and late answers reach
// the reader exactly as arranged. Results can be forced to test failures.
#include "EmulatedPrinter.h"
#include "PortLibrary.h"
#include "PortResult.h"

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

class EmulatedPortLibrary : public platform::PortLibraryApi {
public:
    explicit EmulatedPortLibrary(EmulatedPrinter& printer) : printer_(printer) {}

    int PrinterCreator(platform::PrinterHandle* handle, const QString& model) override;
    int PrinterDestroy(platform::PrinterHandle* handle) override;
    // 0, or 5 when the port is open already; forcedOpenResults go first.
    int PortOpen(platform::PrinterHandle handle, const QString& setting) override;
    int PortClose(platform::PrinterHandle handle) override;
    int WriteData(platform::PrinterHandle handle, const std::uint8_t* bytes, std::int32_t length) override;
    int ReadData(platform::PrinterHandle handle, std::uint8_t* buffer, std::int32_t size,
                 std::int32_t* count) override;
    int ReadDataEOF(platform::PrinterHandle handle, std::uint8_t* buffer, std::int32_t zero,
                    std::int32_t capacity, std::uint8_t zeroByte, std::uint8_t endByte,
                    std::int32_t* count) override;
    // Nothing pending and a wait above 0: the wait passes on the installed
    // clock (a test's fake clock records it) and whatever came meanwhile is
    // taken. The port's usual wait passes at once, as for ReadData.
    int ReadDataWithin(platform::PrinterHandle handle, std::uint8_t* buffer, std::int32_t capacity,
                       std::uint8_t endByte, std::int32_t waitMs, std::int32_t* count) override;
    // The ESC/POS extras build their bytes as the real library does and write
    // them: the printer sees the text, alignment and image commands.
    int PrintTextS(platform::PrinterHandle handle, const QString& text) override;
    int SetAlign(platform::PrinterHandle handle, std::int32_t value) override;
    int DefineNVImage(platform::PrinterHandle handle, const QString& file, std::int32_t kc1,
                      std::uint8_t kc2) override;
    int PrintNVImage(platform::PrinterHandle handle, std::int32_t kc1, std::int32_t kc2, std::int32_t scaleX,
                     std::int32_t scaleY) override;
    int DefineNVImageCompatible(platform::PrinterHandle handle, const QStringList& files,
                                std::int32_t count) override;
    int PrintNVImageCompatible(platform::PrinterHandle handle, std::int32_t number,
                               std::int32_t mode) override;

    // Puts bytes on the line as if the printer had sent them now.
    void inject(BArr piece);
    // Bytes the printer sends while the program waits for them: each read
    // that waits and finds the line empty gets the next piece; a read that
    // takes only what has arrived (a drain before a request) finds none.
    void arriveWhileWaiting(BArr piece);
    std::size_t pendingPieces() const;
    // Whether any printer object has its port open.
    bool portOpen() const;

    // Forced results (0: behave normally). A forced open failure carries
    // forcedOpenReason, recorded as the transport would record its cause.
    std::deque<int> forcedOpenResults;
    platform::PortReason forcedOpenReason = platform::PortReason::None;
    int writeResult = 0;
    int readResult = 0;
    // Called after every read with the number of reads so far.
    std::function<void(int reads)> afterRead;

    // What the program did.
    int creates = 0;
    int destroys = 0;
    int opens = 0; // library opens (forced results included)
    int closes = 0;
    int reads = 0;
    std::vector<int> readWaits;   // the first-byte wait of every ReadDataWithin
    std::vector<int> answerWaits; // the same since the last write: the reads of an answer
    std::vector<QString> openedSettings;
    std::vector<BArr> writes;
    BArr lastWrite() const;

private:
    int send(platform::PrinterHandle handle, const std::optional<BArr>& bytes);
    int take(platform::PrinterHandle handle, std::uint8_t* buffer, std::int32_t size, int waitMs,
             std::int32_t* count);
    bool valid(platform::PrinterHandle handle) const;

    EmulatedPrinter& printer_;
    mutable std::recursive_mutex mutex_;
    std::deque<BArr> pending_;
    std::deque<BArr> arriving_;
    std::uintptr_t nextHandle_ = 0x1000;
    // Live printer objects and whether each has its port open; the three
    // library units may share one emulated library.
    std::map<std::uintptr_t, bool> live_;
};
