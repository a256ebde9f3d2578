#pragma once
// The G655PRO dialog as data: its rows (key, format, the option table of a
// list, when the row applies, whether the write needs the factory permission,
// the item a list without a value takes before a write), the texts of its option tables and its code
// page lists by command set.
#include "FormParaSet_G655PRO.h"
#include "ParamCodecs.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

// The PIN's digits and the service mask's hexadecimal digits.
inline constexpr int kG655ProPinLength = 4;
inline constexpr int kG655ProSvcMaskLength = 4;

enum class G655ProTable {
    None,
    BtState,
    SimplePairing,
    MultiLink,
    Applet,
    PaperType,
    CodePage,
    BlackMark,
    Density,
    FeedAfterCover,
    FeedAfterPowerOn,
    CommandSet,
    Buzzer,
    ArabicMode,
};

enum class G655ProWhen {
    Always,
    BtOn,           // the Bluetooth state shows "enabled"
    BtOnPinNeeded,  // ... and the PIN list shows "needed"
    BlackMarkShown, // the paper type shows black-mark paper
    ProCaption,     // the printer's caption is in ProCaptionList
    Never,
};

struct G655ProRowSpec {
    G655ProRow row;
    const char* label;   // the label's objectName; its text names the row in messages
    const char* control; // the value control's objectName
    std::uint16_t key;   // 0: the row is neither read nor written
    ParamFormat format;
    bool ranged = false; // the shown millimetres lie within minimum..maximum
    int minimum = 0;
    int maximum = 0;
    G655ProTable table = G655ProTable::None;
    G655ProWhen when = G655ProWhen::Always;
    bool factoryWrite = false; // written only with the factory mode's permission
    int defaultIndex = -1;     // the item a list without a value takes before a write
};

// Every row, in the order of the write.
std::span<const G655ProRowSpec> G655ProRows();
const G655ProRowSpec& G655ProRowOf(G655ProRow row);

// One entry of an option table: the printer's value and the language key of its text.
struct G655ProOption {
    const char* value;
    const char* key;
};
std::span<const G655ProOption> G655ProOptions(G655ProTable table);
// The paper types for the models of ProModelList, "value=key" of the paper
// kinds that key 230 tells apart when key 206 holds black-mark paper.
std::span<const G655ProOption> G655ProPaperTypeMap();
// The language keys of the paper-type list for ProModelList models.
std::span<const char* const> G655ProModelPaperTypes();

// The code page rows "number=number : name" of the command set whose row key
// is given ("1" the ESC/POS rows, "0" the CPCL rows, any other none).
QStringList G655ProCodePageRows(const QString& commandSetKey);
