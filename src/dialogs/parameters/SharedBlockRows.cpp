/*
 * Builds the group and row descriptions from which the block dialogs are made; a row ties a label
 * and a control to the place in the parameter block that holds its value. Group and control names
 * are fixed here, while block offsets come from the caller. Captions are looked up when a row is
 * built, so a row keeps the language that was current then.
 */
#include "SharedBlockRows.h"

#include "SettingsFiles.h"

std::vector<BlockGroup> BtLanguageOtherGroups() {
    return {{"gpbBT", LangText("_BTSet")},
            {"gpbLanguage", LangText("_LanguageSet")},
            {"gpbOther", LangText("_Other")}};
}

// The caller's field decides where the name lies and how long it may be, so hintKey has to name a
// text that tells the same length.
BlockRow BtNameRow(BlockField field, const char* hintKey) {
    return {.group = "gpbBT",
            .label = "lblBTName",
            .caption = LangText("_BTName"),
            .control = "txtBTName",
            .field = std::move(field),
            .hint = "lblBTNameLen",
            .hintText = LangText(hintKey)};
}

BlockRow BtPinRow(BlockField field, const char* hintKey) {
    return {.group = "gpbBT",
            .label = "lblBTPWD",
            .caption = LangText("_BTPWD"),
            .control = "txtBTPWD",
            .field = std::move(field),
            .hint = "lblBTPWDLen",
            .hintText = LangText(hintKey)};
}

BlockRow CodePageComboRow(const char* labelKey, int offset, const char* family,
                          std::span<const CodePageRow> table) {
    // One list feeds both the codes and the items shown, so the two cannot differ in order or
    // number.
    const QStringList names = CodePageComboNames(QString::fromLatin1(family));
    return {.group = "gpbLanguage",
            .label = "lblCodepage",
            .caption = LangText(labelKey),
            .control = "cmbCodepage",
            .field = BlockChoice(CodePageCodes(offset, names, table)),
            .items = names};
}

// The position in the table is the value stored, so inserting or moving a name there changes what
// the names behind it write.
BlockRow IntlCharSetRow(const char* labelKey, int offset) {
    QStringList names;
    for (const char* name : IntlCharSetTable)
        names << QString::fromUtf8(name);
    return {.group = "gpbLanguage",
            .label = "lblInternationalCharacter",
            .caption = LangText(labelKey),
            .control = "cmbInternationalCharacter",
            .field = BlockChoice(IndexCodes(offset, static_cast<int>(IntlCharSetTable.size()))),
            .items = names};
}

std::vector<BlockRow> SerialLineRows(const SerialLineKeys& keys, const SerialLineOffsets& offsets,
                                     std::span<const CodeItem> bauds) {
    // Only the baud rates come from the caller, the other four code lists being the same for every
    // dialog that uses these rows. Parity alone also passes aliases.
    return {
        CodeRow("gpbCOM", "lblBaudrate", keys.baud, "cmbBaudrate", offsets.baud, bauds),
        CodeRow("gpbCOM", "lblFlowControl", keys.flow, "cmbFlowControl", offsets.flow, kFlowCodes),
        CodeRow("gpbCOM", "lblDataBits", keys.dataBits, "cmbDataBits", offsets.dataBits, kDataBitsCodes),
        CodeRow("gpbCOM", "lblParity", keys.parity, "cmbParity", offsets.parity, kParityCodes,
                kParityAliases),
        CodeRow("gpbCOM", "lblStopBits", keys.stopBits, "cmbStopBits", offsets.stopBits, kStopBitsCodes),
    };
}

// Two bytes hold at most 256 * 256 - 1 = 65535, the upper limit given here. Another hintText
// changes only the words beside the field, not this limit.
BlockRow SecondsRow(const char* label, const char* labelKey, const char* control, int offset,
                    const char* hint, const QString& hintText) {
    return {.group = "gpbOther",
            .label = label,
            .caption = LangText(labelKey),
            .control = control,
            .field = BlockNumber(offset, 2, 0, 65535),
            .hint = hint,
            .hintText = hintText};
}

// A const at namespace scope is local to its file unless declared extern; the declaration in the
// included header is what lets the dialogs link to this one.
const std::vector<CodeItem> kDensityLevels = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
                                              {"5", 5}, {"6", 6}, {"7", 7}, {"8", 8}, {"9", 9}};
