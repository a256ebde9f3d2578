#include "WifiItems.h"

#include "CmdText.h"
#include "DevNewPrt.h"
#include "Global.h"
#include "MessageBoxes.h"

#include <QLineEdit>
#include <QWidget>

namespace {

bool isNumber(const ParamFormat& format) {
    return format.codec == ParamCodec::Unsigned || format.codec == ParamCodec::Signed;
}

BArr littleEndian(std::uint32_t value, int width) {
    BArr bytes(static_cast<std::size_t>(width));
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
    return bytes;
}

WifiReadState stateOfStatus(int status) {
    if (status == 1)
        return WifiReadState::Read;
    return status < 0 ? WifiReadState::Failed : WifiReadState::Nothing;
}

// A text that did not come fails its item; a byte that did not come is a
// value (0), so only an error fails a number or an address.
bool readFailed(const WifiItem& item, const WifiReply& reply) {
    if (item.query != WifiQuery::None)
        return false;
    if (item.format.codec == ParamCodec::Text)
        return !reply.read();
    return reply.state == WifiReadState::Failed;
}

} // namespace

std::optional<BArr> WifiItemBytes(const WifiItem& item, const QString& text) {
    ParamValue value(item.format, {});
    if (!value.setText(text))
        return std::nullopt;
    return value.bytes();
}

std::array<std::uint8_t, 4> WifiAddressArray(const BArr& bytes) {
    std::array<std::uint8_t, 4> out{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), out.size()), out.begin());
    return out;
}

BArr WifiAddressBytes(const std::array<std::uint8_t, 4>& address) {
    return BArr(address.begin(), address.end());
}

WifiReadEngine::WifiReadEngine(TDevNewPrt& device, std::uint8_t zone, bool networkPort, QWidget* form)
    : device_(device), zone_(zone), network_(networkPort), form_(form) {}

WifiReply WifiReadEngine::read(const WifiItem& item) {
    const int waitMs = network_ && item.netWaitMs > 0 ? item.netWaitMs : item.waitMs;
    return item.query == WifiQuery::None ? readKey(item, waitMs) : readQuery(item, waitMs);
}

WifiReply WifiReadEngine::readKey(const WifiItem& item, int waitMs) {
    const ParamFormat& format = item.format;
    WifiReply reply;
    if (format.codec == ParamCodec::Text) {
        int status = 0;
        QString text;
        device_.GetKeyString(zone_, item.key, format.width, status, waitMs, text);
        reply.state = stateOfStatus(status);
        // The reader hands each byte over as the character of its code.
        QByteArray raw = text.toLatin1();
        BArr bytes(raw.begin(), raw.end());
        if (bytes.size() < static_cast<std::size_t>(format.width))
            bytes.resize(static_cast<std::size_t>(format.width), 0);
        reply.value = ParamValue(format, reply.read() ? bytes : BArr{});
    } else if (isNumber(format) && format.width == 1) {
        std::uint8_t byte = 0;
        const int count = device_.GetKeyByte(zone_, item.key, byte, waitMs);
        reply.state = count < 0    ? WifiReadState::Failed
                      : count == 0 ? WifiReadState::Nothing
                                   : WifiReadState::Read;
        reply.value = ParamValue(format, {byte});
    } else if (isNumber(format) && format.width == 2) {
        std::uint16_t word = 0;
        const int count = device_.GetKeyWordNoErr(zone_, item.key, word);
        reply.state = count == 2 ? WifiReadState::Read : WifiReadState::Nothing;
        reply.value = ParamValue(format, littleEndian(word, 2));
    } else {
        BArr bytes;
        int status = 0;
        device_.GetKeyBytes(zone_, item.key, bytes, format.width, status, waitMs);
        reply.state = status == 1 ? WifiReadState::Read : WifiReadState::Failed;
        reply.value = ParamValue(format, bytes);
    }
    return reply;
}

WifiReply WifiReadEngine::readQuery(const WifiItem& item, int waitMs) {
    const std::string name = item.queryName ? item.queryName : "";
    WifiReply reply;
    switch (item.query) {
    case WifiQuery::CmdGetVal:
        if (network_ && item.netWaitMs > 0)
            CmdGetValText(name, waitMs, reply.text);
        else
            CmdGetVal(name, reply.text);
        break;
    case WifiQuery::CmdGetValText:
        CmdGetValText(name, waitMs, reply.text);
        break;
    case WifiQuery::DeviceGetVal:
        device_.GetVal(name, reply.text);
        break;
    case WifiQuery::None:
        break;
    }
    reply.state = reply.text.isEmpty() ? WifiReadState::Nothing : WifiReadState::Read;
    return reply;
}

void WifiReadEngine::showInControl(const WifiItem& item, const WifiReply& reply) const {
    if (!reply.read() || !item.control || !form_)
        return;
    if (auto* edit = form_->findChild<QLineEdit*>(QString::fromLatin1(item.control)))
        edit->setText(item.query == WifiQuery::None ? reply.value.text() : reply.text);
}

const WifiItem* WifiReadEngine::run(const std::vector<WifiItem>& items) {
    for (const WifiItem& item : items) {
        if (item.reads && !item.reads())
            continue;
        const WifiReply reply = read(item);
        if (item.apply)
            item.apply(reply);
        else
            showInControl(item, reply);
        if (item.onFailure == WifiReadFailure::Ignore || !readFailed(item, reply))
            continue;
        ShowMessage(gMSG_Title_Error, gErr_ReadData, QMessageBox::Critical);
        if (item.onFailure == WifiReadFailure::Stop)
            return &item;
    }
    return nullptr;
}

WifiKeyWriter::WifiKeyWriter(TDevNewPrt& device, std::uint8_t zone, WifiAck ack)
    : device_(device), zone_(zone), ack_(ack) {}

bool WifiKeyWriter::send(std::uint16_t key, const BArr& bytes, WifiAck ack) {
    if (!ok_)
        return false;
    switch (ack) {
    case WifiAck::Inline:
        ok_ = device_.SetKeyBytesAck(zone_, key, bytes);
        break;
    case WifiAck::AfterFrame: {
        int status = 0;
        ok_ = device_.SetKeyBytes(zone_, key, bytes) && device_.ReadKeyAck(key, 0, status);
        break;
    }
    case WifiAck::None:
        ok_ = device_.SetKeyBytes(zone_, key, bytes);
        break;
    }
    return ok_;
}

bool WifiKeyWriter::sendItem(const WifiItem& item, const BArr& bytes, WifiAck ack) {
    if (item.writes && !item.writes())
        return ok_;
    return send(item.key, bytes, ack);
}
