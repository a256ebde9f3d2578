#pragma once
// The PEM texts that go to the printer for an enterprise Wi-Fi account, cut
// out of the files the certificate split writes (openssl puts attribute lines
// in front of each block). Plain bytes in, plain bytes out: these read files
// from outside and must hold up against any content.
#include "Bytes.h"

#include <string>
#include <string_view>

// "-----BEGIN <label>-----" and "-----END <label>-----", as RFC 7468 writes them.
std::string PemBeginMarker(std::string_view label);
std::string PemEndMarker(std::string_view label);

// The first block of the image: the first run of three '-' must start the
// begin marker, and the next run of three '-' behind it the end marker. The
// block runs from the first byte of the begin marker to the last byte of the
// end marker; empty when either marker is not where it must be. Only the first
// block counts: of several certificates only the first is taken.
BArr ExtractPemBlock(std::string_view beginMarker, std::string_view endMarker, const BArr& image);

// The three texts of one account, checked together before anything goes to
// the printer.
struct SplitCertificates {
    enum class Fault {
        None,
        NoKey,        // the key file is empty: nothing came out of the split
        NoCa,         // the file holds no CA certificate
        BlockMissing, // a file does not start with the block it must hold
    };
    Fault fault = Fault::None;
    BArr clientCert; // "CERTIFICATE"
    BArr clientKey;  // "PRIVATE KEY", the unencrypted PKCS #8 form
    BArr rootCa;     // the first "CERTIFICATE" of the CA file
};

// Checks the split's three file images in the order the user learns of them:
// an empty key file, then an empty CA file, then each block.
SplitCertificates CheckSplitCertificates(const BArr& keyFile, const BArr& certFile, const BArr& caFile);
