#pragma once
// The ESC/POS printer's stored images, added to an EmulatedPrinter: NV
// graphics under two-character key codes (GS ( L functions 0, 3, 64, 65, 66
// and 69, and GS 8 L function 67, whose raster may come in many pieces), the
// older NV bit images (FS q, FS p), alignment (ESC a), initialise (ESC @), the
// cut (GS V B) and the text it prints. The memory figures follow what is stored.
#include "EmulatedPrinter.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class EmulatedEscGraphics : public EmulatedProtocol {
public:
    // A graphic as stored: width and height in dots, the raster rows top first.
    struct Graphic {
        int width = 0;
        int height = 0;
        BArr raster;
        std::uint32_t declaredCount = 0; // the count bytes of its define command
    };
    // An NV bit image of FS q: size in dots and its column-format data.
    struct BitImage {
        int width = 0;
        int height = 0;
        BArr columns;
    };

    explicit EmulatedEscGraphics(std::uint32_t capacity = 262144) : capacity_(capacity) {}

    void store(const std::string& keyCode, Graphic graphic);
    std::map<std::string, Graphic> graphics() const;
    std::vector<BitImage> bitImages() const;
    std::vector<std::string> printedGraphics() const;
    std::vector<int> printedBitImages() const;
    std::vector<int> alignments() const;
    std::string printedText() const;
    int cuts() const;
    int initialises() const;
    std::uint32_t remaining() const;

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    Take takeGsParen(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers);
    Take takeGsEight(const BArr& input, std::size_t& consumed);
    Take takeFsQ(const BArr& input, std::size_t& consumed);
    std::uint32_t remainingLocked() const;

    mutable std::mutex mutex_;
    std::uint32_t capacity_;
    std::map<std::string, Graphic> graphics_;
    std::vector<BitImage> bitImages_;
    std::vector<std::string> printedGraphics_;
    std::vector<int> printedBitImages_;
    std::vector<int> alignments_;
    std::string text_;
    int cuts_ = 0;
    int initialises_ = 0;
};
