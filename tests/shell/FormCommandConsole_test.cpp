// The command console against the emulated printer: the bytes each page
// sends, the hex and text views of a page, the number limits, reading, cyclic
// sending and loading files.
#include "Conversions.h"
#include "FormCommandConsole.h"
#include "FormCommandConsoleRules.h"
#include "LangTextTable.h"
#include "PrinterWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Drives the command console window by clicks, keys and page text, and compares the outcome with
// what the emulated port library recorded. The fixture builds a new form for each test once the
// language texts and the code page are set, and destroys it before the base fixture is torn down.
// Its helpers find the form's widgets by object name. Bytes queued with library.inject() are what
// a later read hands to the form, while library.writes keeps the sent blocks in order. One plain
// test checks the number limits without a window.
class ConsoleTest : public PrinterWindowFixture {
protected:
    void SetUp() override {
        PrinterWindowFixture::SetUp();
        // With code page 1252 the encoding method 0 sends é as the single byte E9, which the
        // encoding and file loading tests rely on.
        qputenv("ANSI_CODEPAGE", "1252");
        // The inner quotes keep the blank in front of "times", so the cyclic counter reads "2
        // times". The {0} is filled with the size limit when a file is refused.
        writeLanguageFile({"FormCommandTest_btnSend1=Send", "FormCommandTest_btnSend2=Stop",
                           "FormCommandTest_lblRecycleTimes=\" times\"",
                           "FormCommandTest_FileTooLarge=Over {0} KB"});
        gErr_WriteData = "ErrWrite";
        gLang_All_00210275_51 = "Method {[0]}";
        form = std::make_unique<T_frm_Mobile_CommandTest>();
        form->ChooseFile = [] { return QString(); }; // never a real file dialog
        form->show();
    }
    void TearDown() override {
        form.reset();
        gLang_All_00210275_51.clear();
        qunsetenv("ANSI_CODEPAGE");
        PrinterWindowFixture::TearDown();
    }

