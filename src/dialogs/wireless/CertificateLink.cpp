/*
 * Carries PEM texts and account texts to the printer over one of two interchangeable links: one
 * owns a port session, the other borrows the port of the device object. Both exchanges first drain
 * unread bytes and then write through the link, which keeps the last write result for the caller.
 * Neither exchange opens the link, so the caller does that beforehand.
 */
#include "CertificateLink.h"

#include "AnsiText.h"
#include "AnswerRead.h"
#include "DevNewPrt.h"
#include "Global.h"
#include "MessageBoxes.h"
#include "PortFailureText.h"
#include "PortResult.h"
#include "PortSession.h"
#include "PrinterCmd.h"

namespace {

constexpr int kAnswerReads = 3;
constexpr int kAnswerReadSize = 24;

class DispatchLink : public CertificateLink {
public:
    bool open() override { return session_.open(); }
    int send(const BArr& bytes) override { return session_.write(bytes); }
    int read(std::uint8_t* buffer, int size, int waitMs, int& count) override {
        return session_.timedRead()(buffer, size, waitMs, count);
    }

private:
    PortSession session_{PortSession::kOperation};
};

// Keeps only a reference, so the device object must outlive the link. Prt is tested again on every
// call, and a missing printer gives kPortNoPrinter instead of a null access.
class DeviceLink : public CertificateLink {
public:
    explicit DeviceLink(TDevNewPrt& device) : device_(device) {}
    bool open() override {
        if (device_.IsOpen() != 0 && device_.Prt)
            return true;
        // A port never opened has no result of its own to tell.
        const int code = device_.LastOpenResult != 0 ? device_.LastOpenResult : platform::kPortNotOpen;
        ShowPortFailure(PortStep::Open, code);
        return false;
    }
    int send(const BArr& bytes) override {
        return device_.Prt ? device_.Prt->WriteData(bytes.data(), static_cast<int>(bytes.size()))
                           : platform::kPortNoPrinter;
    }
    int read(std::uint8_t* buffer, int size, int waitMs, int& count) override {
        // Set before the test of Prt, so the caller finds zero bytes when there is no printer to
        // read from.
        count = 0;
        return device_.Prt ? device_.Prt->ReadDataWithin(buffer, size, waitMs, count)
                           : platform::kPortNoPrinter;
    }

private:
    TDevNewPrt& device_;
};

// A request goes out after what has arrived unread, so no earlier answer's
// tail is taken as its own.
int SendRequest(CertificateLink& link, const BArr& frame) {
    DiscardArrived([&link](std::uint8_t* buffer, int size, int waitMs, int& count) {
        return link.read(buffer, size, waitMs, count);
    });
    return link.write(frame);
}

} // namespace

std::unique_ptr<CertificateLink> MakeDispatchLink() {
    return std::make_unique<DispatchLink>();
}

std::unique_ptr<CertificateLink> MakeDeviceLink(TDevNewPrt& device) {
    return std::make_unique<DeviceLink>(device);
}

PemSendResult SendPemText(CertificateLink& link, const std::string& quotedCommand, const BArr& pem) {
    const std::string command = BuildV1Do(quotedCommand);
    // An empty command counts as not sent, and nothing goes out.
    if (command.empty() || SendRequest(link, BArr(command.begin(), command.end())) != 0)
        return PemSendResult::CommandNotSent;
    // Written without draining again, which could throw away the start of the printer's answer.
    if (link.write(pem) != 0)
        return PemSendResult::DataNotSent;
    QString reply;
    // The pieces are joined, so "O" in one read and "K" in the next are accepted. The result of a
    // read is not looked at: one that brings nothing just uses up one of the three turns. The
    // count is clamped because it sets how much of the buffer is turned into text.
    for (int i = 0; i < kAnswerReads && reply != QLatin1String("OK"); ++i) {
        std::uint8_t buffer[kAnswerReadSize] = {};
        int count = 0;
        link.read(buffer, kAnswerReadSize, kPortWait, count);
        reply += ReplyText(buffer, std::clamp(count, 0, kAnswerReadSize));
    }
    return reply == QLatin1String("OK") ? PemSendResult::Accepted : PemSendResult::NotAccepted;
}

BArr AccountFieldBytes(const QString& text, int size) {
    std::string bytes = AnsiFromText(text);
    // Shorten by whole characters until the text fits the field.
    for (qsizetype length = text.size(); static_cast<int>(bytes.size()) > size && length > 0;) {
        // After the decrement, length is the index of the character just cut. If that is the low
        // half of a surrogate pair, its high half must go as well. Twenty characters of two bytes
        // each make 40 bytes; for a field of 32 the loop stops at 16 characters.
        --length;
        if (length > 0 && text[length].isLowSurrogate())
            --length;
        bytes = AnsiFromText(text.left(length));
    }
    return KeyValueText(bytes, size);
}

bool SendAccountText(CertificateLink& link, std::uint8_t zone, std::uint16_t key, const QString& text) {
    // An empty frame is not sent and counts as a failure.
    const BArr frame = BuildSetKeyFrame(zone, key, AccountFieldBytes(text));
    return !frame.empty() && SendRequest(link, frame) == 0;
}
