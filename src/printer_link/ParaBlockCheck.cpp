/*
 * Computes the sum that ends a parameter block and compares it with the stored one; a sum of
 * 0x1234 is stored as 34 12.
 */
#include "ParaBlock.h"

#include "Checksums.h"

ParaBlockCheck CheckParaBlock(const BArr& block, int length, bool checkSum) {
    if (length < 3 || length > static_cast<int>(block.size()) || block[0] != kParaBlockMarker)
        return ParaBlockCheck::BadMarker;
    if (!checkSum)
        return ParaBlockCheck::Ok;
    const std::uint16_t sum = ByteSum16(block, length - 2);
    const bool match = block[length - 2] == (sum & 0xFF) && block[length - 1] == (sum >> 8);
    return match ? ParaBlockCheck::Ok : ParaBlockCheck::BadSum;
}

// Writes only the sum and leaves byte 0 alone, so a block without the marker still fails
// CheckParaBlock after sealing.
void SealParaBlock(BArr& block, int size) {
    if (size < 2 || size > static_cast<int>(block.size()))
        return;
    const std::uint16_t sum = ByteSum16(block, size - 2);
    block[size - 2] = static_cast<std::uint8_t>(sum & 0xFF);
    block[size - 1] = static_cast<std::uint8_t>(sum >> 8);
}
