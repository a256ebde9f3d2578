// The font manager's two workers without a window: a transfer on the
// emulated font store in process, what they tell by their signals, and a
// cancel while they run. These run under ThreadSanitizer in the test command.
#include "FontDownloadWorkers.h"
#include "PrinterWindowFixture.h"
#include "SumPack.h"
#include "SumPackProtocol.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <atomic>

namespace {

// Runs the sending and the progress worker on one shared FontTransfer, with the emulated store at
// the other end of the port. prepare() does what must come before a transfer: it announces the
// font to the store, opens the port and fills in the sizes. run() then starts both threads,
// collects their signals in a Told and returns once both have finished. The tests compare that
// record with the packets and fonts in the store, the sleeps on the fixture's clock and the state
// of the port.
class FontTransferWorkers : public PrinterWindowFixture {
protected:
    struct Told {
        std::vector<int> progress;
        int maximum = 0;
        // Stays -1 unless transferFailed is received, which is how a test tells a cancel or a
        // success from a failure.
        int failure = -1;
        int openResult = 0;
        bool done = false;
        QString list, used, free;
        int finished = 0;
    };

    std::shared_ptr<FontTransfer> prepare(std::size_t size) {
        store.setPackSize(kPack);
        // Goes straight to the emulated printer, since no window makes the handshake here. The
        // store has to know the font's name before packets come.
        printer.receive(V1("do \"download\" \"fonts\" \"E_Sans\""));
        file.resize(size);
        // The values differ between neighbouring packets: with 64 bytes each, they start with 1,
        // 193, 129 and 65. Two packets swapped or one sent twice would spoil the comparison.
        for (std::size_t i = 0; i < size; ++i)
            file[i] = static_cast<std::uint8_t>(i * 3 + 1);
        auto transfer = std::make_shared<FontTransfer>(kEscPackPort, false);
        EXPECT_TRUE(transfer->port.open());
        EXPECT_EQ(transfer->port.openResult(), 0);
        TDownloadState& state = transfer->state;
        state.PackSize = kPack;
        state.TotalBytes = static_cast<int>(size);
        // A part packet counts as a whole one: 645 bytes in packets of 64 make 11.
        state.PackCount = PacketCount(static_cast<std::int64_t>(size), kPack);
        transfer->file = file;
        return transfer;
    }

    // Starts both workers and turns the event loop until both said they ended.
    Told run(const std::shared_ptr<FontTransfer>& transfer) {
        Told told;
        TDLThread sender(transfer);
        TDLInfoThread progress(transfer);
        // The worker object is its own context and lives in the thread that created it, so the
        // lambdas are run there by the event loop and told needs no lock.
        QObject::connect(&progress, &TDLInfoThread::progressed, &progress, [&](int value, int maximum, int) {
            told.progress.push_back(value);
            told.maximum = maximum;
        });
        QObject::connect(&sender, &TDLThread::transferFailed, &sender, [&](int failure, int openResult) {
            told.failure = failure;
            told.openResult = openResult;
        });
        QObject::connect(&sender, &TDLThread::transferDone, &sender,
                         [&](const QString& list, const QString& used, const QString& free) {
                             told.done = true;
                             told.list = list;
                             told.used = used;
                             told.free = free;
                         });
        for (QThread* worker : {static_cast<QThread*>(&sender), static_cast<QThread*>(&progress)})
            QObject::connect(worker, &QThread::finished, worker, [&] { ++told.finished; });
        progress.start();
        sender.start();
        const QDeadlineTimer deadline(20000);
        // The signals arrive only while events are processed. The deadline of 20 seconds keeps a
        // worker that hangs from being waited for here without end.
        while (told.finished < 2 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_EQ(told.finished, 2);
        // finished is emitted just before a thread really ends, and a QThread must not be
        // destroyed while it runs. Both are therefore joined before they go out of scope.
        sender.wait();
        progress.wait();
        return told;
    }

    static constexpr int kPack = 64;
    SumPackProtocol store{printer};
    BArr file;
};

TEST_F(FontTransferWorkers, TheSenderStoresTheFontAndTheProgressFollows) {
    store.setMemory(100000, 1000);
    const auto transfer = prepare(10 * kPack + 5);
    const Told told = run(transfer);
    EXPECT_TRUE(told.done);
    EXPECT_EQ(told.failure, -1);
    EXPECT_EQ(store.fonts().at("E_Sans"), file);
    EXPECT_EQ(told.list, "E_Sans");
    EXPECT_EQ(told.used, QString::number(file.size()));
    EXPECT_EQ(told.free, QString::number(100000 - file.size()));
    ASSERT_FALSE(told.progress.empty());
    // Sorted and without equal neighbours together mean strictly rising values.
    EXPECT_TRUE(std::is_sorted(told.progress.begin(), told.progress.end()));
    EXPECT_EQ(std::adjacent_find(told.progress.begin(), told.progress.end()), told.progress.end())
        << "only changes are told";
    EXPECT_EQ(told.progress.back(), static_cast<int>(file.size()));
    EXPECT_EQ(told.maximum, static_cast<int>(file.size()));
    EXPECT_FALSE(library.portOpen()) << "the sender closes the port it owned";
    const auto& sleeps = clock.sleeps();
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 50), 11) << "the pause after each packet";
    EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 1000), 1) << "before the list is read again";
}

TEST_F(FontTransferWorkers, AFailureIsToldOnceAndEndsBoth) {
    // Positions count from zero, so the third of the five packets fails, and the store must see no
    // packet after it.
    store.setFault(2, PackFault::BadSum);
    const auto transfer = prepare(5 * kPack);
    const Told told = run(transfer);
    EXPECT_FALSE(told.done);
    EXPECT_EQ(told.failure, static_cast<int>(SumPackTransfer::Failure::BadSum));
    EXPECT_EQ(transfer->state.CancelFlag.load(), -1);
    EXPECT_EQ(store.packets().size(), 3u);
    EXPECT_FALSE(library.portOpen());
}

TEST_F(FontTransferWorkers, ACancelStopsTheSenderBetweenTwoStepsAndReleasesThePrinter) {
    const auto transfer = prepare(50 * kPack);
    // The window's cancel comes while the sender pauses after its fifth packet.
    std::atomic<int> pauses{0};
    // Called from the sender's thread, hence the atomic counter. Only the 50 ms pauses are
    // counted, one after each packet.
    clock.onSleep = [&](int ms) {
        if (ms == 50 && ++pauses == 5)
            transfer->cancel();
    };
    const Told told = run(transfer);
    // The hook refers to locals of this test, so it is taken off the clock before they go.
    clock.onSleep = nullptr;
    EXPECT_FALSE(told.done);
    EXPECT_EQ(told.failure, -1) << "a cancel is no failure";
    // The cancel comes after packet five, and at most one more may slip out. Progress is held to
    // the same limit, 6 * 64 = 384 of 3200 bytes.
    EXPECT_LE(store.packets().size(), 6u);
    EXPECT_FALSE(library.portOpen());
    EXPECT_EQ(EscUnit().handle(), nullptr) << "the printer object is released with the port";
    for (int value : told.progress)
        EXPECT_LE(value, 6 * kPack);
}

} // namespace
