#pragma once
// The ZPL printer's graphics in flash memory (device E:), added to an
// EmulatedPrinter: ~DGE stores a graphic sent in hexadecimal (decoded and
// checked), and formats between ^XA and ^XZ list (^HWE), delete (^IDE) or
// print (^XGE) them. getval "use_capacity", "remain_capacity" and "dpi"
// answer from what is stored.
#include "EmulatedPrinter.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class EmulatedZplGraphics : public EmulatedProtocol {
public:
    struct Graphic {
        int rowBytes = 0;
        BArr raster;
        bool wellFormed = true; // every byte two hexadecimal digits and a blank
    };

    explicit EmulatedZplGraphics(std::uint32_t capacity = 1048576, int dpi = 203)
        : capacity_(capacity), dpi_(dpi) {}

    void store(const std::string& name, Graphic graphic);
    std::map<std::string, Graphic> graphics() const;
    std::vector<std::string> printed() const;
    std::vector<std::string> deleted() const;
    // Names that the listing shows whatever is stored (to test strange names).
    void addListedName(const std::string& line);

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    Take takeDownload(const BArr& input, std::size_t& consumed);
    Take takeFormat(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers);
    BArr listing() const;
    std::uint32_t usedBytes() const;

    mutable std::mutex mutex_;
    std::uint32_t capacity_;
    int dpi_;
    std::map<std::string, Graphic> graphics_;
    std::vector<std::string> extraLines_;
    std::vector<std::string> printed_;
    std::vector<std::string> deleted_;
};
