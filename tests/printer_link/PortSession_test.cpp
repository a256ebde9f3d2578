// The one port holder: the open rules ("already open", the once-opened port,
// the device object's own), the results kept, one report, and the port
// closed on every way out, on the library and setting the session opened.
#include "DevNewPrt.h"
#include "LayerFixture.h"
#include "PortSession.h"

#include <optional>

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
        PortSession::Opening opening;
        bool opened;
    };
    for (const Case c :
         {Case{PortSession::Opening::TakesAlreadyOpen, true}, Case{PortSession::Opening::Fresh, false}}) {
        library.forcedOpenResults = {5};
        PortSession port({.opening = c.opening, .report = PortSession::Report::None});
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
        PortSession port({.route = PortSession::Route::Esc, .report = c.report});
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
        PortSession port({.route = route, .report = PortSession::Report::None});
        EXPECT_TRUE(port.open()) << static_cast<int>(route);
    }
    gSdkPrinterModel.clear();
    EscUnit().destroy();
    PortSession port({.route = PortSession::Route::Esc, .report = PortSession::Report::None});
    EXPECT_FALSE(port.open());
    EXPECT_EQ(port.openResult(), -6);
}

// A session closes what it opened and nothing else: a refused "already
// open" belongs to whoever opened the port.
TEST_F(PortSessionTest, ARefusedAlreadyOpenIsLeftAsItWas) {
    for (const PortSession::Rule rule : {PortSession::kFreshOpen, PortSession::kOnceOpened}) {
        library.forcedOpenResults = {5};
        const int closes = library.closes;
        {
            PortSession port(rule);
            EXPECT_FALSE(port.open());
            EXPECT_EQ(port.close(), 0);
        }
        EXPECT_EQ(library.closes, closes);
        EXPECT_TRUE(library.portOpen());
        EXPECT_EQ(gPortOpened, 0);
        EscUnit().close();
    }
    EXPECT_EQ(boxes.count(), 2u);
    EXPECT_EQ(boxes.last().text, "ErrOpen\n5");
}

// The once-opened port: the first session opens and marks it, a session
// within it joins without opening, and only the first one closes it.
TEST_F(PortSessionTest, TheOnceOpenedPortIsClosedByTheSessionThatOpenedIt) {
    {
        PortSession outer(PortSession::kOnceOpened);
        ASSERT_TRUE(outer.open());
        EXPECT_EQ(gPortOpened, -1);
        const int opens = library.opens;
        {
            PortSession inner(PortSession::kOnceOpened);
            ASSERT_TRUE(inner.open());
            EXPECT_EQ(library.opens, opens) << "joined: nothing opened";
            EXPECT_EQ(inner.write(B("in")), 0);
        }
        EXPECT_TRUE(library.portOpen()) << "the joined session leaves the port to its opener";
        EXPECT_EQ(gPortOpened, -1);
        EXPECT_EQ(outer.write(B("out")), 0);
    }
    EXPECT_FALSE(library.portOpen());
    EXPECT_EQ(gPortOpened, 0);
    EXPECT_EQ(library.writes, (std::vector<BArr>{B("in"), B("out")}));

    library.forcedOpenResults = {-4};
    PortSession failed(PortSession::kOnceOpened);
    EXPECT_FALSE(failed.open());
    EXPECT_EQ(gPortOpened, 0);
    EXPECT_EQ(gLastSdkResult.load(), -4);
    EXPECT_EQ(boxes.last().text, "ErrOpen\n-4");
}

// A session that joined the once-opened port and opens it again after its
// opener closed it holds the port as its own: marked, and closed on leaving.
TEST_F(PortSessionTest, AJoinedSessionThatOpensTheClosedPortAgainClosesIt) {
    std::optional<PortSession> opener(std::in_place, PortSession::kOnceOpened);
    ASSERT_TRUE(opener->open());
    {
        PortSession joined(PortSession::kOnceOpened);
        ASSERT_TRUE(joined.open());
        opener.reset();
        ASSERT_FALSE(library.portOpen());
        ASSERT_EQ(gPortOpened, 0);
        ASSERT_TRUE(joined.ensureOpen());
        EXPECT_TRUE(library.portOpen());
        EXPECT_EQ(gPortOpened, -1);
    }
    EXPECT_FALSE(library.portOpen());
    EXPECT_EQ(gPortOpened, 0);
}

