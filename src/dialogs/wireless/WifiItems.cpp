#include "WifiItems.h"

#include "CapabilityFlags.h"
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
    const KeyRead read = DeviceKeyLink(device_).getKey(zone_, item.key, format, waitMs);
    WifiReply reply;
    const bool failed = read.portError || read.outcome == KeyReadOutcome::Unusable;
    if (format.codec == ParamCodec::Text) {
        reply.state = read.ok() ? WifiReadState::Read
                      : failed  ? WifiReadState::Failed
                                : WifiReadState::Nothing;
        reply.value = ParamValue(format, read.ok() ? read.bytes : BArr{});
    } else if (isNumber(format) && format.width == 1) {
        reply.state = read.ok() ? WifiReadState::Read
                      : failed  ? WifiReadState::Failed
                                : WifiReadState::Nothing;
        reply.value = ParamValue(format, read.ok() ? read.bytes : BArr{0});
    } else if (isNumber(format) && format.width == 2) {
        // A word that did not come whole counts as nothing.
        reply.state = read.ok() ? WifiReadState::Read : WifiReadState::Nothing;
        reply.value = ParamValue(format, read.ok() ? read.bytes : BArr{0, 0});
    } else {
        reply.state = read.ok() ? WifiReadState::Read : WifiReadState::Failed;
        reply.value = ParamValue(format, read.bytes);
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

WifiKeyWriter::WifiKeyWriter(TDevNewPrt& device, std::uint8_t zone, KeyAckRule ack)
    : link_(device), writer_(link_, ack), zone_(zone), ack_(ack) {}

bool WifiKeyWriter::send(std::uint16_t key, const BArr& bytes, KeyAckRule ack) {
    return writer_.send({zone_, key, {ParamCodec::Hex, static_cast<int>(bytes.size())}, bytes}, ack);
}

bool WifiKeyWriter::sendItem(const WifiItem& item, const BArr& bytes, KeyAckRule ack) {
    if (item.writes && !item.writes())
        return ok();
    return send(item.key, bytes, ack);
}

KeyAckRule WifiModelAck() {
    return SetKeyAckMode == 2 ? KeyAckRule::afterFrame() : KeyAckRule::none();
}
