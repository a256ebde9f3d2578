// The network printer finder's answers: any datagram from any host of the
// LAN. An answer of seven or more fields gives a printer row whose fields
// hold no separator; anything shorter gives none.
#include "FormNetFinder.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray datagram(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    IsDiscoveryEcho(datagram);
    const std::optional<DiscoveryReply> reply = ParseDiscoveryReplyBytes(bytes, size);
    const qsizetype separators = QByteArray(datagram).replace("\r\n", ",").count(',');
    if (reply.has_value() != (separators >= 6))
        std::abort();
    if (!reply)
        return 0;
    for (const QString* field :
         {&reply->Ip, &reply->State, &reply->Serial, &reply->Mac, &reply->Name, &reply->Firmware})
        if (field->contains(QLatin1Char(',')) || field->contains(QLatin1String("\r\n")))
            std::abort();
    QString stateText;
    PrinterStateText(reply->State, stateText);
    return 0;
}
