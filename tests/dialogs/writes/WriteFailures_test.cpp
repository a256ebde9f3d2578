// Every dialog that writes numbered keys, opened through the main window
// against the emulated printer, with a printer that refuses a key in the
// middle of the write, one that answers it with another key's acknowledgement
// and one that stops acknowledging there: the user is told the settings were
// not saved and why, the printer gets no key after that one, and neither a
// save nor a restart follows.
#include "Global.h"
#include "WriteDialogFixture.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

// clang-format off
// A printer in station mode with a fixed address, for the Wi-Fi dialogs.
const Keys kStation = {
    {120, {1}},                         {124, TextBytes("Office")},     {130, {0}},
    {129, {20, 1, 168, 192}},           {134, {255, 255, 255, 0}},      {133, {1, 1, 168, 192}},
    {125, TextBytes("station-secret")}, {122, TextBytes("Printer-AP")}, {121, {8}},
    {128, {1, 4, 168, 192}},            {123, TextBytes("ap-secret-1")}, {136, {0x40, 0x9C}},
    {113, {0, 0x11, 0x22, 0x33, 0x44, 0xFF, 0x66, 0x77}},
};
// The same for the model that codes the station as 2.
const Keys kStation2 = {
    {120, {2}},                   {124, TextBytes("Office")},  {130, {0}},
    {129, {192, 168, 1, 20}},     {133, {192, 168, 1, 1}},     {125, TextBytes("stapass1")},
    {122, TextBytes("G365-AP")},  {121, {1}},                  {128, {192, 168, 4, 1}},
    {123, TextBytes("appass12")}, {113, {0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}},
};

struct WriteCase {
    const char* dialog;     // its class
    const char* model;      // the printer it serves
    const char* opener;     // the main window's button
    const char* setter;     // the dialog's set button
    const Keys* keys;       // what the printer holds
    std::uint16_t key;      // a key in the middle of the write
    bool readsOnTimer;      // the read starts a moment after the window shows
    bool acksEveryKey;      // false: the model acknowledges only that key
};

const WriteCase kCases[] = {
    {"TfrmParaSet_M_IK__Special_ZW_R655Q", "ZW-R655Q", "btnParameterSetting", "btnSet", &kParameters, 203, true, true},
    {"T_frmParaSet_R655S", "ZW-G625", "btnParameterSetting", "btnSet", &kParameters, 203, true, true},
    {"T_frmParaSet_WG155", "WG155", "btnParameterSetting", "btnSet", &kParameters, 106, false, true},
    {"T_frmParaSet_WG155", "SG8", "btnParameterSetting", "btnSet", &kParameters, 106, false, true},
    {"TfrmParaSet_M_IK__Special_ZW_R655S", "ZW-R655S", "btnParameterSetting", "btnSet", &kParameters, 203, true, true},
    {"TfrmParaSet_R955_2", "ZW-R955", "btnParameterSetting", "btnWrite", &kParameters, 215, false, true},
    {"TfrmParaSet_G655PRO", "ZW-G655PRO", "btnParameterSetting", "btnWrite", &kParameters, 203, false, true},
    {"TfrmSet_Bt_1", "ZW-R955", "btnSetBTFunction2", "btnSet", &kParameters, 105, false, true},
    {"TfrmWifiSetting_Mobile_2", "ZW-G6 PRO", "btnWifi", "btnWrite", &kStation, 136, false, false},
    {"TfrmWifiSetting_Mobile_3", "ZW-G655PRO", "btnWifi", "btnWrite", &kStation, 130, false, true},
    {"TfrmWifiSetting_Mobile_4_Alike2_NumKey__ZW_G365", "ZW-G365", "btnWifi", "btnWrite", &kStation2, 124, false, true},
};
// clang-format on

class WriteFailures : public WriteDialogFixture, public testing::WithParamInterface<WriteCase> {
protected:
    void SetUp() override {
        WriteDialogFixture::SetUp();
        storeKeys(*GetParam().keys);
    }

    // Opens the dialog of the case, waits for its read and presses its set
    // button; the setkeys the printer received from then on, as key numbers,
    // and the do commands.
    void write(std::vector<std::uint16_t>& keys, std::vector<std::string>& dos) {
        const WriteCase& c = GetParam();
        startWithPrinter(QString::fromLatin1(c.model));
        dialogs.expect(QString::fromLatin1(c.dialog), [&](QDialog& d) {
            if (c.readsOnTimer)
                waitForRead(d);
            settle();
            mark();
            auto* set = control<QPushButton>(d, c.setter);
            ASSERT_TRUE(set->isEnabled());
            set->click();
        });
        press(c.opener);
        const std::vector<std::string> sent = traffic();
        keys = SetKeyNumbers(sent);
        dos = Lines(sent, "do");
        windows.reset();
    }

    // The failure box: an error saying the settings were not saved, then the
    // reason, with or without the value's name.
    void expectFailureTold(const char* reason) {
        ASSERT_GT(boxes.count(), 0u);
        const BoxRequest box = boxes.last();
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        const QStringList lines = box.text.split(QStringLiteral("\r\n"));
        ASSERT_EQ(lines.size(), 2) << box.text.toStdString();
        EXPECT_EQ(lines[0], gParaSet_Fail);
        const QString named = text((std::string(reason) + "Item").c_str());
        EXPECT_TRUE(lines[1] == text(reason) || lines[1].startsWith(named.left(named.indexOf("{0}"))))
            << lines[1].toStdString();
    }
};

TEST_P(WriteFailures, AKeyRefusedOrLeftUnconfirmedEndsTheWriteThere) {
    const WriteCase& c = GetParam();
    std::vector<std::uint16_t> keys;
    std::vector<std::string> dos;

    printer.setAckMode(c.acksEveryKey ? EmulatedPrinter::AckMode::Accepted : EmulatedPrinter::AckMode::None);
    const std::pair<EmulatedPrinter::AckMode, const char*> answers[] = {
        {EmulatedPrinter::AckMode::Refused, "FormParaSetKey_Refused"},
        {EmulatedPrinter::AckMode::WrongEcho, "FormParaSetKey_Unusable"},
    };
    for (const auto& [answer, reason] : answers) {
        SCOPED_TRACE(reason);
        printer.setAckModeFor(c.key, answer);
        write(keys, dos);
        ASSERT_FALSE(keys.empty());
        EXPECT_EQ(keys.back(), c.key) << "no key after the one that failed";
        EXPECT_EQ(std::count(keys.begin(), keys.end(), c.key), 1);
        EXPECT_TRUE(dos.empty() || dos == std::vector<std::string>{"do \"unlock_para\""})
            << "no save, no restart";
        expectFailureTold(reason);
    }

    // The printer takes the keys before it and then answers none.
    SCOPED_TRACE("silent from the same key on");
    const auto before = static_cast<int>(keys.size()) - 1;
    printer.setAckModeFor(c.key, EmulatedPrinter::AckMode::Accepted);
    printer.setAckAnswerLimit(c.acksEveryKey ? before : 0);
    write(keys, dos);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.back(), c.key);
    EXPECT_EQ(static_cast<int>(keys.size()), before + 1);
    EXPECT_TRUE(dos.empty() || dos == std::vector<std::string>{"do \"unlock_para\""});
    expectFailureTold("FormParaSetKey_Unanswered");
}

INSTANTIATE_TEST_SUITE_P(EveryDialog, WriteFailures, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                             QString name = QString::fromLatin1(info.param.model) + "_" +
                                            QString::fromLatin1(info.param.dialog);
                             name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return name.toStdString();
                         });

} // namespace
