// The port library's printer objects and its ESC/POS extras.
#include "EscPosImages.h"
#include "PortLibraryTestUtil.h"
#include "PrinterEmulator.h"

using namespace platform;

namespace {

TEST(PortLibraryHandles, OnlyLiveHandlesOfThisInstanceReachAnObject) {
    PortLibrary library;
    PortLibrary other;
    PrinterHandle handle = nullptr;
    PrinterHandle foreign = nullptr;
    ASSERT_EQ(library.PrinterCreator(&handle, "A"), kPortOk);
    ASSERT_EQ(other.PrinterCreator(&foreign, "B"), kPortOk);
    ASSERT_NE(handle, nullptr);
    // A copy is needed, since PrinterDestroy sets the variable it is given to null.
    PrinterHandle destroyed = handle;
    ASSERT_EQ(library.PrinterDestroy(&handle), kPortOk);
    EXPECT_EQ(handle, nullptr) << "destroy empties the handle variable";

    std::uint8_t buffer[4] = {};
    // Any value but zero will do: it shows that the first refused read sets the count to zero.
    std::int32_t count = 7;
    // The loop variable is a copy, so the destroy at the end of each round cannot empty the
    // foreign handle, which its own library still has to destroy below.
    for (PrinterHandle bad : {static_cast<PrinterHandle>(nullptr), destroyed, foreign}) {
        EXPECT_EQ(library.PortOpen(bad, "USB"), kPortNoPrinter);
        EXPECT_EQ(library.PortClose(bad), kPortNoPrinter);
        EXPECT_EQ(library.WriteData(bad, buffer, 4), kPortNoPrinter);
        EXPECT_EQ(library.ReadData(bad, buffer, 4, &count), kPortNoPrinter);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(library.SetAlign(bad, 1), kPortNoPrinter);
        EXPECT_EQ(library.PrinterDestroy(&bad), kPortNoPrinter);
    }
    other.PrinterDestroy(&foreign);
}

TEST(PortLibraryArguments, BadBuffersAndLengthsAreRefused) {
    LibraryWithPrinter printer;
    std::int32_t count = 0;
    // The port is not open here either, yet the answer is the bad argument: the arguments are
    // checked before the port's state.
    EXPECT_EQ(printer.library.WriteData(printer.handle, nullptr, 5), kPortBadArgument);
    EXPECT_EQ(printer.library.WriteData(printer.handle, nullptr, -1), kPortBadArgument);
    EXPECT_EQ(printer.library.ReadData(printer.handle, nullptr, 5, &count), kPortBadArgument);
    std::uint8_t byte = 0;
    EXPECT_EQ(printer.library.ReadData(printer.handle, &byte, 1, nullptr), kPortBadArgument);
}

// One byte per dot, row by row from the top left, 1 for black. In a 9 dot wide image the dot (8,
// 1) lands at index 1 * 9 + 8 = 17. The dots given must lie inside the image.
MonoImage image(int width, int height, const std::vector<std::pair<int, int>>& blackDots) {
    MonoImage result{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 0)};
    for (const auto& [x, y] : blackDots)
        result.dots[static_cast<std::size_t>(y * width + x)] = 1;
    return result;
}

TEST(EscPosImages, DefineNvImagesInColumnFormat) {
    // 9 x 3 dots: padded to 16 x 8, two bytes wide and one byte high.
    const auto bytes = BuildDefineNvImages({image(9, 3, {{0, 0}, {0, 2}, {8, 1}}), image(1, 9, {{0, 8}})});
    ASSERT_TRUE(bytes);
    // The command FS q, the number of images, then the first image's width and height in bytes,
    // each with the low byte first.
    BArr expected{0x1C, 0x71, 2, 2, 0, 1, 0};
    // 16 columns of one byte each, left to right.
    BArr columns(16, 0);
    columns[0] = 0x80 | 0x20; // x 0: rows 0 and 2, top dot in the high bit
    columns[8] = 0x40;        // x 8: row 1
    expected.insert(expected.end(), columns.begin(), columns.end());
    // One dot wide and nine high is padded to 8 x 16. The eight columns have two bytes each, which
    // makes 16 again, now with the two bytes of a column next to each other.
    BArr second{1, 0, 2, 0}; // 8 x 16 dots: one byte wide, two high
    BArr secondColumns(16, 0);
    secondColumns[1] = 0x80; // x 0, second byte of the column: row 8
    second.insert(second.end(), secondColumns.begin(), secondColumns.end());
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(*bytes, expected);
}

