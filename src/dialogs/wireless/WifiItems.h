#pragma once
// The values the Wi-Fi dialogs exchange with the printer, written as tables of
// items (key or text query, width, codec and byte order, waits, the control,
// when it is read and when it is written), and the one engine that reads such
// a table through the device object on a port the dialog holds open. The
// writes stay explicit sequences in the dialogs; they encode with the items'
// formats and send through WifiKeyWriter, the shared key writer on the device
// object, which stops at the first key that is not written and accepted.
//
// Nothing here writes a value to a log: items carry passwords.
#include "Bytes.h"
#include "NumberedKeys.h"
#include "ParamCodecs.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class TDevNewPrt;

enum class WifiReadState {
    Read,    // the answer came
    Nothing, // no answer (a byte item then counts as 0)
    Failed,  // the port reported an error, or a value came short
};

struct WifiReply {
    WifiReadState state = WifiReadState::Nothing;
    // Key items: the bytes that came, a text field zero-filled to its width
    // and a byte that did not come as 0.
    ParamValue value;
    // Text queries: the printer's answer.
    QString text;
    bool read() const { return state == WifiReadState::Read; }
    // The first byte of a key item's value (0 when none came).
    std::uint8_t byte() const { return value.bytes().empty() ? 0 : value.bytes()[0]; }
};

// The formats of the Wi-Fi keys: a byte, a text in its 32-byte field, an
// address in network order or reversed.
inline const ParamFormat kWifiByte{ParamCodec::Unsigned, 1};
inline const ParamFormat kWifiText{ParamCodec::Text, 32};
inline ParamFormat WifiAddressFormat(bool networkOrder) {
    return {networkOrder ? ParamCodec::Ipv4 : ParamCodec::Ipv4Reversed, 4};
}

// How a value that the printer gives as text is asked for.
enum class WifiQuery {
    None,          // a key item
    CmdGetVal,     // getval, 50 ms, one read; on a network port as CmdGetValText
    CmdGetValText, // getval, the item's wait, up to three reads
    DeviceGetVal,  // the device object's getval, polling up to 2 s
};

// What a failed read does to the rest of the table.
enum class WifiReadFailure {
    Ignore, // the item keeps what it showed; the read goes on
    Report, // the read error box, and the read goes on
    Stop,   // the read error box, and the read ends here
};

struct WifiItem {
    const char* name = "";
    std::uint16_t key = 0;
    ParamFormat format{};
    WifiQuery query = WifiQuery::None;
    const char* queryName = nullptr; // with its quotes
    int waitMs = 50;
    int netWaitMs = 0; // the wait on a network port, when it differs
    // The control that shows the value: an edit named so shows a value read
    // as text unless the item applies its reply itself.
    const char* control = nullptr;
    std::function<bool()> reads{};  // null: always read
    std::function<bool()> writes{}; // null: the sequence decides
    WifiReadFailure onFailure = WifiReadFailure::Ignore;
    std::function<void(const WifiReply&)> apply{}; // what any reply changes (also a failed one)
};

// The bytes of a value shown as text in the item's format; nullopt when the
// text does not fit (too long, a character the code page lacks, no strict
// IPv4 address, a number out of range).
std::optional<BArr> WifiItemBytes(const WifiItem& item, const QString& text);

// A four-byte address as the device record keeps it, and back.
std::array<std::uint8_t, 4> WifiAddressArray(const BArr& bytes);
BArr WifiAddressBytes(const std::array<std::uint8_t, 4>& address);

class WifiReadEngine {
public:
    // zone: the parameter area of every key frame; networkPort: "NET," in
    // the port setting (some reads wait longer there); form: where controls
    // are looked up by name.
    WifiReadEngine(TDevNewPrt& device, std::uint8_t zone, bool networkPort, QWidget* form);

    WifiReply read(const WifiItem& item);
    // Reads every item that applies, in order, and hands each reply on. The
    // item whose failure ended the read, or null when none did.
    const WifiItem* run(const std::vector<WifiItem>& items);

private:
    WifiReply readKey(const WifiItem& item, int waitMs);
    WifiReply readQuery(const WifiItem& item, int waitMs);
    void showInControl(const WifiItem& item, const WifiReply& reply) const;

    TDevNewPrt& device_;
    std::uint8_t zone_;
    bool network_;
    QWidget* form_;
};

// The shared key writer on the device object, for keys given as their bytes
// in one zone. A key that is not written and accepted ends the sequence:
// later sends send nothing.
class WifiKeyWriter {
public:
    WifiKeyWriter(TDevNewPrt& device, std::uint8_t zone, KeyAckRule ack);

    bool send(std::uint16_t key, const BArr& bytes) { return send(key, bytes, ack_); }
    bool send(std::uint16_t key, const BArr& bytes, KeyAckRule ack);
    // Sends only when the item's write condition holds (true otherwise).
    bool sendItem(const WifiItem& item, const BArr& bytes) { return sendItem(item, bytes, ack_); }
    bool sendItem(const WifiItem& item, const BArr& bytes, KeyAckRule ack);
    bool ok() const { return writer_.ok(); }
    const KeyWriteOutcome& outcome() const { return writer_.outcome(); }
    // Ends the sequence for a reason of the caller's.
    void stop() { writer_.stop(); }

private:
    DeviceKeyLink link_;
    KeyWriter writer_;
    std::uint8_t zone_;
    KeyAckRule ack_;
};

// How the Wi-Fi dialogs' models acknowledge a setkey: those that send an
// acknowledgement have it read and judged; the others send none.
KeyAckRule WifiModelAck();
