/*
 * Picks the transport class for the port kind of a parsed setting and hands it just the fields it
 * needs; USB takes none.
 */
#include "Transport.h"

#include "NetTransport.h"
#include "ParallelTransport.h"
#include "PortSetting.h"
#include "SerialTransport.h"
#include "UsbTransport.h"

namespace platform {

std::unique_ptr<Transport> MakeTransport(const PortSetting& setting) {
    switch (setting.kind) {
    case PortKind::Net:
        return std::make_unique<NetTransport>(setting.host, setting.tcpPort);
    case PortKind::Com:
        return std::make_unique<SerialTransport>(setting.device, setting.line);
    case PortKind::Lpt:
        return std::make_unique<ParallelTransport>(setting.device);
    case PortKind::Usb:
        return std::make_unique<UsbTransport>();
    }
    // Reached only with a kind that none of the cases names.
    return nullptr;
}

} // namespace platform
