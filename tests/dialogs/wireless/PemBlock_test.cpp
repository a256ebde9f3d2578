// Cutting the PEM blocks out of the files the certificate split writes, and
// the check of the three files together before anything is sent.
#include "PemBlock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BArr B(const std::string& text) {
    return BArr(text.begin(), text.end());
}

const std::string kCert = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----";
const std::string kKey = "-----BEGIN PRIVATE KEY-----\nMIGH\n-----END PRIVATE KEY-----";

TEST(PemBlock, MarkersAreTheRfc7468Lines) {
    EXPECT_EQ(PemBeginMarker("CERTIFICATE"), "-----BEGIN CERTIFICATE-----");
    EXPECT_EQ(PemEndMarker("PRIVATE KEY"), "-----END PRIVATE KEY-----");
}

TEST(PemBlock, FirstBlockFromItsBeginLineToItsEndLine) {
    const std::string begin = PemBeginMarker("CERTIFICATE");
    const std::string end = PemEndMarker("CERTIFICATE");
    const struct {
        const char* what;
        std::string image;
        std::string block; // empty: none
    } cases[] = {
        {"the block alone", kCert, kCert},
        {"attribute lines in front, a line end behind",
         "Bag Attributes\n    localKeyID: 01 02 \nsubject=CN = printer-01\n" + kCert + "\n", kCert},
        {"of two certificates only the first",
         kCert + "\n" + "-----BEGIN CERTIFICATE-----\nXX\n-----END CERTIFICATE-----", kCert},
        {"the first dashes begin another block",
         "-----BEGIN EC PRIVATE KEY-----\nMHc\n-----END EC PRIVATE KEY-----\n" + kCert, ""},
        {"dashes in an attribute line come first", "subject=CN = a---b\n" + kCert, ""},
        {"the end line names another label", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END PRIVATE KEY-----",
         ""},
        {"the end line is cut short", "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFI", ""},
        {"no end line", "-----BEGIN CERTIFICATE-----\nMIIB\n", ""},
        {"the begin line is cut short", "-----BEGIN CERT", ""},
        {"dashes at the very end", "text --", ""},
        {"an empty file", "", ""},
        {"no dashes at all", "Bag Attributes\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ExtractPemBlock(begin, end, B(c.image)), B(c.block));
    }
}

TEST(PemBlock, SplitFilesAreCheckedTogether) {
    using Fault = SplitCertificates::Fault;
    const std::string attributes = "Bag Attributes\n    friendlyName: client\n";
    const struct {
        const char* what;
        std::string key, cert, ca;
        Fault fault;
    } cases[] = {
        {"all three", attributes + kKey + "\n", attributes + kCert + "\n", kCert + "\n" + kCert + "\n",
         Fault::None},
        {"no key came out", "", kCert, kCert, Fault::NoKey},
        {"a key file of line ends only", "\n\r\n", kCert, kCert, Fault::NoKey},
        {"the file holds no CA", kKey, kCert, "", Fault::NoCa},
        {"a key in another form",
         "-----BEGIN ENCRYPTED PRIVATE KEY-----\nX\n-----END ENCRYPTED PRIVATE KEY-----", kCert, kCert,
         Fault::BlockMissing},
        {"no client certificate", kKey, "", kCert, Fault::BlockMissing},
        {"a CA file without a certificate", kKey, kCert, "garbage\n", Fault::BlockMissing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SplitCertificates split = CheckSplitCertificates(B(c.key), B(c.cert), B(c.ca));
        EXPECT_EQ(split.fault, c.fault);
        if (c.fault == Fault::None) {
            EXPECT_EQ(split.clientKey, B(kKey));
            EXPECT_EQ(split.clientCert, B(kCert));
            EXPECT_EQ(split.rootCa, B(kCert));
        } else {
            EXPECT_TRUE(split.clientKey.empty() && split.clientCert.empty() && split.rootCa.empty());
        }
    }
}

} // namespace
