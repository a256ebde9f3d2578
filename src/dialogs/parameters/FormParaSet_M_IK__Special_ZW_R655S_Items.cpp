// The values of the ZW-R655S family's dialog, in reading order, and what the
// command set read second changes in the window.
#include "FormParaSet_M_IK__Special_ZW_R655S.h"

#include "FtnModelLists.h"
#include "LangTextTable.h"
#include "ParaMessages.h"
#include "SettingsFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The order of the writes, by place in the reading order (1-based): the
// Bluetooth name first, the command set (2) not at all.
constexpr int kWriteOrder[] = {4, 1, 3, 5, 6, 7, 8, 9, 10, 15, 16, 11, 12, 13, 14, 17, 18, 19, 20};

int WriteRank(int readPlace) {
    int rank = 1;
    for (const int place : kWriteOrder) {
        if (place == readPlace)
            return rank;
        ++rank;
    }
    return 0;
}

} // namespace

void TfrmParaSet_M_IK__Special_ZW_R655S::buildItems() {
    Items.clear();
    const auto add = [this](KeyItem item) -> KeyItem& {
        item.writeRank = WriteRank(static_cast<int>(Items.size()) + 1);
        return Items.add(std::move(item));
    };
    // 1: the PIN is asked as 32 bytes and shown whole; four are stored.
    KeyItem& pin = add(CustomerReadItem(gLang_All_00210129_22, keys::BtPin, TextFormat(32), txtBTPWD));
    pin.write.format = TextFormat(4);
    pin.pin = true;
    pin.stopsRead = false;
    pin.textWaitMs = 60;
    // Where the printer says it pairs simply it asks for no PIN: one left as
    // read is neither checked nor written.
    pin.writtenWhen = [this] { return !Items.wasRead(chkSimplePairing) || !chkSimplePairing->isChecked(); };
    // 2: the command set steers the rest of the window and is never written.
    KeyItem& commandSet =
        add(CustomerReadItem(LangText("Lang_Word_ProtocolType"), keys::CommandSet, ByteFormat(), nullptr));
    commandSet.when = MembersOf(ModelTest::Model, FtnListParaR655SCommandSet);
    commandSet.showsStatus = false;
    commandSet.counted = false;
    commandSet.writable = false;
    commandSet.afterPass = [this] { adjustToModel(); };
    // 3: the printer's 1 means "no simple pairing".
    add(CustomerReadItem(gLang_All_00210129_14, keys::SimplePairing, ByteFormat(), chkSimplePairing))
        .checkCodes = {0, 1, true};
    // 4: some models keep the Bluetooth name under another key, in the customer area.
    const std::uint16_t nameKey =
        ModelListed(ModelTest::Model, FtnListParaR655SVietnamese) ? keys::BtNameVietnamese : keys::BtName;
    KeyItem& name = add(MakeItem(gLang_All_00210129_12, nameKey, TextFormat(32), txtBTName, KeyZone::Customer,
                                 KeyZone::Customer));
    name.when = OthersThan(ModelTest::Model, FtnListParaR655SSingle);
    name.textWaitMs = 60;
    // 5: paper type, with the extended types of one group as a second key.
    KeyItem& paper =
        add(CustomerReadItem(gLang_All_00210093_11, keys::PaperType, ByteFormat(), cmbPaperType));
    paper.paired = {keys::PaperTypeExt, 1, !PaperTypeExtList.isEmpty()};
    // 6 to 10: rows only some models have.
    add(CustomerReadItem(lblScreenLanguage->text(), keys::ScreenLanguage, ByteFormat(), cmbMenuLanague))
        .when = MembersOf(ModelTest::Name, FtnListParaR655SSingle);
    add(CustomerReadItem(lblLanguage->text(), keys::Language, ByteFormat(), cmbLanague)).when =
        MembersOf(ModelTest::Name, FtnListParaR655SSingle);
    add(CustomerReadItem(lblYNLanguage->text(), keys::VietnameseMode, ByteFormat(), cmbYNLanguage)).when =
        MembersOf(ModelTest::Name, FtnListParaR655SVietnamese);
    add(CustomerReadItem(lblAutomaticCalibration->text(), keys::AutoCalibration, ByteFormat(),
                         cmbAutomaticCalibration))
        .when = MembersOf(ModelTest::Name, FtnListParaR655SCalibration);
    add(CustomerReadItem(lblSpeed->text(), keys::PrintSpeed, ByteFormat(), cmdSpeed)).when =
        MembersOf(ModelTest::Feature, FtnListParaR655SSpeed);
    // 11, 12: times; the U models count both in other units.
    const bool u = ModelListed(ModelTest::Model, FtnListParaR655SU);
    add(CustomerReadItem(gLang_All_00210132_11, keys::Standby, DWordFormat(), cmbStandBy)).choice.unit =
        u ? 60 : 1;
    add(CustomerReadItem(gLang_All_00210119_12, keys::PowerDown, DWordFormat(), ComboBox3)).choice.unit =
        u ? 10 : 60;
    // 13, 14: millimetres, stored x 8.
    add(CustomerReadItem(gLang_All_00210185_11, keys::FeedAfterMark, WordFormat(8), txtFeedAfterLocation));
    add(CustomerReadItem(gLang_All_00210184_11, keys::FirstPageFeed, WordFormat(8), txtFirstPageFeed));
    // 15: the sensor, where the command set has one; a fixed mode locks the list.
    KeyItem& sensor =
        add(CustomerReadItem(gLang_All_00210088_12, keys::Photoelectric, ByteFormat(), ComboBox2));
    sensor.enabledBy = &PhotoelectricShown;
    sensor.afterShow = [this] { ComboBox2->setEnabled(ComboBox2->currentText() != PhotoelectricLockText); };
    sensor.afterPass = [this] { FillDensityByPhotoelectric(); };
    // 16 to 20.
    add(CustomerReadItem(gLang_All_00210095_11, keys::Density, ByteFormat(), cmbDensity));
    const bool es = ModelListed(ModelTest::Name, FtnListParaR655SES);
    add(CustomerReadItem(gLang_All_00210137_11, es ? keys::FeedTypeAlt : keys::FeedType, ByteFormat(),
                         ComboBox1));
    add(CustomerReadItem(lblHorizontalOffset->text(), keys::HorizontalOffset, WordFormat(8),
                         txtHorizontalOffset))
        .when = MembersOf(ModelTest::Feature, FtnListParaR655SOffset);
    add(CustomerReadItem(gLang_All_00210117_11, keys::ArabicShaping, ByteFormat(), cbbArabicDeformation))
        .enabledBy = &arabicShown_;
    add(CustomerReadItem(gLang_All_00210218_11, keys::CodePage, ByteFormat(), cmbCodepage)).when =
        OthersThan(ModelTest::Feature, FtnListParaR655SNoCodePage);
}

