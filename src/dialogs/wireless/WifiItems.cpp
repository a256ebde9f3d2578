/*
 * Reads a table of Wi-Fi items from the printer and turns each outcome into a stored value, a
 * control's text or a named fault. WifiReadEngine::run walks the table in order; read sends an
 * item out as a key read or a text query, and the reply goes to the item's apply or else to its
 * control. In the other direction WifiItemBytes encodes an edit's text in the item's format, and
 * WifiKeyWriter sends the bytes as one sequence that a failed key ends.
 */
#include "WifiItems.h"

#include "CmdText.h"
#include "DevNewPrt.h"
#include "DialogMessages.h"
#include "SettingsFiles.h"

#include <QLineEdit>
#include <QWidget>

namespace {

// A text query does not end a read, even when its item is marked Stop. For keys, a Text item
// without an answer ends it, while an Unsigned one ends it only in the state Failed.
bool endsRead(const WifiItem& item, const WifiReply& reply) {
    if (item.query != WifiQuery::None)
        return false;
    return WifiReadEndsOnNothing(item.format) || reply.state == WifiReadState::Failed;
}

} // namespace

std::optional<BArr> ReadKeyValue(KeyLink& link, std::uint8_t zone, std::uint16_t key,
                                 const ParamFormat& format, int waitMs, const QString& name,
                                 ReadFaults& faults, bool* portError) {
    const KeyRead read = link.getKey(zone, key, format, waitMs);
    // The flag is overwritten on each call, so a caller making several reads must look at it after
    // each one.
    if (portError)
        *portError = read.portError;
    if (read.ok())
        return read.bytes;
    NoteKeyReadFault(faults, name, read);
    return std::nullopt;
}

bool WifiReadEndsOnNothing(const ParamFormat& format) {
    return format.codec != ParamCodec::Unsigned && format.codec != ParamCodec::Signed;
}

QString WifiItemText(const QWidget* label, WifiPage page) {
    const QString name = CaptionName(label);
    if (page == WifiPage::Frame)
        return name;
    const char* mode = page == WifiPage::Station ? "Lang_WifiModeCaptionSTA" : "Lang_WifiModeCaptionAP";
    // The name goes in last, so braces inside a caption are not taken for the mode's placeholder.
    return LangText("FormWifiSetting_ItemOfMode")
        .replace(QStringLiteral("{0}"), LangText(mode))
        .replace(QStringLiteral("{1}"), name);
}

std::function<QString()> WifiItemName(const QWidget* label, WifiPage page) {
    // The label is held by pointer and its caption read at the call, so the label must outlive the
    // function returned here.
    return [label, page] { return WifiItemText(label, page); };
}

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
    // A netWaitMs of 0 means no separate wait: with waitMs 50 and netWaitMs 200 a network port
    // waits 200 ms and other ports 50.
    const int waitMs = network_ && item.netWaitMs > 0 ? item.netWaitMs : item.waitMs;
    return item.query == WifiQuery::None ? readKey(item, waitMs) : readQuery(item, waitMs);
}

WifiReply WifiReadEngine::readKey(const WifiItem& item, int waitMs) {
    const KeyRead read = DeviceKeyLink(device_).getKey(zone_, item.key, item.format, waitMs);
    // The state starts as Nothing and stays so when no branch below matches. The port error is
    // tested before Unusable, because only Failed can end the read at a number.
    WifiReply reply;
    if (read.ok()) {
        reply.state = WifiReadState::Read;
        reply.value = ParamValue(item.format, read.bytes);
    } else if (read.portError) {
        reply.state = WifiReadState::Failed;
    } else if (read.outcome == KeyReadOutcome::Unusable) {
        reply.state = WifiReadState::Unusable;
    }
    return reply;
}

WifiReply WifiReadEngine::readQuery(const WifiItem& item, int waitMs) {
    const std::string name = item.queryName ? item.queryName : "";
    WifiReply reply;
    switch (item.query) {
    case WifiQuery::CmdGetVal:
        // Only this branch uses waitMs; CmdGetVal is given no wait, so the item's own waitMs has
        // no effect there.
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
    // Emptiness alone decides, so a query ends up as Read or Nothing, not Failed or Unusable. An
    // apply for a query item must use reply.text, since reply.value is not filled here.
    reply.state = reply.text.isEmpty() ? WifiReadState::Nothing : WifiReadState::Read;
    return reply;
}

void WifiReadEngine::showInControl(const WifiItem& item, const WifiReply& reply) const {
    if (!item.control || !form_)
        return;
    // The lookup is by object name and for line edits only; a name that matches no such child
    // shows nothing and raises no fault.
    if (auto* edit = form_->findChild<QLineEdit*>(QString::fromLatin1(item.control)))
        edit->setText(item.query == WifiQuery::None ? reply.value.text() : reply.text);
}

WifiReadReport WifiReadEngine::run(const std::vector<WifiItem>& items) {
    WifiReadReport report;
    // Sized before the loop, so items after an early end, and items skipped by their reads
    // condition, stay false.
    report.came.assign(items.size(), false);
    ReadFaults& faults = report.faults;
    for (std::size_t at = 0; at < items.size(); ++at) {
        const WifiItem& item = items[at];
        if (item.reads && !item.reads())
            continue;
        const WifiReply reply = read(item);
        if (reply.read()) {
            report.came[at] = true;
            if (item.apply)
                item.apply(reply);
            else
                showInControl(item, reply);
            continue;
        }
        // Tested before the fault is noted and before the stop rule, so a Quiet item lets the read
        // go on even after a port error.
        if (item.onFailure == WifiReadFailure::Quiet)
            continue;
        const QString name = item.caption ? item.caption() : QString();
        // Nothing and Failed are both told as no answer; the difference between them counts only
        // in endsRead.
        if (reply.state == WifiReadState::Unusable)
            faults.unusable(name);
        else
            faults.noAnswer(name);
        if (item.onFailure == WifiReadFailure::Stop && endsRead(item, reply))
            break;
    }
    return report;
}

// The writer is built on link_, so link_ must stay declared before writer_: members are
// constructed in declaration order.
WifiKeyWriter::WifiKeyWriter(TDevNewPrt& device, std::uint8_t zone, KeyAckRule ack)
    : link_(device), writer_(link_, ack), zone_(zone) {}

bool WifiKeyWriter::send(std::uint16_t key, const BArr& bytes, KeyAckRule ack) {
    // The bytes go out as Hex of their own length, so they must already have the key's width and
    // byte order; a four-byte address is sent with width 4.
    return writer_.send({zone_, key, {ParamCodec::Hex, static_cast<int>(bytes.size())}, bytes}, ack);
}

bool WifiKeyWriter::sendItem(const WifiItem& item, const BArr& bytes, KeyAckRule ack) {
    // A skipped item returns the state of the sequence, so after an earlier failed key it still
    // gives false.
    if (item.writes && !item.writes())
        return ok();
    return send(item.key, bytes, ack);
}
