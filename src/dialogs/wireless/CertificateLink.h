#pragma once
// How the certificate dialog reaches the printer: through a port it opens
// itself on gPortName (port dispatch; "already open" counts as open) and
// closes again, or through the device object's port that the dialog which
// opened it holds open, which it then neither opens nor closes. On top of
// either, the two exchanges the dialog makes: a PEM text after its do command,
// answered "OK", and an account text as a 32-byte key.
#include "Bytes.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>

class TDevNewPrt;

class CertificateLink {
public:
    virtual ~CertificateLink() = default;
    // True when the port can be used; a failure is reported to the user here.
    virtual bool open() = 0;
    // The library's result, 0 when written; kept for the failure's words.
    int write(const BArr& bytes) { return lastWriteResult_ = send(bytes); }
    int lastWriteResult() const { return lastWriteResult_; }
    // One read that waits up to waitMs for its first byte (0: only what has
    // arrived; kPortWait: the port's usual time).
    virtual int read(std::uint8_t* buffer, int size, int waitMs, int& count) = 0;

protected:
    virtual int send(const BArr& bytes) = 0;

private:
    int lastWriteResult_ = 0;
};

// Opens on the first open() and closes when destroyed.
std::unique_ptr<CertificateLink> MakeDispatchLink();
// The device object's open port; refuses (with the open error) when it is closed.
std::unique_ptr<CertificateLink> MakeDeviceLink(TDevNewPrt& device);

enum class PemSendResult {
    Accepted,
    CommandNotSent, // the do command could not be written
    DataNotSent,    // the PEM text could not be written
    NotAccepted,    // no "OK" came back
};

// Discards what has arrived unread, sends do <command> and the PEM text right
// behind it, then reads at most three answers of up to 24 bytes until they
// make exactly "OK" (zero bytes dropped; "ok" or "OK" with a line end are no
// acceptance).
PemSendResult SendPemText(CertificateLink& link, const std::string& quotedCommand, const BArr& pem);

inline constexpr int kAccountFieldSize = 32;

// The text in the system code page, cut to the field (never inside a
// character) and filled up with zero bytes.
BArr AccountFieldBytes(const QString& text, int size = kAccountFieldSize);

// One setkey of the account text; true when written.
bool SendAccountText(CertificateLink& link, std::uint8_t zone, std::uint16_t key, const QString& text);
