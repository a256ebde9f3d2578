/*
 * Sorts the printer's raw reply bytes into outcomes, without port or window. Each classifier
 * compares the reply with the known answer words, some of which contain NUL bytes, and treats what
 * matches none of them as data or as an unconfirmed write. RfidReplyText supplies the readable
 * form, both for showing data and for comparing it.
 */
#include "RfidReplies.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

bool SameNoCase(const BArr& reply, std::size_t from, std::string_view word) {
    // Checked first, because std::equal reads as many reply bytes as the word has.
    if (reply.size() < from + word.size())
        return false;
    return std::equal(word.begin(), word.end(), reply.begin() + static_cast<std::ptrdiff_t>(from),
                      [](char a, std::uint8_t b) {
                          // The cast keeps a negative char away from std::tolower, for which it
                          // would be undefined.
                          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(b);
                      });
}

bool SameExact(const BArr& reply, std::string_view word) {
    return reply.size() >= word.size() && std::equal(word.begin(), word.end(), reply.begin());
}

// The short failure word of a read: three bytes, "NG" NUL in any case.
bool IsNgWord(const BArr& reply) {
    // The length 3 is given explicitly, as a view made from the bare literal would stop before the
    // NUL. The exact size keeps longer data that begins with these letters from counting as a
    // failure.
    return reply.size() == 3 && SameNoCase(reply, 0, std::string_view("NG\0", 3));
}

bool IsErrorWord(const BArr& reply) {
    return reply.size() == 5 && SameExact(reply, "error");
}

} // namespace

QString RfidReplyText(const BArr& reply) {
    QString text;
    text.reserve(static_cast<qsizetype>(reply.size()));
    // NULs are dropped wherever they stand, and any other byte becomes the character of the same
    // code: "ok" NUL gives "ok".
    for (const std::uint8_t byte : reply)
        if (byte != 0)
            text.append(QChar(byte));
    return text;
}

RfidReadReply ClassifyTagRead(const BArr& reply) {
    if (reply.empty() || IsNgWord(reply) || IsErrorWord(reply))
        return {};
    return {false, RfidReplyText(reply)};
}

RfidWriteState ClassifyTagWrite(const BArr& reply) {
    constexpr std::string_view kOkPair("ok\0ok\0", 6);
    constexpr std::string_view kNgPair("NG\0NG\0", 6);
    // From six bytes on, only a full pair decides: "ok" NUL "NG" NUL is HandedOver, although it
    // begins with "ok".
    if (reply.size() >= kOkPair.size()) {
        if (SameNoCase(reply, 0, kOkPair))
            return RfidWriteState::Written;
        if (SameNoCase(reply, 0, kNgPair))
            return RfidWriteState::Failed;
        return RfidWriteState::HandedOver;
    }
    // Shorter replies are judged by their first two bytes in exact case, so "ok" NUL is Written
    // but "ng" is HandedOver.
    if (reply.size() >= 2 && SameExact(reply, "ok"))
        return RfidWriteState::Written;
    if (reply.size() >= 2 && SameExact(reply, "NG"))
        return RfidWriteState::Failed;
    return RfidWriteState::HandedOver;
}

RfidWriteReadReply ClassifyTagWriteRead(const BArr& reply, const QString& written) {
    // Must precede the conversion below, or a failure word would be returned as tag data.
    if (IsErrorWord(reply) || IsNgWord(reply))
        return {RfidWriteState::Failed, false, {}};
    if (reply.empty())
        return {};
    const QString data = RfidReplyText(reply);
    // Case is ignored: "AB12" written and "ab12" read back is Written, while "AB13" is HandedOver
    // with its data.
    const bool same = data.compare(written, Qt::CaseInsensitive) == 0;
    return {same ? RfidWriteState::Written : RfidWriteState::HandedOver, true, data};
}

bool IsRfidSettingAccepted(const BArr& reply) {
    // The whole text must match: "OK" NUL passes, a doubled "ok" does not.
    return RfidReplyText(reply).compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0;
}
