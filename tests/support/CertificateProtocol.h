#pragma once
// The printer's side of the enterprise certificate commands: after do
// "wifi_client_cert", "wifi_client_key" or "wifi_root_ca" (which the printer
// records as usual) the PEM text follows, read up to the end of its END line;
// the printer then answers with the reply chosen for that command ("OK" unless
// a test chooses "ok", "OK" CR LF, nothing ...). An "OK" that must arrive in
// two reads is the emulator's split fault on a one-byte chunk.
#include "EmulatedPrinter.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

class CertificateProtocol : public EmulatedProtocol {
public:
    struct Payload {
        std::string command; // as sent, with its quotes
        BArr pem;            // from the first byte after the command line to the END line's last '-'
    };

    // The answer after the text of that command; empty: silence.
    void setReply(const std::string& quotedCommand, BArr reply);

    std::vector<Payload> payloads() const;

    Take take(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers) override;

private:
    Take takeCommandLine(const BArr& input);
    Take takePayload(const BArr& input, std::size_t& consumed, std::vector<BArr>& answers);

    mutable std::mutex mutex_;
    std::map<std::string, BArr> replies_;
    std::vector<Payload> payloads_;
    std::string expecting_; // the command whose text comes next
    bool afterPayload_ = false;
};