void TfrmParaSet_M_IK__Special_ZW_R655S::adjustToModel() {
    if (const std::optional<std::int64_t> commandSet = Items.number(1)) {
        const bool cpcl = *commandSet == 0;
        PhotoelectricShown = cpcl;
        setRowShown(ComboBox2, cpcl);
        CodePageProtocol = cpcl ? QStringLiteral("cpcl") : QStringLiteral("esc");
    } else if (!ModelListed(ModelTest::Model, FtnListParaR655SCommandSet) &&
               ModelListed(ModelTest::Model, FtnListParaR655SNoPhotoelectric)) {
        PhotoelectricShown = false;
        setRowShown(ComboBox2, false);
    }
    if (ModelListed(ModelTest::Model, FtnListParaR655SSingle))
        setRowShown(txtBTName, false);
    FillCodePageList(&CodePageList);
    SetKeyTextChoices(cmbCodepage, CodePageList);
    SetKeyTextChoices(cmbCodepage1, CodePageList);
    if (ModelListed(ModelTest::Model, FtnListParaR655SU)) {
        SetStepChoices(cmbStandBy, 0, 90, 1, 60); // minutes shown, seconds stored
        Label10->setText(QStringLiteral("M"));
        SetStepChoices(ComboBox3, 0, 360, 10); // minutes
        Label16->setText(QStringLiteral("M"));
    }
}