    // Both the object name and the widget type have to match the form; a miss is reported with the
    // name that was asked for.
    template <typename T> T* control(const char* name) const {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QTextEdit* page1() const { return control<QTextEdit>("RE1"); }
    void click(const char* button) const { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // click() runs the button's handlers as a user's choice does, so changing the mode also
    // converts what the page holds.
    void setMode(const char* radio) const { control<QRadioButton>(radio)->click(); }
    QString received() const { return control<QTextEdit>("txtReadData")->toPlainText(); }

    std::unique_ptr<T_frm_Mobile_CommandTest> form;
};

// The same text goes through both limits: the interval has a floor of 100, the read length is held
// to 1 to 256. So "300" stays 300 as an interval but becomes 256 as a length, and an empty text
// gives the lower limit of each.
TEST(ConsoleRules, NumberFieldLimits) {
    struct Case {
        const char* text;
        int interval;
        int readLength;
    } cases[] = {
        {"50", 100, 50},   {"", 100, 1},        {"0", 100, 1},
        {"300", 300, 256}, {"1000", 1000, 256}, {"256", 256, 256},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampSendInterval(c.text), c.interval) << c.text;
        EXPECT_EQ(ClampReadLength(c.text), c.readLength) << c.text;
    }
}

// No mode is chosen here because a new form starts in hex mode. The cases cover commas with 0x
// prefixes, blanks, a line break, lower case digits and a trailing blank.
TEST_F(ConsoleTest, HexPagesSendTheirByteValues) {
    struct Case {
        const char* page;
        BArr bytes;
    } cases[] = {
        {"0x1B,0x40", {0x1B, 0x40}},
        {"41 42\n0d 0A", {0x41, 0x42, 0x0D, 0x0A}},
        {"1b 40 ", {0x1B, 0x40}},
    };
    for (const Case& c : cases) {
        page1()->setPlainText(c.page);
        click("btnSend");
        // back() on an empty vector is undefined, so the test ends here if nothing was written.
        ASSERT_FALSE(library.writes.empty()) << c.page;
        EXPECT_EQ(library.writes.back(), c.bytes) << c.page;
        EXPECT_TRUE(control<QLabel>("lblSendTip")->isVisible()) << c.page;
    }
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(ConsoleTest, EachEncodingSendsTheBytesOfItsCodePage) {
    struct Case {
        int method;
        QString text;
        BArr bytes;
    } cases[] = {
        {0, QString::fromUtf8("é"), {0xE9}},
        {1, QString::fromUtf8("é"), {0xC3, 0xA9}},
        {2, QString::fromUtf8("Жж"), {0x86, 0xA6}},
        {3, QString::fromUtf8("Жж"), {0xEA, 0xE9}},
        {4, QString::fromUtf8("中文"), {0xA4, 0xA4, 0xA4, 0xE5}},
    };
    // In hex mode these letters would be refused as a command error, so the page is put into text
    // mode before the first case.
    setMode("rb11");
    for (const Case& c : cases) {
        control<QComboBox>("cmbFileLoadMethod")->setCurrentIndex(c.method);
        page1()->setPlainText(c.text);
        click("btnSend");
        ASSERT_FALSE(library.writes.empty());
        EXPECT_EQ(library.writes.back(), c.bytes) << "method " << c.method;
        // The hex view shows the same bytes.
        setMode("rb12");
        // The hex page is turned back into bytes and decoded with the same method; getting the
        // original text proves that the view holds the encoded bytes, two for é under method 1 but
        // one under method 0.
        EXPECT_EQ(ConsoleBytesToText(HexTextToBytes(page1()->toPlainText()), c.method), c.text);
        setMode("rb11");
        EXPECT_EQ(page1()->toPlainText(), c.text) << "method " << c.method;
    }
}

// The pair 0D 0A becomes one line break in the text view, and the way back has to restore both
// bytes.
TEST_F(ConsoleTest, SwitchingBetweenHexAndTextKeepsTheBytes) {
    page1()->setPlainText("41 42 0D 0A");
    setMode("rb11");
    EXPECT_EQ(page1()->toPlainText(), "AB\n");
    setMode("rb12");
    EXPECT_EQ(page1()->toPlainText(), "41 42 0D 0A");

    // G is no hex digit, so the conversion fails: the page keeps its text and the mode returns to
    // hex, which keeps page and radio button in step.
    page1()->setPlainText("41 GG");
    setMode("rb11");
    EXPECT_EQ(boxes.last().text, "Command Error!");
    EXPECT_EQ(page1()->toPlainText(), "41 GG");
    EXPECT_TRUE(control<QRadioButton>("rb12")->isChecked());
}

// The filter works on typed keys: G and z are dropped, while 1, b and the blank pass. Text set by
// setPlainText() goes round it, which is how other tests bring bad hex onto a page.
TEST_F(ConsoleTest, PagesInHexModeTakeOnlyHexKeys) {
    QTest::keyClicks(page1(), "G1bz ");
    EXPECT_EQ(page1()->toPlainText(), "1b ");
    setMode("rb11");
    QTest::keyClicks(page1(), "G");
    // The switch has turned "1b " into a control character that stays on the page, so the test
    // looks for the G instead of comparing the whole text.
    EXPECT_TRUE(page1()->toPlainText().contains("G"));
}

// An empty page ends the click before the port is touched, also on a second click. A page with a
// bad digit ends in a message and no write.
TEST_F(ConsoleTest, NothingToSendOpensNothing) {
    click("btnSend");
    click("btnSend");
    EXPECT_EQ(library.opens, 0);
    page1()->setPlainText("4G");
    click("btnSend");
    EXPECT_TRUE(library.writes.empty());
    EXPECT_EQ(boxes.last().text, "Command Error!");
}

TEST_F(ConsoleTest, NumberFieldsAreHeldToTheirLimits) {
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtReadLen", "300", "256"},  {"txtReadLen", "0", "1"},    {"txtReadLen", "12", "12"},
        {"txtSleepTime", "50", "100"}, {"txtSleepTime", "", "100"}, {"txtSleepTime", "2500", "2500"},
    };
    for (const Case& c : cases) {
        auto* field = control<QLineEdit>(c.field);
        // A disabled widget takes no key events, so the field is enabled before Return is typed
        // into it.
        field->setEnabled(true);
        field->setText(c.typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), c.shown) << c.field << " " << c.typed;
    }
}

