// The printer's answers to the RFID jobs, on any bytes: a tag read, a write,
// a write-and-read against the data written, and a module setting's answer.
#include "RfidReplies.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// The shown text is the answer's bytes other than 0, in order.
void CheckText(const QString& text, const BArr& reply) {
    qsizetype at = 0;
    for (const std::uint8_t byte : reply) {
        if (byte == 0)
            continue;
        Check(at < text.size() && text[at] == QChar(byte));
        ++at;
    }
    Check(at == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::string writtenBytes = data.ConsumeRandomLengthString(64);
    const std::string rest = data.ConsumeRemainingBytesAsString();
    const BArr reply(rest.begin(), rest.end());
    const QString written =
        QString::fromLatin1(writtenBytes.data(), static_cast<qsizetype>(writtenBytes.size()));

    const RfidReadReply read = ClassifyTagRead(reply);
    if (read.failed)
        Check(reply.empty() || reply.size() == 3 || reply.size() == 5);
    else
        CheckText(read.data, reply);

    const RfidWriteState write = ClassifyTagWrite(reply);
    if (write != RfidWriteState::HandedOver)
        Check(reply.size() >= 2);

    const RfidWriteReadReply both = ClassifyTagWriteRead(reply, written);
    if (both.hasData)
        CheckText(both.data, reply);
    if (both.state == RfidWriteState::Written)
        Check(both.hasData && both.data.compare(written, Qt::CaseInsensitive) == 0);
    if (both.state == RfidWriteState::Failed)
        Check(!both.hasData && (reply.size() == 3 || reply.size() == 5));

    if (IsRfidSettingAccepted(reply))
        Check(RfidReplyText(reply).size() == 2);
    return 0;
}