TEST_F(PortSessionTest, KeepsTheResultsItsRuleNames) {
    constexpr int kUntouched = 99;
    struct Case {
        PortSession::Results results;
        int afterOpen, afterWrite, afterRead, afterClose;
    } cases[] = {
        {PortSession::Results::Traffic, 0, -5, -7, kUntouched},
        {PortSession::Results::TrafficAndClose, 0, -5, -7, 0},
        {PortSession::Results::OpenAndWrites, 0, -5, kUntouched, kUntouched},
        {PortSession::Results::None, kUntouched, kUntouched, kUntouched, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.results));
        PortSession port({.results = c.results});
        gLastSdkResult = kUntouched;
        ASSERT_TRUE(port.open());
        EXPECT_EQ(gLastSdkResult.load(), c.afterOpen);
        gLastSdkResult = kUntouched;
        library.writeResult = -5;
        EXPECT_EQ(port.write(B("x")), -5);
        EXPECT_EQ(gLastSdkResult.load(), c.afterWrite);
        gLastSdkResult = kUntouched;
        library.readResult = -7;
        std::uint8_t buffer[4] = {};
        std::int32_t count = 0;
        EXPECT_EQ(port.readRetry(buffer, sizeof buffer, count, 2, 100), -7);
        EXPECT_EQ(gLastSdkResult.load(), c.afterRead);
        library.writeResult = 0;
        library.readResult = 0;
        gLastSdkResult = kUntouched;
        port.close();
        EXPECT_EQ(gLastSdkResult.load(), c.afterClose);
    }
}

// A transfer reconnects from a worker thread: the reopen goes to the library
// and port of the first open, whatever has been selected since.
TEST_F(PortSessionTest, AReopenKeepsTheLibraryAndSettingOfTheFirstOpen) {
    PortSession port({.report = PortSession::Report::None});
    ASSERT_TRUE(port.open());
    const QString first = gPortName;
    gPortName = "NET,10.0.0.9";
    gPrinterProtocol = 3;
    EXPECT_TRUE(port.reopen());
    EXPECT_EQ(library.openedSettings.back(), first);
    EXPECT_EQ(port.write(B("again")), 0);
    EXPECT_EQ(library.lastWrite(), B("again"));
}

// A port held across requests is asked for again before each: the library
// answers "already open" while it is, opens it anew when another holder
// closed it, and a failure is told while the port stays this session's to
// close.
TEST_F(PortSessionTest, AHeldPortIsAskedForAgain) {
    PortSession port(PortSession::kFreshOpen);
    ASSERT_TRUE(port.open());
    const int opens = library.opens;
    EXPECT_TRUE(port.ensureOpen());
    EXPECT_EQ(port.openResult(), 5);
    EXPECT_EQ(library.opens, opens + 1);

    EscUnit().close();
    EXPECT_TRUE(port.ensureOpen());
    EXPECT_EQ(port.openResult(), 0);
    EXPECT_TRUE(library.portOpen());

    library.forcedOpenResults = {-4};
    EXPECT_FALSE(port.ensureOpen());
    EXPECT_EQ(boxes.last().text, "ErrOpen\n-4");
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.write(B("x")), -8);
    EXPECT_TRUE(library.portOpen());
    port.close();
    EXPECT_FALSE(library.portOpen());
}

// The device object opens its port with its own rule and box; a session
// that finds the object's port open leaves it open, and one whose port
// another window's close took opens it again.
TEST_F(PortSessionTest, TheDeviceObjectsPortByItsOwnRule) {
    gSdkPrinterModel = "M1";
    TDevNewPrt device;
    device.SetPrtLanguage(0);
    device.PortSetting = gPortName;
    {
        PortSession port(device);
        ASSERT_TRUE(port.open());
        EXPECT_EQ(device.IsOpen(), -1);
        EXPECT_EQ(port.write(B("dev")), 0);
        EXPECT_EQ(library.lastWrite(), B("dev"));
        {
            PortSession joined(device);
            EXPECT_TRUE(joined.open());
        }
        EXPECT_EQ(device.IsOpen(), -1) << "left to the session that opened it";
        // Another window releases the printer object (a key-layer close).
        EscUnit().close();
        EscUnit().destroy();
        EXPECT_EQ(device.IsOpen(), 0);
        EXPECT_TRUE(port.ensureOpen());
        EXPECT_EQ(device.IsOpen(), -1);
        EXPECT_TRUE(library.portOpen());
    }
    EXPECT_EQ(device.IsOpen(), 0);
    EXPECT_FALSE(library.portOpen());

    struct Case {
        PortSession::Report report;
        std::size_t boxes;
    };
    for (const Case c : {Case{PortSession::Report::Box, 1}, Case{PortSession::Report::None, 0}}) {
        library.forcedOpenResults = {-4, -4};
        const std::size_t before = boxes.count();
        PortSession port(device, c.report);
        EXPECT_FALSE(port.open());
        EXPECT_FALSE(port.open());
        EXPECT_EQ(port.openResult(), -4);
        EXPECT_EQ(device.LastOpenResult, -4);
        EXPECT_EQ(boxes.count() - before, c.boxes);
    }
    EXPECT_EQ(boxes.last().text, "ErrOpen\n-4");
}

} // namespace