// Return is not pressed in the field, so the send button itself has to apply the limit, both to
// ReadLen and to the text shown.
TEST_F(ConsoleTest, ReadLengthLimitHoldsWhenTheFieldWasNotLeft) {
    control<QLineEdit>("txtReadLen")->setText("300");
    page1()->setPlainText("10 04 01");
    click("btnSend");
    EXPECT_EQ(form->ReadLen, 256);
    EXPECT_EQ(control<QLineEdit>("txtReadLen")->text(), "256");
}

TEST_F(ConsoleTest, AnswersAreShownAsHexGroups) {
    control<QCheckBox>("chkSendAndRead")->setChecked(true);
    page1()->setPlainText("10 04 01");
    library.inject({0x12, 0x34, 0xAB});
    click("btnSend");
    EXPECT_EQ(received(), "12 34 AB ");
    // The one sleep is the pause of 100 ms on the test clock in the send-and-read pass.
    EXPECT_EQ(clock.sleeps(), std::vector<int>{100});

    // A separate read appends to the earlier answer instead of replacing it, and closes the port
    // afterwards.
    library.inject({0x01});
    click("btnReadData");
    EXPECT_EQ(received(), "12 34 AB 01  ");
    EXPECT_FALSE(library.portOpen());

    // Nothing is queued now, so the read after the send fails, and the earlier answers stay on
    // show.
    click("btnSend");
    EXPECT_EQ(boxes.last().text, "ErrRead");
    EXPECT_EQ(received(), "12 34 AB 01  ");
}

TEST_F(ConsoleTest, FailuresAreShownAndNoteStaysHidden) {
    page1()->setPlainText("1B 40");
    library.writeResult = -5;
    click("btnSend");
    EXPECT_EQ(boxes.last().text, "ErrWrite\n-5");
    EXPECT_FALSE(control<QLabel>("lblSendTip")->isVisible());

    // writeResult is still -5, yet the box names the open: a port that does not open ends the
    // action before the write.
    library.forcedOpenResults.push_back(-4);
    click("btnSend");
    EXPECT_EQ(boxes.last().text, "ErrOpen\n-4");
}

// Starting the cycle only arms the timer: 50 is raised to 100, the button turns into Stop and the
// interval field is locked, but the first bytes leave with the first tick.
TEST_F(ConsoleTest, CyclicSendingRepeatsUntilStopped) {
    control<QCheckBox>("chkRecycle")->setChecked(true);
    control<QCheckBox>("chkSendAndRead")->setChecked(true);
    control<QLineEdit>("txtSleepTime")->setText("50");
    page1()->setPlainText("1B 40");
    click("btnSend");
    auto* timer = form->findChild<QTimer*>("timSend");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_EQ(control<QPushButton>("btnSend")->text(), "Stop");
    EXPECT_FALSE(control<QLineEdit>("txtSleepTime")->isEnabled());
    EXPECT_TRUE(library.writes.empty());

    library.inject({0x00});
    // The ticks are called directly, so the test does not wait for the timer. One byte is queued
    // for two ticks; the second finds no answer and adds nothing to the view.
    form->timSendTimer();
    form->timSendTimer();
    EXPECT_EQ(library.writes, (std::vector<BArr>{{0x1B, 0x40}, {0x1B, 0x40}}));
    EXPECT_EQ(control<QLabel>("lblRecycleTimes")->text(), "2 times");
    EXPECT_EQ(received(), "00  ");

    click("btnSend");
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(control<QPushButton>("btnSend")->text(), "Send");
    EXPECT_TRUE(control<QLineEdit>("txtSleepTime")->isEnabled());
    EXPECT_FALSE(library.portOpen());
}

