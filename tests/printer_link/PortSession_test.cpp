// The dialogs' port session: the open rule for "already open", the result
// kept, one report, and the port closed on every way out, on the library the
// session opened.
#include "LayerFixture.h"
#include "PortSession.h"

namespace {

class PortSessionTest : public LayerFixture {};

TEST_F(PortSessionTest, ClosesOnLeavingAndKeepsTheLibraryItOpened) {
    {
        PortSession port;
        ASSERT_TRUE(port.open());
        EXPECT_TRUE(library.portOpen());
        gPrinterProtocol = 3; // a later selection must not move the close elsewhere
        EXPECT_EQ(port.write(B("ab")), 0);
    }
    EXPECT_FALSE(library.portOpen());
    EXPECT_EQ(library.lastWrite(), B("ab"));
    EXPECT_EQ(boxes.count(), 0u);
}

// A read with the caller's own first-byte wait, on the session's library.
TEST_F(PortSessionTest, ReadsWithinTheCallersWait) {
    std::uint8_t buffer[8] = {};
    std::int32_t count = 1;
    PortSession port;
    EXPECT_EQ(port.readWithin(buffer, sizeof buffer, 0, count), -8); // not open yet
    EXPECT_EQ(count, 0);
    ASSERT_TRUE(port.open());
    library.inject(B("OK"));
    EXPECT_EQ(port.readWithin(buffer, sizeof buffer, 0, count), 0);
    EXPECT_EQ(BArr(buffer, buffer + count), B("OK"));
    EXPECT_EQ(port.readWithin(buffer, sizeof buffer, 120, count), 0);
    EXPECT_EQ(count, 0);
    ASSERT_FALSE(library.readWaits.empty());
    EXPECT_EQ(library.readWaits.back(), 120);
}

// The same read in the form the answer readers take.
TEST_F(PortSessionTest, TimedReadReadsThroughTheSession) {
    std::uint8_t buffer[8] = {};
    int count = 1;
    PortSession port;
    const TimedReadFn read = port.timedRead();
    EXPECT_EQ(read(buffer, sizeof buffer, 0, count), -8); // not open yet
    EXPECT_EQ(count, 0);
    ASSERT_TRUE(port.open());
    library.inject(B("OK"));
    EXPECT_EQ(read(buffer, sizeof buffer, 0, count), 0);
    EXPECT_EQ(BArr(buffer, buffer + count), B("OK"));
    EXPECT_EQ(read(buffer, sizeof buffer, 90, count), 0);
    EXPECT_EQ(count, 0);
    ASSERT_FALSE(library.readWaits.empty());
    EXPECT_EQ(library.readWaits.back(), 90);
    library.inject(B("ABCDEF"));
    EXPECT_EQ(read(buffer, 4, 0, count), 0); // never past the size asked for
    EXPECT_EQ(BArr(buffer, buffer + count), B("ABCD"));
}

TEST_F(PortSessionTest, AlreadyOpenCountsOnlyWhereTheRuleSaysSo) {
    struct Case {
        bool alreadyOpenIsOpen;
        bool opened;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        library.forcedOpenResults = {5};
        PortSession port({PortSession::Route::Dispatch, c.alreadyOpenIsOpen, PortSession::Report::None});
        EXPECT_EQ(port.open(), c.opened);
        EXPECT_EQ(port.openResult(), 5);
        EXPECT_EQ(gLastSdkResult.load(), 5);
    }
    EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(PortSessionTest, AFailedOpenIsReportedOnceUnlessTheCallerReportsIt) {
    struct Case {
        PortSession::Report report;
        std::size_t boxes;
    };
    for (const Case c : {Case{PortSession::Report::Box, 1}, Case{PortSession::Report::None, 0}}) {
        BoxTestHook hook;
        library.forcedOpenResults = {-4, -4};
        PortSession port({PortSession::Route::Esc, true, c.report});
        EXPECT_FALSE(port.open());
        EXPECT_FALSE(port.open());
        ASSERT_EQ(hook.count(), c.boxes);
        if (c.boxes > 0) {
            EXPECT_TRUE(hook.last().text.startsWith("ErrOpen")) << hook.last().text.toStdString();
            EXPECT_TRUE(hook.last().text.endsWith("-4")) << hook.last().text.toStdString();
            EXPECT_EQ(hook.last().title, "Error");
            EXPECT_EQ(hook.last().icon, QMessageBox::Critical);
        }
        EXPECT_EQ(port.write(B("x")), -8); // nothing goes out on a port that is not open
    }
    EXPECT_TRUE(library.writes.empty());
}

// A close of the text or key layer releases the printer object; the next
// session of any library reaches the selected printer again.
TEST_F(PortSessionTest, EachLibraryMakesThePrinterObjectAgainAfterARelease) {
    gSdkPrinterModel = "M1";
    for (PortSession::Route route : {PortSession::Route::Esc, PortSession::Route::Cpcl,
                                     PortSession::Route::Tspl, PortSession::Route::Dispatch}) {
        for (PortLibraryUnit* unit : {&EscUnit(), &CpclUnit(), &TsplUnit()})
            unit->destroy();
        PortSession port({route, true, PortSession::Report::None});
        EXPECT_TRUE(port.open()) << static_cast<int>(route);
    }
    gSdkPrinterModel.clear();
    EscUnit().destroy();
    PortSession port({PortSession::Route::Esc, true, PortSession::Report::None});
    EXPECT_FALSE(port.open());
    EXPECT_EQ(port.openResult(), -6);
}

} // namespace
