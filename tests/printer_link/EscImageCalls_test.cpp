// The ESC/POS library's text, alignment and stored-image calls through the
// in-process test double: the printer receives the bytes the real library
// builds for them.
#include "EmulatedEscGraphics.h"
#include "EmulatedPortLibrary.h"
#include "ImageConvert.h"
#include "PrinterLibEsc.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs calls of the ESC/POS library from the program's wrappers through an in-process library into
// an emulated printer. The graphics protocol added to that printer decodes the image, text and
// alignment bytes, and the tests read the results from it. The library must be plugged in before
// the unit is created and the port opened, and it stays plugged in until the unit is destroyed.
class EscImageCalls : public testing::Test {
protected:
    void SetUp() override {
        InstallPortImageLoader();
        printer.addProtocol(&graphics);
        EscUnit().setLibrary(&library);
        ASSERT_EQ(EscUnit().create("M1"), 0);
        ASSERT_EQ(EscPortOpen("USB"), 0);
    }
    void TearDown() override {
        // Destroy while the library is still plugged in, then unplug it, because the library is a
        // member that dies with the fixture.
        EscUnit().destroy();
        EscUnit().setLibrary(nullptr);
    }

    EmulatedPrinter printer;
    EmulatedEscGraphics graphics;
    // Declared after the printer it is built on, so it is destroyed first.
    EmulatedPortLibrary library{printer};
};

TEST_F(EscImageCalls, ReachThePrinterAsTheLibraryBuildsThem) {
    QTemporaryDir dir;
    // Neither side is a multiple of 8, so the padding shows: 20 by 9 dots are stored as 24 by 16.
    QImage image(20, 9, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    const QString path = dir.filePath("dot.png");
    ASSERT_TRUE(image.save(path));

    EXPECT_EQ(EscSetAlign(2), 0);
    EXPECT_EQ(EscPrintTextS("Hello\n"), 0);
    EXPECT_EQ(EscDefineNVImageCompatible({path}, 1), 0);
    EXPECT_EQ(EscPrintNVImageCompatible(1, 0), 0);
    EXPECT_EQ(EscDefineNVImage(path, '4', '2'), 0);
    EXPECT_EQ(EscPrintNVImage('4', '2', 1, 1), 0);

    EXPECT_EQ(graphics.alignments(), std::vector<int>{2});
    EXPECT_EQ(graphics.printedText(), "Hello\n");
    const auto images = graphics.bitImages();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].width, 24);
    EXPECT_EQ(images[0].height, 16);
    EXPECT_EQ(images[0].columns.front(), 0x80) << "column format: the top dot in the high bit";
    EXPECT_EQ(graphics.printedBitImages(), std::vector<int>{1});
    const auto stored = graphics.graphics();
    ASSERT_EQ(stored.count("42"), 1u);
    // The one black dot is in the corner, so the first raster byte is 0x80 too, here with the
    // leftmost dot in the high bit.
    EXPECT_EQ(stored.at("42").raster.front(), 0x80);
    EXPECT_EQ(graphics.printedGraphics(), std::vector<std::string>{"42"});
    EXPECT_TRUE(printer.unparsed().empty());
}

TEST_F(EscImageCalls, AFileThatCannotBeReadIsABadArgumentAndSendsNothing) {
    EXPECT_EQ(EscDefineNVImageCompatible({"/nonexistent.png"}, 1), -9);
    EXPECT_EQ(EscDefineNVImageCompatible({}, 1), -9);
    // Counts writes since the fixture was built, so creating the unit and opening the port must
    // not write either.
    EXPECT_TRUE(library.writes.empty());
}

} // namespace