// The write fails inside a tick, so the tick has to stop the timer itself; otherwise every further
// tick would bring another box.
TEST_F(ConsoleTest, CyclicSendingStopsOnceWhenWritesFail) {
    control<QCheckBox>("chkRecycle")->setChecked(true);
    page1()->setPlainText("1B 40");
    click("btnSend");
    library.writeResult = -5;
    form->timSendTimer();
    EXPECT_FALSE(form->findChild<QTimer*>("timSend")->isActive());
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, "ErrWrite\n-5");
}

TEST_F(ConsoleTest, EveryWayOutClosesThePort) {
    const std::function<void(T_frm_Mobile_CommandTest&)> ways[] = {
        [](T_frm_Mobile_CommandTest& f) {
            QTest::mouseClick(f.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
        },
        [](T_frm_Mobile_CommandTest& f) { QTest::keyClick(&f, Qt::Key_Escape); },
        [](T_frm_Mobile_CommandTest& f) { f.close(); },
    };
    for (const auto& leave : ways) {
        // The same form is used again for each way out. Had leaving kept the cycle running, the
        // next click on the send button would stop it and the port would not be open below.
        form->show();
        control<QCheckBox>("chkRecycle")->setChecked(true);
        page1()->setPlainText("1B 40");
        click("btnSend");
        EXPECT_TRUE(library.portOpen());
        leave(*form);
        EXPECT_FALSE(form->isVisible());
        EXPECT_FALSE(library.portOpen());
        EXPECT_FALSE(form->findChild<QTimer*>("timSend")->isActive());
    }
}

// The page starts as "keep", which tells a loaded empty file (page cleared) from a refused one
// (page kept). Text lines gain a line break at the end, and a UTF-8 mark outweighs the chosen
// method.
TEST_F(ConsoleTest, FilesLoadIntoThePageWithinALimit) {
    struct Case {
        const char* name;
        QByteArray content;
        const char* mode;
        int method;
        QString page; // what the page shows afterwards
        QString box;  // the message shown; empty: none
    } cases[] = {
        {"empty file", "", "rb12", 0, "", ""},
        {"bytes in hex", "AB\r\n", "rb12", 0, "41 42 0D 0A ", ""},
        {"UTF-8 lines", QByteArray("\xC3\xA9\nx"), "rb11", 1, QString::fromUtf8("é\nx\n"), ""},
        {"ANSI lines", QByteArray("\xE9"), "rb11", 0, QString::fromUtf8("é\n"), ""},
        {"marked UTF-8 with the ANSI method", QByteArray("\xEF\xBB\xBF\xC3\xA9"), "rb11", 0,
         QString::fromUtf8("é\n"), ""},
        {"1 MB file", QByteArray(1024 * 1024, 'A'), "rb12", 0, "keep", "Over 64 KB"},
    };
    for (const Case& c : cases) {
        const QString path = root.path() + "/load.bin";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        // A new hook for each case keeps last() from returning the box of an earlier one.
        BoxTestHook hook;
        setMode(c.mode);
        // The mode is set first because switching converts the page, and "keep" is not valid hex.
        page1()->setPlainText("keep");
        control<QComboBox>("cmbFileLoadMethod")->setCurrentIndex(c.method);
        form->ChooseFile = [path] { return path; };
        click("btnLoadFile");
        EXPECT_EQ(page1()->toPlainText(), c.page) << c.name;
        EXPECT_EQ(hook.last().text, c.box) << c.name;
        EXPECT_EQ(control<QLineEdit>("txtLoadFileName")->text(), path) << c.name;
    }
}

TEST_F(ConsoleTest, UnreadableFileLeavesThePage) {
    page1()->setPlainText("keep");
    form->ChooseFile = [this] { return root.path() + "/missing.bin"; };
    click("btnLoadFile");
    EXPECT_EQ(page1()->toPlainText(), "keep");
    EXPECT_FALSE(boxes.last().text.isEmpty());
}

} // namespace
