// The printers' answers about their stored files and graphics: the TSPL file
// listing and space records, the CPCL directory, the ZPL graphic listing and
// the ESC/POS key codes and capacities, each decoder on any bytes.
#include "PrinterListings.h"

#include <cstdlib>

namespace {

void checkTspl(const BArr& reply) {
    const auto count = static_cast<std::int32_t>(reply.size());
    const std::vector<QByteArray> names = ParseTsplFileListing(reply, count);
    // A reply shorter than two bytes cannot yield a name.
    if (count < 2 && !names.empty())
        std::abort();
    QByteArray joined;
    for (const QByteArray& name : names) {
        // The cast keeps bytes from 0x80 up from counting as negative, so only control characters,
        // blanks and commas fail.
        for (char c : name)
            if (static_cast<std::uint8_t>(c) <= 32 || c == ',')
                std::abort();
        // Comparing addresses finds the first element even when two names are equal.
        joined += (&name == &names.front() ? "" : ",") + name;
    }
    // Names and the commas between them must fit in the reply: "AB" and "C" join to four bytes, so
    // three bytes could not have held them.
    if (static_cast<std::size_t>(joined.size()) > reply.size())
        std::abort();
    // For either kind of memory a record exists exactly when the reply has 16 bytes; its text is
    // formatted only to exercise that code.
    for (const bool flash : {true, false}) {
        const auto record = ParseTsplSpaceReply(reply, count, flash);
        if (record.has_value() != (count == 16))
            std::abort();
        if (record)
            TsplSpaceText(QStringLiteral("{0} {1}"), *record);
    }
}

void checkCpcl(const QByteArray& answer) {
    for (const QByteArray& name : ParseCpclDirectory(answer))
        if (name.isEmpty() || name.contains(' ') || name.contains('\r'))
            std::abort();
}

void checkZpl(const QString& answer) {
    for (const QString& name : ParseZplGraphicList(answer)) {
        if (name.isEmpty())
            std::abort();
        // Covers Unicode blanks too, such as a no-break space, not just ASCII ones.
        for (QChar c : name)
            if (c.isSpace())
                std::abort();
    }
}

void checkEsc(const QByteArray& answer) {
    for (const QByteArray& code : ParseEscKeyCodeList(answer))
        if (code.size() != 2 || code.contains('\0'))
            std::abort();
    // No capacity is a valid result; a negative one is not.
    if (const auto capacity = ParseEscCapacity(answer); capacity && *capacity < 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const BArr reply(bytes, bytes + size);
    const QByteArray answer(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    checkTspl(reply);
    checkCpcl(answer);
    // The two decodings give different characters for bytes above 0x7F, so the parser sees both
    // forms of the same answer.
    checkZpl(QString::fromLatin1(answer));
    checkZpl(QString::fromUtf8(answer));
    checkEsc(answer);
    return 0;
}
