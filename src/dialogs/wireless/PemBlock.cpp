/*
 * Cuts the first PEM block out of raw file bytes and checks that the key, certificate and CA
 * images each yield the block they must hold. The check builds its markers from a label, hands
 * them to the cutter with each image and takes an empty result as a missing block. Only the
 * markers are compared; the text between them is not decoded.
 */
#include "PemBlock.h"

#include <algorithm>

namespace {

constexpr std::string_view kDashes = "---";

// Offset of the first run of three '-' at or after `from`, or npos.
std::size_t FindDashes(std::string_view image, std::size_t from) {
    return from > image.size() ? std::string_view::npos : image.find(kDashes, from);
}

// An empty file counts as blank too, since all_of is true for an empty range.
bool IsBlank(const BArr& file) {
    return std::all_of(file.begin(), file.end(), [](std::uint8_t byte) {
        return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
    });
}

} // namespace

std::string PemBeginMarker(std::string_view label) {
    return "-----BEGIN " + std::string(label) + "-----";
}

std::string PemEndMarker(std::string_view label) {
    return "-----END " + std::string(label) + "-----";
}

BArr ExtractPemBlock(std::string_view beginMarker, std::string_view endMarker, const BArr& image) {
    if (beginMarker.empty() || endMarker.empty())
        return {};
    const std::string_view text(reinterpret_cast<const char*>(image.data()), image.size());
    const std::size_t begin = FindDashes(text, 0);
    if (begin == std::string_view::npos || text.substr(begin, beginMarker.size()) != beginMarker)
        return {};
    // The search resumes behind the begin marker, whose own closing dashes would match otherwise:
    // a 27-byte "-----BEGIN CERTIFICATE-----" at offset 40 is searched on from 67.
    const std::size_t end = FindDashes(text, begin + beginMarker.size());
    if (end == std::string_view::npos || text.substr(end, endMarker.size()) != endMarker)
        return {};
    const std::size_t last = end + endMarker.size();
    return BArr(image.begin() + static_cast<std::ptrdiff_t>(begin),
                image.begin() + static_cast<std::ptrdiff_t>(last));
}

SplitCertificates CheckSplitCertificates(const BArr& keyFile, const BArr& certFile, const BArr& caFile) {
    SplitCertificates split;
    if (IsBlank(keyFile)) {
        split.fault = SplitCertificates::Fault::NoKey;
        return split;
    }
    if (IsBlank(caFile)) {
        split.fault = SplitCertificates::Fault::NoCa;
        return split;
    }
    const std::string certBegin = PemBeginMarker("CERTIFICATE");
    const std::string certEnd = PemEndMarker("CERTIFICATE");
    split.clientCert = ExtractPemBlock(certBegin, certEnd, certFile);
    split.clientKey = ExtractPemBlock(PemBeginMarker("PRIVATE KEY"), PemEndMarker("PRIVATE KEY"), keyFile);
    split.rootCa = ExtractPemBlock(certBegin, certEnd, caFile);
    if (split.clientCert.empty() || split.clientKey.empty() || split.rootCa.empty()) {
        // Drops the blocks that were found, so a fault never comes with a partial set; the reset
        // also clears the fault, which is therefore set after it.
        split = {};
        split.fault = SplitCertificates::Fault::BlockMissing;
    }
    return split;
}
