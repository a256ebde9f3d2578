// The status window, the information window and the printed-length reader
// against the emulated printer.
#include "FormInfo.h"
#include "FormStatus.h"
#include "PrinterMileage.h"
#include "PrinterWindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// Runs the status form, the information form and the printed-length reader against an emulated
// printer behind an emulated port library, checking the texts shown and the bytes written. Each
// test selects a model and prepares the answers or failures first, because the queries are already
// done once a form is built and shown. The status form has released the port when its constructor
// returns, while the information form holds it until it is closed. Message boxes collect in the
// fixture, so errors are read from there. The length reader has no window and reports through its
// result and two strings.
class StatusWindowTest : public PrinterWindowFixture {
protected:
    // Blank lines are dropped after trimming, so an empty window yields an empty list and the
    // tests do not depend on spacing or a trailing newline.
    QStringList shownLines(TForm15& form) {
        QString text = form.findChild<QTextEdit*>("RichEdit1")->toPlainText();
        QStringList lines = text.split('\n');
        for (QString& line : lines)
            line = line.trimmed();
        lines.removeAll(QString());
        return lines;
    }
};

TEST_F(StatusWindowTest, EachStatusFormShowsItsLinesAndClosesThePort) {
    const BArr statusQuery = V1("getval \"printer_status\"");
    // The first argument of the status word is the high byte: 0x20, 0x09 sets bits 0, 3 and 13,
    // which gives the three lines numbered 0, 3 and 13. A zero word shows the normal text, not an
    // empty window.
    struct Case {
        const char* model;
        std::function<void(EmulatedPrinter&)> answer;
        BArr query;
        QStringList lines;
    } cases[] = {
        {"ZW-G655PRO",
         [](EmulatedPrinter& p) { p.setPrinterStatusWord(0x20, 0x09); },
         statusQuery,
         {"<Lang_PrinterState_0>", "<Lang_PrinterState_3>", "<Lang_PrinterState_13>"}},
        {"KOBRE",
         [](EmulatedPrinter& p) { p.setPrinterStatusWord(0x00, 0x00); },
         statusQuery,
         {"<Lang_State_Normal>"}},
        {"ZW-G655PRO",
         [](EmulatedPrinter& p) { p.setTextAnswer("getval", "\"printer_status\"", BArr(19, 0xFF)); },
         statusQuery,
         {"ErrRead"}},
        {"ZW-R355U",
         [](EmulatedPrinter& p) {
             p.setRawAnswer({0x1D, 0x61, 0x01}, {0x08, 0x04, 0x00, 0x00});
         },
         BArr{0x1D, 0x61, 0x01},
         {"<Lang_PrinterState_bit0_1>"}},
        {"ZW-R655U",
         [](EmulatedPrinter& p) {
             // One zero byte is a complete answer here and means normal. The Q8 case sends the
             // same query with no answer prepared and gets the read error instead.
             p.setRawAnswer({0x1B, 0x68}, {0x00});
         },
         BArr{0x1B, 0x68},
         {"<Lang_State_Normal>"}},
        {"Q8", [](EmulatedPrinter&) {}, BArr{0x1B, 0x68}, {"ErrRead"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        EmulatedPrinter fresh;
        // A new library per case starts with an empty write log, so the check for exactly one
        // write is not upset by earlier cases.
        EmulatedPortLibrary freshLibrary{fresh};
        plug(freshLibrary);
        selectModel(c.model);
        c.answer(fresh);
        TForm15 form;
        EXPECT_EQ(shownLines(form), c.lines);
        ASSERT_EQ(freshLibrary.writes.size(), 1u);
        EXPECT_EQ(freshLibrary.writes[0], c.query);
        // The form is still alive at this point, so the port was closed by the query itself and
        // not by the destructor.
        expectPortClosed(freshLibrary);
        // The fixture's own library goes back in before the local one is destroyed at the end of
        // the pass.
        plug(library);
    }
}

TEST_F(StatusWindowTest, ModelOutsideTheStatusListsAsksNothingAndShowsNothing) {
    selectModel("ZW-R955");
    TForm15 form;
    EXPECT_TRUE(shownLines(form).isEmpty());
    EXPECT_TRUE(library.writes.empty());
    // The port is opened and closed once even though this model has no status query to send.
    EXPECT_EQ(library.opens, 1);
    expectPortClosed();
}

TEST_F(StatusWindowTest, OpenFailureShowsTheOpenErrorAndRefreshTriesAgain) {
    selectModel("ZW-G655PRO");
    printer.setPrinterStatusWord(0x00, 0x01);
    // The list holds one result, so just the first open fails. The refresh below opens normally
    // and reads the status word prepared above.
    library.forcedOpenResults = {-4};
    TForm15 form;
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text, "ErrOpen\n-4");
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_TRUE(shownLines(form).isEmpty());
    EXPECT_TRUE(library.writes.empty());

    QTest::mouseClick(form.findChild<QPushButton*>("btnRefresh"), Qt::LeftButton);
    EXPECT_EQ(shownLines(form), QStringList{"<Lang_PrinterState_0>"});
    expectPortClosed();
}

class InfoWindowTest : public PrinterWindowFixture {
protected:
    // Captions, so that a box can name the rows.
    void SetUp() override {
        PrinterWindowFixture::SetUp();
        // The captions end in a colon, but boxes name the rows without it, as in "Printed length"
        // in the expected texts below.
        writeLanguageFile({"lblSerialNo=Serial number:", "lblPrinterVersion=Firmware version:",
                           "lblMileage=Printed length:"});
    }
    QString label(TForm14& form, const char* name) { return form.findChild<QLabel*>(name)->text(); }
    // The name is passed with its quotes, since they are part of the getval argument that the
    // emulated printer matches.
    void answer(const char* name, const std::string& text) {
        printer.setTextAnswer("getval", std::string("\"") + name + "\"", Bytes(text));
    }
};

TEST_F(InfoWindowTest, RowsFollowTheModelFamily) {
    struct Case {
        const char* model;
        std::vector<const char*> rows; // value labels in row order
    } cases[] = {
        {"ZW-G655PRO", {"lblPrinterName1", "lblSerialNo1", "lblPrinterVersion1", "lblMileage1"}},
        {"TWRC90", {"lblSerialNo1", "lblPrinterVersion1"}},
        {"Q8", {"lblPrinterVersion1", "lblMileage1"}},
        {"OTHER", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        selectModel(c.model);
        TForm14 form;
        EXPECT_EQ(form.RowCount, static_cast<int>(c.rows.size()));
        int row = 0;
        for (const char* name : c.rows) {
            const QLabel* value = form.findChild<QLabel*>(name);
            // The form is never shown here, so isVisible would be false for every label; isHidden
            // tells whether the row itself was switched off.
            EXPECT_FALSE(value->isHidden()) << name;
            // Rows are 25 pixels apart starting at 10: row 1 gives 25 - 15 = 10, row 2 gives 35.
            // Rows that a model lacks leave no gap, so the version stands at 10 for Q8 but at 35
            // for TWRC90.
            EXPECT_EQ(value->pos(), QPoint(189, ++row * 25 - 15)) << name;
        }
        int visible = 0;
        for (const QLabel* l : form.findChildren<QLabel*>())
            visible += l->isHidden() ? 0 : 1;
        // Each row has a caption and a value label, hence the factor of two; a stray visible label
        // of another row would break the count.
        EXPECT_EQ(visible, 2 * static_cast<int>(c.rows.size()));
    }
}

TEST_F(InfoWindowTest, ValuesOfAFullFamilyModelAndMileageInMeters) {
    selectModel("ZW-G655PRO");
    // The name and serial answers lose their first character, whatever it is: the quote here, an x
    // in later tests. The version is shown whole.
    answer("printer", "\"ZW-G655PRO");
    answer("serial_no", "\"SN0042");
    answer("printer_version", "V2.10");
    answer("mileage", "500\r\n");
    TForm14 form;
    form.show();
    EXPECT_TRUE(library.portOpen()) << "the port is held while the window is shown";
    EXPECT_EQ(label(form, "lblPrinterName1"), "ZW-G655PRO");
    EXPECT_EQ(label(form, "lblSerialNo1"), "SN0042");
    EXPECT_EQ(label(form, "lblPrinterVersion1"), "V2.10");
    // For this model 500 is converted at 0.0254 m per unit, giving 12.7, and the line end is
    // ignored. ZW-R655U in the next test shows 500 unconverted.
    EXPECT_EQ(label(form, "lblMileage1"), "12.7m");
    QTest::mouseClick(form.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
    expectPortClosed();
}

TEST_F(InfoWindowTest, MileageShownAsReadOrReportedWhenNotANumber) {
    struct Case {
        const char* model;
        std::string answer;
        QString shown;
        QString box; // empty: none
    } cases[] = {
        {"ZW-R655U", "500", "500m", ""},
        {"ZW-R655U", "500\r\n", "500m", ""},
        {"ZW-G655PRO", "abc", "<FormInfo_Unusable>", "ErrReceive\n<ReadFault_Unusable Printed length>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        selectModel(c.model);
        // The other queries get answers too, because an empty one would stop the queries before
        // the length and raise a box of its own.
        answer("printer", "xP");
        answer("serial_no", "xS");
        answer("printer_version", "V");
        answer("mileage", c.answer);
        // Boxes add up across the cases of one test, so the check compares with the count before
        // this form.
        const std::size_t before = boxes.count();
        TForm14 form;
        form.show();
        EXPECT_EQ(label(form, "lblMileage1"), c.shown);
        EXPECT_EQ(boxes.count(), before + (c.box.isEmpty() ? 0 : 1));
        if (!c.box.isEmpty()) {
            EXPECT_EQ(boxes.last().text, c.box);
        }
        // The window holds the port while it is shown, so it must be closed before the port is
        // checked.
        form.close();
        expectPortClosed();
    }
}

// After the first query that brings nothing the printer is not asked again;
// every row left says it has no answer, and one box names them.
TEST_F(InfoWindowTest, EmptyAnswerStopsTheRemainingQueries) {
    selectModel("ZW-G655PRO");
    answer("printer", "xP");
    // This answer is ready but never fetched: the serial number, which has none, is asked before
    // it. The two commands counted below are the name and the serial number.
    answer("printer_version", "V9");
    TForm14 form;
    form.show();
    EXPECT_EQ(label(form, "lblPrinterName1"), "P");
    for (const char* row : {"lblSerialNo1", "lblPrinterVersion1", "lblMileage1"})
        EXPECT_EQ(label(form, row), "<FormInfo_NoAnswer>") << row;
    EXPECT_EQ(printer.textCommands().size(), 2u);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().text,
              "ErrRead\n<ReadFault_Unanswered Serial number, Firmware version, Printed length>");
    form.close();
    expectPortClosed();
}

TEST_F(InfoWindowTest, OpenFailureShowsNoValues) {
    selectModel("ZW-G655PRO");
    library.forcedOpenResults = {-2};
    TForm14 form;
    form.show();
    EXPECT_EQ(boxes.last().text, "ErrOpen\n-2");
    // After a failed open the value stays empty, unlike the no-answer text used when the port
    // opened but the printer was silent.
    EXPECT_EQ(label(form, "lblPrinterName1"), "");
    EXPECT_TRUE(library.writes.empty());
    form.close();
    expectPortClosed();
}

class MileageTest : public PrinterWindowFixture {};

TEST_F(MileageTest, CounterAndMileageAnswers) {
    const BArr counterQuery{0x1D, 0x67, 0x32, 0x00, 0x14, 0x00};
    // The counter cases fit a whole division by 8000: 0x7D00 is 32000 and gives 4, 0x3E7F is 15999
    // and gives 1, so the remainder is dropped. The text answer 500 becomes 12.70, with two
    // decimals and no unit.
    struct Case {
        const char* model;
        std::function<void(EmulatedPrinter&, EmulatedPortLibrary&)> setUp;
        bool ok;
        QString value;
        QString error;
    } cases[] = {
        {"ZW-R655", [](EmulatedPrinter& p, auto&) { p.setCounter(0x7D00); }, true, "4", ""},
        {"ZW-R655", [](EmulatedPrinter& p, auto&) { p.setCounter(0x3E7F); }, true, "1", ""},
        {"ZW-R655",
         [](EmulatedPrinter& p, auto&) {
             // Two bytes are too short for a counter answer, so this is a read error and not a
             // small value.
             p.setRawAnswer({0x1D, 0x67, 0x32, 0x00, 0x14, 0x00}, {0x00, 0x7D});
         },
         false, "0", "ErrRead"},
        {"ZW-R655", [](EmulatedPrinter&, EmulatedPortLibrary& l) { l.writeResult = -5; }, false, "0",
         "Error Code:-5"},
        {"ZW-R655",
         [](EmulatedPrinter& p, EmulatedPortLibrary& l) {
             // A valid counter is prepared so that the failure can come from the read result
             // alone.
             p.setCounter(0x7D00);
             l.readResult = -7;
         },
         false, "0", "Error Code:-7"},
        {"ZW-R655E-D1", [](EmulatedPrinter& p, auto&) { p.setMileage("500"); }, true, "12.70", ""},
        {"ZW-R655E-D1", [](EmulatedPrinter& p, auto&) { p.setMileage("500\r\n"); }, true, "12.70", ""},
        {"ZW-R655E-D1", [](EmulatedPrinter& p, auto&) { p.setMileage("n/a"); }, false, "0", "ErrRead"},
        {"ZW-R655", [](EmulatedPrinter&, EmulatedPortLibrary& l) { l.forcedOpenResults = {-4}; }, false, "0",
         "ErrOpen\n-4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " " + c.error.toStdString());
        EmulatedPrinter fresh;
        EmulatedPortLibrary freshLibrary{fresh};
        plug(freshLibrary);
        selectModel(c.model);
        c.setUp(fresh, freshLibrary);
        // Both strings start with a marker to prove that the call overwrites them in each outcome:
        // the value becomes 0 on failure and the error becomes empty on success.
        QString value = "x", error = "x";
        EXPECT_EQ(GetPrinterMileage(true, value, error), c.ok);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(freshLibrary.portOpen());
        plug(library);
    }
}

TEST_F(MileageTest, CounterQueryIsTheSixBytesAndWaits20Ms) {
    selectModel("ZW-R655");
    printer.setCounter(0x7D00);
    QString value, error;
    ASSERT_TRUE(GetPrinterMileage(true, value, error));
    ASSERT_EQ(library.writes.size(), 1u);
    // The parentheses around the byte list keep its commas from being taken as separate macro
    // arguments.
    EXPECT_EQ(library.writes[0], (BArr{0x1D, 0x67, 0x32, 0x00, 0x14, 0x00}));
    // The fixture's clock records the waits, so this demands exactly one wait, of 20 ms, in the
    // whole exchange.
    EXPECT_EQ(clock.sleeps(), std::vector<int>{20});
}

} // namespace