TEST(EscPosImages, CommandsRefuseWhatThePrinterCannotTake) {
    EXPECT_FALSE(BuildDefineNvImages({}));
    // 2305 dots need 289 bytes of height, one more than the 288 that the command allows.
    EXPECT_FALSE(BuildDefineNvImages({image(8, 2305, {})}));
    EXPECT_FALSE(BuildDefineNvImages({MonoImage{4, 4, {}}})) << "dots do not match the size";
    EXPECT_EQ(*BuildPrintNvImage(3, 0), (BArr{0x1C, 0x70, 3, 0}));
    // Image numbers start at 1, so 0 is refused; the next line refuses a mode of 4.
    EXPECT_FALSE(BuildPrintNvImage(0, 0));
    EXPECT_FALSE(BuildPrintNvImage(1, 4));
    // The 6, 0 is the length of what follows, low byte first: 48, 69, the two key characters and
    // the two scales.
    EXPECT_EQ(*BuildPrintNvGraphics('A', 'B', 1, 1), (BArr{0x1D, 0x28, 0x4C, 6, 0, 48, 69, 'A', 'B', 1, 1}));
    EXPECT_FALSE(BuildPrintNvGraphics(1, 'B', 1, 1));
    // Unlike the column format above, this one goes row by row and leaves the height unpadded.
    // Nine dots take two bytes, and the dots 0 and 8 are each the high bit of their byte. The
    // length 13 counts everything behind its own four bytes.
    const auto graphics = BuildDefineNvGraphics(image(9, 1, {{0, 0}, {8, 0}}), 'A', 'B');
    ASSERT_TRUE(graphics);
    EXPECT_EQ(*graphics,
              (BArr{0x1D, 0x38, 0x4C, 13, 0, 0, 0, 48, 67, 48, 'A', 'B', 1, 9, 0, 1, 0, 49, 0x80, 0x80}));
}

TEST(EscPosImages, AlignmentValues) {
    // The digits '0' and '2' are accepted beside the numbers and go out unchanged, so '0' is sent
    // as 48 and not as 0.
    const struct {
        int value;
        bool accepted;
    } cases[] = {{0, true},   {1, true},   {2, true},  {'0', true},
                 {'2', true}, {-1, false}, {3, false}, {'3', false}};
    for (const auto& c : cases) {
        const auto bytes = BuildSetAlign(c.value);
        // Fatal on purpose: the dereference below relies on the value being there.
        ASSERT_EQ(bytes.has_value(), c.accepted) << c.value;
        if (bytes) {
            EXPECT_EQ(*bytes, (BArr{0x1B, 0x61, static_cast<std::uint8_t>(c.value)}));
        }
    }
}

class EscExtras : public ::testing::Test, public LibraryWithPrinter {
protected:
    void SetUp() override {
        const int port = emulator.startTcp();
        ASSERT_NE(port, 0);
        ASSERT_EQ(library.PortOpen(handle, QString("NET,127.0.0.1,%1").arg(port)), kPortOk);
    }
    // The loader is set through a free function and not on the library object, so it would stay
    // installed for the next test.
    void TearDown() override { SetMonoImageLoader(nullptr); }

    PrinterEmulator emulator;
};

TEST_F(EscExtras, ImagesLoadedThroughTheInstalledLoaderGoOutAsCommands) {
    SetMonoImageLoader([](const QString& path) -> std::optional<MonoImage> {
        if (path == "dot.bmp")
            return image(1, 1, {{0, 0}});
        return std::nullopt;
    });
    // One image of the two cannot be loaded, so the whole command is refused and not sent with the
    // good image alone.
    EXPECT_EQ(library.DefineNVImageCompatible(handle, {"dot.bmp", "missing.bmp"}, 2), kPortBadArgument);
    // Here the count asks for more images than the list has.
    EXPECT_EQ(library.DefineNVImageCompatible(handle, {"dot.bmp"}, 2), kPortBadArgument);
    EXPECT_EQ(library.SetAlign(handle, 7), kPortBadArgument);
    ASSERT_EQ(library.SetAlign(handle, 1), kPortOk);
    // With a count of 1 only the first path matters, and the missing second one does no harm.
    ASSERT_EQ(library.DefineNVImageCompatible(handle, {"dot.bmp", "missing.bmp"}, 1), kPortOk);
    ASSERT_EQ(library.PrintNVImageCompatible(handle, 1, 0), kPortOk);
    ASSERT_EQ(library.PrintTextS(handle, "Hi\r\n"), kPortOk);

    // The 1 x 1 image is padded to 8 x 8, hence one byte wide and high, with 0x80 for the first
    // column and seven empty ones.
    BArr expected{0x1B, 0x61, 1, 0x1C, 0x71, 1, 1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0x1C, 0x70, 1, 0};
    expected.insert(expected.end(), {'H', 'i', '\r', '\n'});
    ASSERT_TRUE(emulator.waitForBytes(expected.size()));
    EXPECT_EQ(emulator.receivedBytes(), expected) << "refused calls send nothing";
}

TEST_F(EscExtras, WithoutALoaderNoImageIsSent) {
    // The port is open, so the refusal comes from the missing loader. This needs the loader to
    // have been taken out again after the test above.
    EXPECT_EQ(library.DefineNVImageCompatible(handle, {"dot.bmp"}, 1), kPortBadArgument);
    EXPECT_EQ(library.DefineNVImage(handle, "dot.bmp", 'A', 'B'), kPortBadArgument);
}

} // namespace
