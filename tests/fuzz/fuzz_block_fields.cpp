// The fields of the parameter-block dialogs on any block a printer may send,
// of any length: every field decodes without reading past the block; a shown
// value that encodes back touches only its field's bytes and decodes to what
// was shown; a refused value leaves the block as it was.
#include "BlockCodecs.h"
#include "BlockFields.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

namespace {

struct Case {
    BlockField field;
    int first; // the bytes the field may write
    int last;
};

Case Plain(BlockField field) {
    const int width = field.kind == FieldKind::Flag ? 1 : field.writeWidth;
    return {std::move(field), field.offset, field.offset + width - 1};
}

Case Choice(ChoiceCodec codec, int first) {
    const int last = codec.lastOffset;
    return {BlockChoice(std::move(codec)), first, last};
}

// The fields of the block dialogs, each codec at the offsets a dialog uses.
std::vector<Case> Cases() {
    BlockField deviceName = BlockText(39, 15, 15, 15, TextRule::Any);
    deviceName.readIf = ByteCondition{38, 0x55};
    BlockField deviceClass = BlockText(88, 4, 4, 4, TextRule::Hex);
    deviceClass.minChars = 4;
    const QStringList codePages = CodePageComboNames(QStringLiteral("ZORV"));
    return {
        Plain(BlockText(10, 16, 16, 10, TextRule::Name)),
        Plain(BlockText(44, 16, 15, 15, TextRule::Name)),
        Plain(BlockText(10, 18, 16, 16, TextRule::Name)),
        Plain(std::move(deviceName)),
        Plain(BlockPin(28, 6, 4, 4)),
        Plain(BlockNumber(34, 2, 10, 9999)),
        Plain(BlockNumber(4, 1, 1, 99)),
        Plain(BlockNumber(254, 2, 0, 65535)),
        Plain(BlockFlag(88, 1, 0, FlagRead::NonZero)),
        Plain(BlockFlag(75, 0, 1, FlagRead::Equals)),
        Plain(BlockAddressDigits(77)),
        Choice(LanguageModeCodes(81, 133, 227), 81),
        Choice(IndexCodes(78, 7), 78),
        Choice(ByteCodes(4, kBaudCodesWith4800), 4),
        Choice(ByteCodes(67, kParityCodes, kParityAliases), 67),
        Choice(FontCodes(65, kEnglishFonts, 82), 65),
        Choice(CodePageCodes(45, codePages, CodePageTableA), 45),
        Choice(CodePageCodes(45, CodePageComboNames(QStringLiteral("ZW-G655")), CodePageTableB), 45),
        Plain(std::move(deviceClass)),
        Plain(BlockNumber(138, 2, 0, 10, 24)),
        Choice(ScaledWordCodes(36, 7, 60), 36),
        Choice(ByteCodes(42, std::vector<int>{2, 3, 4}), 42),
    };
}

// Address octets are written with their leading zeros: compared as numbers.
QList<int> Octets(const QStringList& parts) {
    QList<int> octets;
    for (const QString& part : parts)
        octets << part.toInt();
    return octets;
}

bool SameShown(const FieldShown& a, const FieldShown& b) {
    return a.text == b.text && Octets(a.parts) == Octets(b.parts) && a.item == b.item &&
           a.checked == b.checked;
}

void Check(const Case& c, const BArr& block) {
    const FieldShown shown = DecodeField(c.field, block);
    if (!FieldIsRead(c.field, block) || (c.field.kind == FieldKind::Choice && shown.item < 0))
        return;
    BArr edited = block;
    if (!EncodeField(c.field, shown, edited)) {
        if (edited != block)
            std::abort();
        return;
    }
    if (edited.size() != block.size())
        std::abort();
    for (int i = 0; i < static_cast<int>(block.size()); ++i)
        if ((i < c.first || i > c.last) &&
            edited[static_cast<std::size_t>(i)] != block[static_cast<std::size_t>(i)])
            std::abort();
    if (!SameShown(DecodeField(c.field, edited), shown))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const std::vector<Case> cases = Cases();
    FuzzedDataProvider data(bytes, size);
    const std::size_t field = data.ConsumeIntegralInRange<std::size_t>(0, cases.size() - 1);
    const std::vector<std::uint8_t> block = data.ConsumeRemainingBytes<std::uint8_t>();
    Check(cases[field], block);
    return 0;
}
