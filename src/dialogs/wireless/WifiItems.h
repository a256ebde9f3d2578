#pragma once
// The values the Wi-Fi dialogs exchange with the printer, written as tables of
// items (key or text query, width, codec and byte order, waits, the control,
// its name for the user, when it is read and when it is written), and the one
// engine that reads such a table through the device object on a port the
// dialog holds open. The writes stay explicit sequences in the dialogs; they
// encode with the items' formats and send through WifiKeyWriter, the shared
// key writer on the device object, which stops at the first key that is not
// written and accepted.
//
// Nothing here writes a value to a log: items carry passwords.
#include "Bytes.h"
#include "NumberedKeys.h"
#include "ParamCodecs.h"
#include "ReadFaults.h"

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
    Read,     // the answer came
    Nothing,  // no answer
    Unusable, // an answer too short to be the value
    Failed,   // the port reported an error
};

struct WifiReply {
    WifiReadState state = WifiReadState::Nothing;
    // Key items that were read: the bytes that came, a text field zero-filled
    // to its width.
    ParamValue value;
    // Text queries: the printer's answer.
    QString text;
    bool read() const { return state == WifiReadState::Read; }
    // The first byte of a key item's value.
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

// What a value that did not come does to the read. Its control and its
// record keep what they held; the read's one box names it, unless its answer
// is not shown at all.
enum class WifiReadFailure {
    Quiet,  // an answer the dialog does not show: nothing to tell
    Report, // told, and the read goes on
    Stop,   // told, and the read ends here when the failure is one that ends
            // it: a text or a byte block that did not come whole, a number
            // only when the port failed (a number that did not come is told
            // and the read goes on)
};

// One getkey of a wireless dialog's value: the bytes when the whole value
// came; else nullopt, the value named among the faults (a short answer as
// not usable) and *portError set when the port failed the read.
std::optional<BArr> ReadKeyValue(KeyLink& link, std::uint8_t zone, std::uint16_t key,
                                 const ParamFormat& format, int waitMs, const QString& name,
                                 ReadFaults& faults, bool* portError = nullptr);

// A key whose text or byte block did not come whole ends a read that stops
// at its first failure; a number's only when the port failed.
bool WifiReadEndsOnNothing(const ParamFormat& format);

// Where a value's label stands: on the frame, or on the page of one mode (the
// two pages hold values of the same names, so the mode goes with the name).
enum class WifiPage { Frame, Station, AccessPoint };
// The value's name for the user, taken from its label's caption: now, or
// when a fault is told.
QString WifiItemText(const QWidget* label, WifiPage page = WifiPage::Frame);
std::function<QString()> WifiItemName(const QWidget* label, WifiPage page = WifiPage::Frame);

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
    std::function<QString()> caption{}; // the value's name in the read's faults
    std::function<bool()> reads{};      // null: always read
    std::function<bool()> writes{};     // null: the sequence decides
    WifiReadFailure onFailure = WifiReadFailure::Report;
    std::function<void(const WifiReply&)> apply{}; // what a reply that was read changes
};

// The bytes of a value shown as text in the item's format; nullopt when the
// text does not fit (too long, a character the code page lacks, no strict
// IPv4 address, a number out of range).
std::optional<BArr> WifiItemBytes(const WifiItem& item, const QString& text);

// A four-byte address as the device record keeps it, and back.
std::array<std::uint8_t, 4> WifiAddressArray(const BArr& bytes);
BArr WifiAddressBytes(const std::array<std::uint8_t, 4>& address);

// What a read of an item table brought: the items that did not come, for
// the box the dialog shows once its port is closed, and which items came (by
// their place in the table), so that only those are shown.
struct WifiReadReport {
    ReadFaults faults;
    std::vector<bool> came;
};

class WifiReadEngine {
public:
    // zone: the parameter area of every key frame; networkPort: "NET," in
    // the port setting (some reads wait longer there); form: where controls
    // are looked up by name.
    WifiReadEngine(TDevNewPrt& device, std::uint8_t zone, bool networkPort, QWidget* form);

    WifiReply read(const WifiItem& item);
    // Reads every item that applies, in order, and hands each reply that was
    // read on; ends at an item whose failure ends the read.
    WifiReadReport run(const std::vector<WifiItem>& items);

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

    bool send(std::uint16_t key, const BArr& bytes) { return send(key, bytes, writer_.rule()); }
    bool send(std::uint16_t key, const BArr& bytes, KeyAckRule ack);
    // Sends only when the item's write condition holds (true otherwise).
    bool sendItem(const WifiItem& item, const BArr& bytes) { return sendItem(item, bytes, writer_.rule()); }
    bool sendItem(const WifiItem& item, const BArr& bytes, KeyAckRule ack);
    bool ok() const { return writer_.ok(); }
    const KeyWriteOutcome& outcome() const { return writer_.outcome(); }
    // Ends the sequence for a reason of the caller's.
    void stop() { writer_.stop(); }

private:
    DeviceKeyLink link_;
    KeyWriter writer_;
    std::uint8_t zone_;
};
