// The three test-text dialogs against the emulated printer: what each sends,
// in which writes, and how each failure ends.
#include "CapabilityFlags.h"
#include "DialogFactory.h"
#include "FormPrintText.h"
#include "FormPrintTextEsc.h"
#include "FormPrintTextMobile.h"
#include "FormPrintTextRegistration.h"
#include "LangTextTable.h"
#include "ParaRowLayout.h"
#include "PrintTextJobs.h"
#include "PrinterWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <functional>
#include <vector>

namespace {

// Takes every write, but answers a failure from the write with this index on.
class FailingWrites : public EmulatedPortLibrary {
public:
    // The index counts from zero and is compared with the number of recorded writes: with failFrom
    // 2 the first two writes succeed and the third and later ones answer -5.
    FailingWrites(EmulatedPrinter& printer, int failFrom)
        : EmulatedPortLibrary(printer), failFrom_(failFrom) {}
    int WriteData(platform::PrinterHandle handle, const std::uint8_t* bytes, std::int32_t length) override {
        // The base class runs first, so the write is recorded and counted even when it is answered
        // with a failure. With failFrom 0 the first write makes the count 1, which is above 0, and
        // the caller gets -5.
        const int result = EmulatedPortLibrary::WriteData(handle, bytes, length);
        return static_cast<int>(writes.size()) > failFrom_ ? -5 : result;
    }

private:
    int failFrom_;
};

// Lets a case compare the whole list of recorded writes at once, so a difference in bytes, in
// order or in how a job is split into writes fails it. A literal ends at its first zero byte, so
// expected bytes holding a zero need another form.
std::vector<BArr> Writes(std::initializer_list<std::string> writes) {
    std::vector<BArr> out;
    for (const std::string& write : writes)
        out.push_back(Bytes(write));
    return out;
}

// Shared ground of the tests for all the text dialogs: a fixed code page, a type list that puts
// certain models into groups, and a language file with the texts and languages the cases expect.
class PrintTextTest : public PrinterWindowFixture {
protected:
    void SetUp() override {
        PrinterWindowFixture::SetUp();
        // Pins the ANSI code page so that results do not depend on the machine. The label case for
        // é without UTF-8 expects the single byte E9, which is its code in Windows-1252.
        qputenv("ANSI_CODEPAGE", "1252");
        // The file name is a global that outlives the test, so it is kept here before being
        // overwritten and put back in TearDown.
        savedTypeListFile = gPrinterTypeListFile;
        gPrinterTypeListFile = "PrinterTypeList.ini";
        QFile types(gFilesDir + gPrinterTypeListFile);
        ASSERT_TRUE(types.open(QIODevice::WriteOnly));
        // Each key names a group and holds the models in it between commas. The cases lean on
        // these: ZK655M for viet_mode, G6X for the large-font ZPL, XLS2 for the 1B 53 switch and
        // Q68 for the language controls that stay disabled.
        types.write("[ParameterSet]\r\nZK655_PrintText=,ZK655M,\r\nG655PRO_PrintText=,G6X,\r\n"
                    "Send1B53First=,XLS2,\r\nQ68_PrintTextLanguageDisable=,Q68,\r\n");
        // The first two entries are parallel lists matched by position: index 0 is English with
        // 1252, 1 is UTF-8 with 65001, 2 is Russian with 866. The language numbers in the cases
        // are these indexes, so a change of order here changes what they mean.
        writeLanguageFile({"FormPrintText_cmbLanguage_Item=English,UTF-8,Russian",
                           "FormPrintText_cmbLanguage_ItemCode=1252,65001,866",
                           "Lang_Word_ProtocolType=Command language",
                           "FormPrintText_MSGRefusedCharacter=Cannot print {0}",
                           "FormPrintText_MSGTextEmpty=Nothing to print"});
        // First line of the box expected after a failed write; the result code follows on the
        // second, as in "ErrWrite\n-5".
        gErr_WriteData = "ErrWrite";
        gParamArea = 1;
        InitCapabilityFlags();
    }
    void TearDown() override {
        InitCapabilityFlags();
        gPrinterTypeListFile = savedTypeListFile;
        qunsetenv("ANSI_CODEPAGE");
        PrinterWindowFixture::TearDown();
    }

