// The one reset of the program state: resets run from the highest layer down,
// a snapshot puts back the load-time values, and the platform's own state
// (clock, device paths, printer objects, cached reads) goes back.
#include "Clock.h"
#include "IniFile.h"
#include "PortLibrary.h"
#include "PortResult.h"
#include "PortSetting.h"
#include "ProgramState.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

std::vector<int> gResetOrder;

TEST(ProgramState, ResetsRunFromTheHighestLayerDown) {
    // Registered once for the rest of the program; they only note their turn.
    static const bool registered = [] {
        platform::RegisterStateReset(platform::StateLayer::Platform, [] { gResetOrder.push_back(0); });
        platform::RegisterStateReset(platform::StateLayer::Dialogs, [] { gResetOrder.push_back(5); });
        platform::RegisterStateReset(platform::StateLayer::Foundation, [] { gResetOrder.push_back(1); });
        platform::RegisterStateReset(platform::StateLayer::Shell, [] { gResetOrder.push_back(4); });
        return true;
    }();
    ASSERT_TRUE(registered);
    gResetOrder.clear();
    platform::ResetProgramState();
    EXPECT_EQ(gResetOrder, (std::vector<int>{5, 4, 1, 0}));
}

TEST(ProgramState, SnapshotPutsBackTheValuesItWasMadeWith) {
    QString text = QStringLiteral("load");
    std::atomic<int> counter{-1};
    std::unique_ptr<int> object;
    QStringList list = {QStringLiteral("a")};
    const platform::StateSnapshot snapshot = platform::StateSnapshot().addAll(text, counter, object, list);
    text = QStringLiteral("changed");
    counter = 7;
    object = std::make_unique<int>(3);
    list.clear();
    snapshot.restore();
    EXPECT_EQ(text, "load");
    EXPECT_EQ(counter.load(), -1);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(list, QStringList{"a"});
}

// Sets the file's modification time well in the past (the cache trusts no
// file changed in the last moments).
void AgeFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime))
        << file.errorString().toStdString();
}

// Changes the value in place, keeping the file's size and time, so only a
// fresh read can see it.
void ChangeBehindTheCache(const QString& path) {
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray bytes = file.readAll().replace("k=1", "k=2");
        file.seek(0);
        file.write(bytes);
    }
    AgeFile(path);
}

TEST(ProgramState, PlatformStateGoesBack) {
    platform::FakeClock clock;
    platform::setClock(&clock);
    platform::SetComDevicePath(3, "/dev/ttyUSB7");
    platform::PrinterHandle handle = nullptr;
    ASSERT_EQ(platform::EscPortLibrary().PrinterCreator(&handle, QStringLiteral("GL152")), platform::kPortOk);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    const auto read = [&path] {
        return platform::IniReadString(path, QStringLiteral("S"), QStringLiteral("k"));
    };
    ASSERT_TRUE(
        platform::IniWriteString(path, QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("1")));
    AgeFile(path);
    ASSERT_EQ(read(), "1");
    ChangeBehindTheCache(path);
    ASSERT_EQ(read(), "1") << "the read is cached";

    platform::ResetProgramState();

    EXPECT_NE(&platform::clock(), &clock);
    EXPECT_EQ(platform::ComDevicePath(3), "/dev/ttyS2");
    EXPECT_EQ(platform::EscPortLibrary().PortClose(handle), platform::kPortNoPrinter) << "objects are freed";
    EXPECT_EQ(read(), "2") << "the cache is emptied";
}

} // namespace
