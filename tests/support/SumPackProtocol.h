#pragma once
// The printer side of the font store and its sum packets. The printer keeps
// fonts by their prefixed names ("E_" flash, "R_" RAM) and answers:
//   getval "fonts"                      the names, separated by "," (nothing when none)
//   getval "use_capacity[_ram]"         the bytes its fonts take in that memory
//   getval "remain_capacity[_ram]"      the bytes left there
//   getval "font_pack_length"           the pack size, 4 bytes little-endian
//   do "download" "fonts" "E_name"      "OK"; the packets that follow make that font
//   do "delete" "fonts" "E_name"        "OK" (the font is gone)
//   DC2 "F" (12 46)                     "OK"; the packets that follow make the receipt font
// A sum packet (DD CC BB AA ...) of the pack size is checked (sum, padding),
// stored at index x pack size, and answered with its first 8 bytes, status
// 00 00 and the byte sum of those 10 bytes.
#include "Bytes.h"
#include "EmulatedPrinter.h"
#include "PackFault.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class SumPackProtocol : public EmulatedProtocol {
public:
    struct Packet {
        std::uint32_t index = 0;
        std::uint16_t length = 0;
        std::vector<std::uint8_t> padding; // the distinct padding byte values
        bool sumOk = false;
        PackFault fault = PackFault::None;
    };
    // The name under which the receipt font of a DC2 "F" download is kept.
    static constexpr const char* kReceiptFont = "(receipt)";

    // Adds itself to the printer, which must outlive the traffic with it.
    explicit SumPackProtocol(EmulatedPrinter& printer) { printer.addProtocol(this); }

    // The size packets are parsed with, also the answer to "font_pack_length".
    void setPackSize(int size);
    // Another answer to "font_pack_length" (empty: none); packets keep the set size.
    void setPackLengthAnswer(BArr answer);
    // The size of each memory; the free space is what its fonts leave.
    void setMemory(std::int64_t flashBytes, std::int64_t ramBytes);
    // Another answer to one capacity key ("use_capacity", "remain_capacity_ram" ...).
    void setCapacityAnswer(const std::string& key, BArr answer);
    void addFont(const std::string& prefixedName, BArr content);
    // Delete and download requests (do "download" and DC2 "F") answered
    // with something other than "OK".
    void setDeleteAnswer(BArr answer);
    void setDownloadAnswer(BArr answer);
    void setFault(int arrival, PackFault fault) { faults_.set(arrival, fault); }
    std::function<void()> onDrop;

    std::map<std::string, BArr> fonts() const;
    std::vector<Packet> packets() const;
    // The text commands it took ("getval \"fonts\"", "do \"delete\" ...") and DC2 "F" as "DC2 F".
    std::vector<std::string> commands() const;

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    Take takeLine(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers);
    Take takePacket(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers);
    std::optional<BArr> answerLine(const std::string& line);
    std::int64_t used(bool ram) const;

    PackFaults faults_;
    mutable std::mutex mutex_;
    int packSize_ = 1024;
    std::optional<BArr> packLengthAnswer_;
    std::int64_t flashBytes_ = 1 << 20;
    std::int64_t ramBytes_ = 256 << 10;
    std::map<std::string, BArr> capacityAnswers_;
    std::map<std::string, BArr> fonts_;
    BArr deleteAnswer_ = {'O', 'K'};
    BArr downloadAnswer_ = {'O', 'K'};
    std::string target_; // the font the packets make; empty before any download
    std::vector<Packet> packets_;
    std::vector<std::string> commands_;
};
