// Certificate files from outside: the three files of a PKCS #12 split (key,
// client certificate, CA certificates) checked together, and each file cut
// with the markers of every label the certificate dialog looks for.
#include "PemBlock.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

BArr B(const std::string& text) {
    return BArr(text.begin(), text.end());
}

bool StartsWith(const BArr& bytes, const std::string& prefix) {
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool EndsWith(const BArr& bytes, const std::string& suffix) {
    return bytes.size() >= suffix.size() && std::equal(suffix.rbegin(), suffix.rend(), bytes.rbegin());
}

// A block is empty, or runs from its begin line to its end line and stands
// in the file as it was.
void CheckBlock(const BArr& block, const std::string& label, const BArr& file) {
    if (block.empty())
        return;
    const std::string begin = PemBeginMarker(label);
    const std::string end = PemEndMarker(label);
    if (!StartsWith(block, begin) || !EndsWith(block, end) || block.size() < begin.size() + end.size() ||
        std::search(file.begin(), file.end(), block.begin(), block.end()) == file.end())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const BArr key = B(data.ConsumeRandomLengthString());
    const BArr cert = B(data.ConsumeRandomLengthString());
    const BArr ca = B(data.ConsumeRemainingBytesAsString());

    const SplitCertificates split = CheckSplitCertificates(key, cert, ca);
    if (split.fault == SplitCertificates::Fault::None) {
        if (split.clientKey.empty() || split.clientCert.empty() || split.rootCa.empty())
            std::abort();
        CheckBlock(split.clientKey, "PRIVATE KEY", key);
        CheckBlock(split.clientCert, "CERTIFICATE", cert);
        CheckBlock(split.rootCa, "CERTIFICATE", ca);
    } else if (!split.clientKey.empty() || !split.clientCert.empty() || !split.rootCa.empty()) {
        std::abort();
    }
    for (const BArr* file : {&key, &cert, &ca})
        for (const char* label : {"CERTIFICATE", "PRIVATE KEY", "EC PRIVATE KEY", ""})
            CheckBlock(ExtractPemBlock(PemBeginMarker(label), PemEndMarker(label), *file), label, *file);
    return 0;
}