    QString savedTypeListFile;

    // Routes the ports to another emulated library until the guard ends.
    struct Restore {
        // The guard runs this once, when it is destroyed. A copy of the guard would run it a
        // second time, so the guard is returned as a temporary built straight into the caller's
        // variable.
        std::function<void()> fn;
        ~Restore() { fn(); }
    };
    // The result must be held in a named variable, since a discarded guard would plug the
    // fixture's library back at the end of the same statement. Declare the emulated library before
    // the guard: locals end in reverse order, so the ports are routed away before that library is
    // gone.
    [[nodiscard]] Restore usePrinter(EmulatedPortLibrary& emulated) {
        plug(emulated);
        return Restore{[this] { plug(library); }};
    }
    // Turns bytes into a string so that a failed comparison prints a readable job. The length
    // comes from the array, so zero bytes and bytes above 7F are kept.
    static std::string Text(const BArr& bytes) { return std::string(bytes.begin(), bytes.end()); }

    // The dialogs share the object names of the text field, the print button and the language
    // list, so one template serves them all. Renaming one of these in a form makes findChild
    // return null here.
    template <typename Form> static void typeText(Form& form, const QString& text) {
        form.template findChild<QTextEdit*>("txtPrintText")->setPlainText(text);
    }
    // Ticks the language box and picks the language of this index.
    template <typename Form> static void chooseLanguage(Form& form, const char* box, int index) {
        // The click has to come first: ticking the box enables the list and selects index 0, which
        // would overwrite an index set earlier. The name of the box is passed in because it
        // differs between the dialogs.
        QTest::mouseClick(form.template findChild<QCheckBox*>(box), Qt::LeftButton);
        form.template findChild<QComboBox*>("cmbInternationalCharacter")->setCurrentIndex(index);
    }
    template <typename Form> static void clickPrint(Form& form) {
        QTest::mouseClick(form.template findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
    }
};

// ---- label dialog ------------------------------------------------------------------

TEST_F(PrintTextTest, LabelJobWritesCommandByCommand) {
    // The second line of text goes to y 64, 54 below the first at y 10. UTF-8 takes effect just
    // for the model in the viet_mode group: é becomes C3 A9, the font becomes "Z" and the setval
    // command goes out before CLS. On K1 the same choice still sends E9 with font "0".
    struct Case {
        const char* name;
        const char* model;
        int language; // -1: box not ticked
        QString text;
        std::vector<BArr> writes;
    } cases[] = {
        {"design sizes, two lines", "K1", -1, "A\nB",
         Writes({"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"0\",0,1,1,\"A\"\r\n",
                 "TEXT 10,64,\"0\",0,1,1,\"B\"\r\n", "PRINT 1\r\n"})},
        {"UTF-8 on a viet_mode model", "ZK655M", 1, QString::fromUtf8("é"),
         Writes({"\x1b\x1c& V1 setval \"viet_mode\" \"2\"\r\n", "CLS\r\n", "SIZE 30 mm,30 mm\r\n",
                 "TEXT 10,10,\"Z\",0,1,1,\"\xC3\xA9\"\r\n", "PRINT 1\r\n"})},
        {"UTF-8 on another model stays ANSI", "K1", 1, QString::fromUtf8("é"),
         Writes({"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"0\",0,1,1,\"\xE9\"\r\n", "PRINT 1\r\n"})},
        {"large font model", "ZW-R655E-D1", -1, "A",
         Writes({"CLS\r\n", "SIZE 30 mm,30 mm\r\n", "TEXT 10,10,\"0\",0,24,24,\"A\"\r\n", "PRINT 1\r\n"})},
    };
    for (const Case& c : cases) {
        // The fixture's library serves all the cases, so its record is emptied first; otherwise
        // the comparison would also see the previous job.
        library.writes.clear();
        selectModel(c.model);
        T_frmPrintTextMobile form;
        form.show();
        typeText(form, c.text);
        if (c.language >= 0)
            chooseLanguage(form, "cbxLanguage", c.language);
        clickPrint(form);
        EXPECT_EQ(library.writes, c.writes) << c.name;
        EXPECT_EQ(boxes.count(), 0u) << c.name;
        expectPortClosed();
    }
}

TEST_F(PrintTextTest, LabelJobFailuresStopAndCloseThePort) {
    // The failing write is recorded too, which explains the counts. Index 0 is CLS, 1 is SIZE and
    // 2 the first TEXT, so failing from 2 leaves three writes and neither the second TEXT nor
    // PRINT 1 follows. Text made of blanks and line ends alone counts as empty.
    struct Case {
        const char* name;
        QString text;
        int openResult;
        int failFrom; // index of the first failing write, -1 none
        QString box;
        std::size_t writes;
    } cases[] = {
        {"empty text", "  \n ", 0, -1, "Nothing to print", 0},
        {"port does not open", "A", -4, -1, "ErrOpen\n-4", 0},
        {"CLS fails", "A\nB", 0, 0, "ErrWrite\n-5", 1},
        {"first TEXT fails: no PRINT 1 after it", "A\nB", 0, 2, "ErrWrite\n-5", 3},
    };
    for (const Case& c : cases) {
        // The -1 for "no failure" cannot be passed on, because a count of 1 is already above -1
        // and each write would fail. 1000 is more writes than these jobs make.
        FailingWrites failing(printer, c.failFrom < 0 ? 1000 : c.failFrom);
        const Restore restore = usePrinter(failing);
        if (c.openResult != 0)
            failing.forcedOpenResults.push_back(c.openResult);
        selectModel("K1");
        // A hook for each case, so that last() speaks of a box from this case and not of one left
        // by the case before.
        BoxTestHook hook;
        T_frmPrintTextMobile form;
        form.show();
        typeText(form, c.text);
        clickPrint(form);
        EXPECT_EQ(hook.last().text, c.box) << c.name;
        EXPECT_EQ(failing.writes.size(), c.writes) << c.name;
        // The job ran against this case's own library, so that is the one whose port has to be
        // closed, also after a failed write.
        expectPortClosed(failing);
    }
}

TEST_F(PrintTextTest, LabelSizeIsHeldToItsLimitsWhenLeft) {
    // The width is held between 10 and MaxWidthText, here 72: 150 becomes 72 and 5 becomes 10. The
    // height is cut to 210 when 300 is typed, while 60 lies inside its range and stays.
    struct Case {
        const char* field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtPrintableWidth", "150", "72"},
        {"txtPrintableWidth", "5", "10"},
        {"txtPrintableHeigh", "300", "210"},
        {"txtPrintableHeigh", "60", "60"},
    };
    for (const Case& c : cases) {
        T_frmPrintTextMobile form;
        form.setProperty("MaxWidthText", "72");
        form.show();
        auto* edit = form.findChild<QLineEdit*>(c.field);
        edit->setText(c.typed);
        // Return makes a line edit emit editingFinished, as leaving the field does. setText alone
        // does not, so without this key the typed value would be compared before the field had
        // been left.
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(edit->text(), c.shown) << c.field << " " << c.typed;
    }
}

TEST_F(PrintTextTest, LabelDialogShowsTheWidestLabelAndLanguageList) {
    selectModel("ZW-R655E-D1");
    T_frmPrintTextMobile form;
    // The caller hands in 48, yet the label shows 72 for this model, so the model's own width goes
    // before the one passed in. The member is set before show, when the label text is prepared.
    form.MaxWidthText = "48";
    form.show();
    EXPECT_EQ(form.findChild<QLabel*>("lblMultiple1")->text(), "(10-72)mm");
    auto* combo = form.findChild<QComboBox*>("cmbInternationalCharacter");
    EXPECT_EQ(combo->count(), 3);
    // Until the box is ticked no language is chosen and the list is disabled, although it is
    // already filled. Ticking enables it and selects the first entry, so a ticked box does not
    // leave the index at -1.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(combo->isEnabled());
    // The codes stand in the order of the names shown in the list, so the combo index also finds
    // the code page: index 1 gives 65001.
    EXPECT_EQ(form.LanguageCodes(), QStringList({"1252", "65001", "866"}));
    QTest::mouseClick(form.findChild<QCheckBox*>("cbxLanguage"), Qt::LeftButton);
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(combo->currentIndex(), 0);
}

// ---- general dialog ------------------------------------------------------------------

TEST_F(PrintTextTest, GeneralJobByModelGroupAndCommandLanguage) {
    // The CPCL job for the single text "A", shared by the cases that expect it. Those cases add
    // three bare line ends after PRINT.
    const QString cpclA = "! 0 200 200 500 1\r\nTEXT 5 0 78 40 A\r\nFORM\r\nPRINT\r\n";
    // On P1 the protocol number picks the language: 4 gives ZPL, 5 EPL, 0 plain text. A model
    // group goes before that number: ZW-G655 gets text although the protocol is 3, and K6PLUS with
    // protocol 0 gets CPCL or text depending on the command set the printer reports.
    struct Case {
        const char* name;
        const char* model;
        int protocol;
        int language; // -1: box not ticked
        // Prepares the emulated printer before the dialog prints. Key 1, 312 holds the command set
        // it reports: 0 leads to CPCL on K6PLUS but to ZPL on ZW-G655PRO, while 2 gives text on
        // the latter.
        std::function<void(EmulatedPrinter&)> answers;
        std::string job; // the last write; empty: nothing written after the requests
    } cases[] = {
        {"ZPL",
         "P1",
         4,
         -1,
         {},
         "^XA\r\n^LL154\r\n^LH0,0\r\n^FO0,10^CI14^A@N,24,24,E:SIMSUN.TTF^FDA^FS\r\n^XZ\r\n"},
        {"EPL", "P1", 5, -1, {}, "N\r\nA10,10,0,1,2,2,N,\"A\"\r\nP1\r\n"},
        {"plain", "P1", 0, -1, {}, "A\n"},
        {"CPCL without paper query sends nothing", "P1", 3, -1, {}, ""},
        {"large-font ZPL list",
         "G6X",
         0,
         -1,
         {},
         "^XA\r\n^LL154^FO0,10^A@N,50,50,E:SIMSUN.TTF^FDA^FS\r\n^XZ\r\n"},
        {"fixed CPCL group", "ZW-R655ES", 0, -1, {}, cpclA.toStdString() + "\r\n\r\n\r\n"},
        {"command set 0 gives CPCL", "K6PLUS", 0, -1, [](EmulatedPrinter& p) { p.setKey(1, 312, {0}); },
         cpclA.toStdString() + "\r\n\r\n\r\n"},
        {"command set 1 gives text", "K6PLUS", 0, -1, [](EmulatedPrinter& p) { p.setKey(1, 312, {1}); },
         "A\r\n\r\n\r\n"},
        {"text first, kept by type 2", "ZW-G655", 3, -1, {}, "A\r\n\r\n\r\n"},
        {"portable ZPL", "ZW-G655PRO", 0, -1, [](EmulatedPrinter& p) { p.setKey(1, 312, {0}); },
         "^XA\r\n^LL154\r\n^LH0,0\r\n^FO80,15^CI14^A@N,24,24,E:SIMSUN.TTF^FDA^FS\r\n^XZ\r\n"},
        {"portable ZPL in a chosen code page", "ZW-G655PRO", 0, 0,
         [](EmulatedPrinter& p) { p.setKey(1, 312, {0}); },
         "^XA\r\n^LL154\r\n^LH0,0\r\n^FO0,15^CI14^A@N,24,24,E:SIMSUN.TTF^FDA^FS\r\n^XZ\r\n"},
        {"portable ZPL for code page 866 goes as UTF-8", "ZW-G655PRO", 0, 2,
         [](EmulatedPrinter& p) { p.setKey(1, 312, {0}); },
         "^XA\r\n^CI28\r\n^LL500\r\n^FO0,15\r\n^A@N,30,30,E:tt0003m_^FDA^FS\r\n^XZ\r\n"},
        {"portable group, command set 2", "ZW-G655PRO", 0, -1,
         [](EmulatedPrinter& p) { p.setKey(1, 312, {2}); }, "A\r\n\r\n\r\n"},
        {"ZPL with viet_mode",
         "ZK655M",
         4,
         1,
         {},
         "\x1b\x1c& V1 setval \"viet_mode\" "
         "\"2\"\r\n^XA\r\n^CI32\r\n^LL154\r\n^LH0,0\r\n^FO0,10^AZN,24,12^FDA^FS\r\n"
         "^XZ\r\n"},
        {"ZJ855 answering esc", "ZJ855", 4, -1,
         [](EmulatedPrinter& p) { p.setTextAnswer("getval", "\"ppl\"", Bytes("esc")); },
         "A\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
    };
    for (const Case& c : cases) {
        // A new printer and library for each case, so that a key or answer set by one does not
        // reach the next.
        EmulatedPrinter own;
        EmulatedPortLibrary emulated(own);
        const Restore restore = usePrinter(emulated);
        // Cases with {} leave the printer as it comes. Calling an empty std::function would throw,
        // hence the check.
        if (c.answers)
            c.answers(own);
        selectModel(c.model);
        gPrinterProtocol = c.protocol;
        BoxTestHook hook;
        T_frmPrintText form;
        form.show();
        typeText(form, "A");
        if (c.language >= 0)
            chooseLanguage(form, "CheckBox1", c.language);
        clickPrint(form);
        // Just the last write is compared, because a model that is asked for its command set has
        // the request recorded before the job. An empty job is stricter: there must be no write at
        // all, not even a request.
        if (c.job.empty())
            EXPECT_TRUE(emulated.writes.empty()) << c.name;
        else
            EXPECT_EQ(emulated.writes.empty() ? std::string() : Text(emulated.writes.back()), c.job)
                << c.name;
        // No case may show a box, and that includes the CPCL job without a paper query, which ends
        // silently with nothing sent.
        EXPECT_EQ(hook.count(), 0u) << c.name;
        expectPortClosed(emulated);
    }
}

// A line holding what ends a TSPL field is refused with a message and
// nothing is sent; ZPL and EPL fields take such lines escaped, the ESC/POS
// text as it is.
TEST_F(PrintTextTest, DelimitersInALineAreRefusedOrEscaped) {
    // In ZPL, ^ and ~ become _5E and _7E, their hex codes, and ^FH stands before ^FD so that the
    // printer turns them back into characters; without it the codes would be printed as typed. EPL
    // puts a backslash before the quote. The TSPL message names the refused character in place of
    // {0}.
    struct Case {
        const char* name;
        int protocol;
        QString text;
        QString box;     // empty: sent
        std::string job; // the last write when sent
    } cases[] = {
        {"TSPL field list in a line", 1, "A\"B\",0,0,0,\"INJ", "Cannot print '\"'", ""},
        {"ZPL commands in a line", 4, "A^XZ~JA", "",
         "^XA\r\n^LL154\r\n^LH0,0\r\n^FO0,10^CI14^A@N,24,24,E:SIMSUN.TTF^FH^FDA_5EXZ_7EJA^FS\r\n^XZ\r\n"},
        {"EPL quotes", 5, "A\"B", "", "N\r\nA10,10,0,1,2,2,N,\"A\\\"B\"\r\nP1\r\n"},
        {"plain text takes anything", 0, "A\"^~", "", "A\"^~\n"},
    };
    for (const Case& c : cases) {
        library.writes.clear();
        selectModel("P1");
        gPrinterProtocol = c.protocol;
        BoxTestHook hook;
        // The dialog type depends on the protocol: 1 is tested with the label dialog, the others
        // with the general one. Both are held as QDialog, which is enough because the controls are
        // found by name.
        std::unique_ptr<QDialog> form;
        if (c.protocol == 1)
            form = std::make_unique<T_frmPrintTextMobile>();
        else
            form = std::make_unique<T_frmPrintText>();
        form->show();
        form->findChild<QTextEdit*>("txtPrintText")->setPlainText(c.text);
        clickPrint(*form);
        if (c.box.isEmpty()) {
            EXPECT_EQ(hook.count(), 0u) << c.name;
            EXPECT_EQ(library.writes.empty() ? std::string() : Text(library.writes.back()), c.job) << c.name;
        } else {
            EXPECT_EQ(hook.last().text, c.box) << c.name;
            // Not even CLS may have gone out, so the text has to be checked before the first
            // command is written. A refusal halfway would leave a label begun in the printer.
            EXPECT_TRUE(library.writes.empty()) << c.name;
        }
        expectPortClosed();
    }
}

TEST_F(PrintTextTest, EscSwitchGoesBeforeTheJob) {
    // The bytes 1B 53 go as a write of their own before the job. XLS2 gets them through the
    // Send1B53First list written in SetUp, XLD01 without being in that list, and P1 shows a model
    // that gets the job alone.
    struct Case {
        const char* model;
        std::function<void(EmulatedPrinter&)> answers;
        std::vector<BArr> writes;
    } cases[] = {
        {"XLD01", {}, {BArr{0x1B, 0x53}, Bytes("A\n")}},
        {"XLS2", {}, {BArr{0x1B, 0x53}, Bytes("A\n")}},
        {"P1", {}, {Bytes("A\n")}},
    };
    for (const Case& c : cases) {
        library.writes.clear();
        selectModel(c.model);
        T_frmPrintText form;
        form.show();
        typeText(form, "A");
        clickPrint(form);
        EXPECT_EQ(library.writes, c.writes) << c.model;
    }
}

TEST_F(PrintTextTest, GeneralJobFailuresAreReportedAndStateComesBack) {
    // The fault may act on the library, whose open, read or write then returns an error code, or
    // on the printer, which keeps the port working but answers nothing. For a command set that
    // cannot be read, both ways must end in the same message.
    struct Case {
        const char* name;
        const char* model;
        std::function<void(EmulatedPortLibrary&, EmulatedPrinter&)> fault;
        QString box; // empty: no box
    } cases[] = {
        {"write fails", "P1", [](EmulatedPortLibrary& l, EmulatedPrinter&) { l.writeResult = -5; },
         "ErrWrite\n-5"},
        {"port does not open", "P1",
         [](EmulatedPortLibrary& l, EmulatedPrinter&) { l.forcedOpenResults.push_back(-4); }, "ErrOpen\n-4"},
        {"command set unread in the portable group", "ZW-G655PRO",
         [](EmulatedPortLibrary& l, EmulatedPrinter&) { l.readResult = -7; }, "ErrRead"},
        {"command set unread in the command-set group", "K6PLUS",
         [](EmulatedPortLibrary& l, EmulatedPrinter&) { l.readResult = -7; }, "ErrRead"},
        // A printer that stays silent has not answered 0: no job goes out.
        {"silent printer in the portable group", "ZW-G655PRO",
         [](EmulatedPortLibrary&, EmulatedPrinter& p) {
             p.setAnswerFault(EmulatedPrinter::AnswerFault::Silent);
         },
         "ErrRead"},
        {"silent printer in the command-set group", "K6PLUS",
         [](EmulatedPortLibrary&, EmulatedPrinter& p) {
             p.setAnswerFault(EmulatedPrinter::AnswerFault::Silent);
         },
         "ErrRead"},
    };
    for (const Case& c : cases) {
        EmulatedPrinter own;
        EmulatedPortLibrary emulated(own);
        const Restore restore = usePrinter(emulated);
        // Command set 0 is a valid answer that would lead to a job in both groups asked for it. It
        // is set before the fault, so a job that stays away is the work of the fault and not of a
        // missing answer.
        own.setKey(1, 312, {0});
        c.fault(emulated, own);
        selectModel(c.model);
        // Marker values set before the job and compared after it, so that a failing job which
        // leaves its own state behind is noticed.
        PrintTextStateA = 4;
        PrintTextStateB = true;
        BoxTestHook hook;
        T_frmPrintText form;
        form.show();
        typeText(form, "A");
        clickPrint(form);
        // Exactly one box: a failure reported both where it happens and again by the caller would
        // show up here as two.
        EXPECT_EQ(hook.count(), c.box.isEmpty() ? 0u : 1u) << c.name;
        EXPECT_EQ(hook.last().text, c.box) << c.name;
        // The one write allowed is the request for the command set, told from a job by its length
        // of 19 bytes.
        EXPECT_TRUE(emulated.writes.empty() || emulated.writes.back().size() == 19) << c.name;
        EXPECT_EQ(PrintTextStateA, 4) << c.name;
        EXPECT_TRUE(PrintTextStateB) << c.name;
        expectPortClosed(emulated);
    }
}

TEST_F(PrintTextTest, PaperQueryChoosesTheCpclJobOrTheFeed) {
    // The reply kind decides how the printer's answer is read. Kind 1 with answer 1 ends in mode 3
    // and the CPCL job; kind 2 with answer 5 ends in mode 0, and two bare line ends go out in
    // place of the text.
    struct Case {
        const char* name;
        int replyKind;
        std::uint8_t answer;
        int mode;
        std::vector<BArr> afterQuery;
    } cases[] = {
        {"CPCL paper", 1, 1, 3, {Bytes("! 0 200 200 500 1\r\nTEXT 5 0 78 40 A\r\nFORM\r\nPRINT\r\n")}},
        {"continuous paper feeds twice", 2, 5, 0, {Bytes("\r\n"), Bytes("\r\n")}},
    };
    for (const Case& c : cases) {
        EmulatedPrinter own;
        EmulatedPortLibrary emulated(own);
        const Restore restore = usePrinter(emulated);
        own.setKey(1, 312, {c.answer});
        selectModel("P1");
        gPrinterProtocol = 3;
        // These globals switch the query on for protocol 3. With PrintTextPaperQuery at 0 the next
        // test gets a message instead of a request.
        PrintTextFlagD = true;
        PrintTextPaperQuery = 2;
        PrintTextPaperQueryOn = 1;
        PrintTextPaperReplyKind = c.replyKind;
        PrintTextStateA = 2;
        PrintTextStateB = false;
        PrintTextStateC = false;
        T_frmPrintText form;
        form.show();
        typeText(form, "A");
        clickPrint(form);
        // An ASSERT, because the lines below read writes[0] and start a range at the second write;
        // with an empty record they would reach outside it.
        ASSERT_EQ(emulated.writes.size(), 1 + c.afterQuery.size()) << c.name;
        EXPECT_EQ(emulated.writes[0].size(), 19u) << c.name;
        EXPECT_EQ(std::vector<BArr>(emulated.writes.begin() + 1, emulated.writes.end()), c.afterQuery)
            << c.name;
        // The query flag and the paper mode keep their new values after the job, while the three
        // state values must be back at what was set before it.
        EXPECT_EQ(PrintTextPaperQueried, 1) << c.name;
        EXPECT_EQ(PrintTextPaperMode, c.mode) << c.name;
        EXPECT_EQ(PrintTextStateA, 2) << c.name;
        EXPECT_FALSE(PrintTextStateB) << c.name;
        EXPECT_FALSE(PrintTextStateC) << c.name;
    }
}

TEST_F(PrintTextTest, PaperQueryOffTellsTheUserAndSendsNothing) {
    // The {0} is filled with Lang_Word_ProtocolType from the language file of SetUp, which gives
    // "Command language" in the box.
    gLang_All_00010011_11 = "Check the {0} setting.";
    selectModel("P1");
    gPrinterProtocol = 3;
    PrintTextFlagD = true;
    PrintTextPaperQuery = 0;
    T_frmPrintText form;
    form.show();
    typeText(form, "A");
    clickPrint(form);
    EXPECT_EQ(boxes.last().text, "Check the Command language setting.");
    EXPECT_TRUE(library.writes.empty());
    // The text is a global, so it is emptied for later tests. The checks above are EXPECTs, which
    // do not leave the function early, so this line is reached when one of them fails.
    gLang_All_00010011_11.clear();
}

TEST_F(PrintTextTest, PrintableHeightAndRowStepFromTheCombos) {
    selectModel("ZW-R955");
    T_frmPrintText form;
    form.show();
    auto* height = form.findChild<QComboBox*>("cmbPrintableHeight");
    // The rows start at y 40 and step by 30, so B lands at 70. The height in the first line is 160
    // here, not the 500 of the CPCL jobs above.
    EXPECT_EQ(form.BuildCpclJob("A\r\nB"),
              "! 0 200 200 160 1\r\nTEXT 5 0 78 40 A\r\nTEXT 5 0 78 70 B\r\nFORM\r\nPRINT\r\n");
    // Entries that are not numbers fall back to usable values: the height becomes 80 and is
    // written back into its box, and the row step becomes 30.
    height->setCurrentText("abc");
    form.findChild<QComboBox*>("cmbRowHeight")->setCurrentText("x");
    EXPECT_EQ(form.BuildCpclJob("Test"), "! 0 200 200 80 1\r\nTEXT 5 0 78 40 Test\r\nFORM\r\nPRINT\r\n");
    EXPECT_EQ(height->currentText(), "80");
    EXPECT_EQ(form.GetRowHeight(), 30);
}

TEST_F(PrintTextTest, SizeRowsShowOnlyForTheirModels) {
    struct Case {
        const char* model;
        bool sizeRows;
    } cases[] = {{"P1", false}, {"ZW-R955", true}};
    for (const Case& c : cases) {
        selectModel(c.model);
        T_frmPrintText form;
        form.show();
        // Four visible rows are the usual two plus the printable height and the row height. The
        // widgets are checked as well, since the count alone would not show that the right rows
        // are hidden.
        EXPECT_EQ(form.Rows->VisibleCount, c.sizeRows ? 4 : 2) << c.model;
        for (const char* name : {"cmbPrintableHeight", "cmbRowHeight", "edtlbl_RowHeight"})
            EXPECT_EQ(form.findChild<QWidget*>(name)->isVisible(), c.sizeRows) << c.model << " " << name;
        EXPECT_TRUE(form.findChild<QComboBox*>("cmbInternationalCharacter")->isVisible()) << c.model;
    }
}

TEST_F(PrintTextTest, LanguageListedModelCannotPickALanguage) {
    // Q68 stands in the Q68_PrintTextLanguageDisable list of SetUp. The box itself is disabled
    // too, so the list cannot be enabled by ticking it.
    selectModel("Q68");
    T_frmPrintText form;
    form.show();
    EXPECT_FALSE(form.findChild<QCheckBox*>("CheckBox1")->isEnabled());
    EXPECT_FALSE(form.findChild<QComboBox*>("cmbInternationalCharacter")->isEnabled());
}

TEST_F(PrintTextTest, FactoryMakesEachDialogAndPassesTheWidestLabel) {
    RegisterConsoleAndPrintTextDialogs();
    for (const char* name :
         {"T_frm_Mobile_CommandTest", "T_frmPrintTextMobile", "T_frmPrintText", "TfrmPrinterText_ESC"}) {
        const std::unique_ptr<QDialog> dialog = DialogFactory::instance().create(name);
        // Stops the test on a name the factory does not know, because the next line reads through
        // the pointer.
        ASSERT_NE(dialog, nullptr) << name;
        // The class name comes from the meta object, so a dialog class without its own Q_OBJECT
        // would report its base class and fail here.
        EXPECT_EQ(dialog->metaObject()->className(), QString(name));
    }
    const std::unique_ptr<QDialog> label = DialogFactory::instance().create("T_frmPrintTextMobile");
    // A caller of the factory holds a plain QDialog and cannot reach the MaxWidthText member, so
    // the width travels as a property. It must be set before show for the label to give 56.
    label->setProperty(kPropMaxWidthText, "56");
    label->show();
    EXPECT_EQ(label->findChild<QLabel*>("lblMultiple1")->text(), "(10-56)mm");
    // The factory is one shared instance, so the registrations made above are taken out again for
    // the tests that follow.
    for (const char* name :
         {"T_frm_Mobile_CommandTest", "T_frmPrintTextMobile", "T_frmPrintText", "TfrmPrinterText_ESC"})
        DialogFactory::instance().unregisterDialog(name);
}

// ---- plain ESC/POS dialog ---------------------------------------------------------------

TEST_F(PrintTextTest, EscDialogSendsTheTextWithFiveLineEnds) {
    TfrmPrinterText_ESC form;
    form.show();
    typeText(form, "Hello\nWorld");
    clickPrint(form);
    // The line end inside the text becomes CR LF and five more follow World, all in a single
    // write.
    EXPECT_EQ(library.writes, Writes({"Hello\r\nWorld\r\n\r\n\r\n\r\n\r\n"}));
    expectPortClosed();

    // The second click uses the same dialog with its text still in place, so the changed write
    // result alone causes the failure.
    library.writeResult = -5;
    clickPrint(form);
    EXPECT_EQ(boxes.last().text, "ErrWrite\n-5");
    expectPortClosed();
}

} // namespace
