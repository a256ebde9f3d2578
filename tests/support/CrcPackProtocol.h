#pragma once
// The printer side of the CRC packets of firmware and font updates: a V1 do
// command "ota" or "font_download" followed by offset, length, CRC-32 and
// payload. The printer checks the CRC, writes the payload at its offset into
// the file of that verb (a packet at offset 0 starts the file anew) and
// answers 1B 1C 26, four bytes and the status (0 accepted, 1 refused). It also
// answers getval "pack_length" with the pack size it was given.
#include "Bytes.h"
#include "EmulatedPrinter.h"
#include "PackFault.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class CrcPackProtocol : public EmulatedProtocol {
public:
    struct Packet {
        std::string verb;
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        bool crcOk = false;
        PackFault fault = PackFault::None;
    };

    // Adds itself to the printer, which must outlive the traffic with it.
    explicit CrcPackProtocol(EmulatedPrinter& printer) : printer_(printer) { printer.addProtocol(this); }

    // getval "pack_length": the size as 4 bytes, little-endian ...
    void setPackLength(std::uint32_t size);
    // ... or any answer at all (empty: none).
    void setPackLengthAnswer(BArr answer);
    void setFault(int arrival, PackFault fault) { faults_.set(arrival, fault); }
    // Called on the emulator's thread for a Drop fault (a test closes the connection there).
    std::function<void()> onDrop;

    BArr file(const std::string& verb) const;
    std::vector<Packet> packets() const;

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    EmulatedPrinter& printer_;
    PackFaults faults_;
    mutable std::mutex mutex_;
    std::map<std::string, BArr> files_;
    std::vector<Packet> packets_;
};
