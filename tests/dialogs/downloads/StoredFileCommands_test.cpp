// The bytes of the stored-image and file commands, and the checks of the
// names that go into them.
#include "Global.h"
#include "PrinterFileNames.h"
#include "StoredFileCommands.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Compares the commands built for stored images and files with the exact bytes expected, for the
// ESC/POS, CPCL, ZPL and TSPL printers. The builders are called directly and nothing is sent.
// Images go in as a MonoImage and come out as raster bytes or hex text, with each row padded to
// whole bytes. The last tests cover the names put into such commands, under separate rules for a
// file chosen by the user and a name listed by the printer.
BArr B(const std::string& text) {
    return BArr(text.begin(), text.end());
}

std::string S(const BArr& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Blackens one dot per row along the diagonal and then the top right corner, so row 0 has a dot at
// each end and its last byte is tested too.
MonoImage diagonal(int width, int height) {
    MonoImage image(width, height);
    for (int y = 0; y < height; ++y)
        image.setBlack(y % width, y);
    image.setBlack(width - 1, 0);
    return image;
}

TEST(EscNvGraphics, DefineHeaderOfAHundredByFiftyImage) {
    const MonoImage image(100, 50);
    // 100 dots need 13 bytes a row, and 50 rows make 650. The length field 0x0295 is 661, those
    // 650 and the 11 header bytes after the field. The width is given as 0x68, the padded 104
    // dots, and the height as 0x32, which is 50.
    const BArr expected = {0x1D, 0x38, 0x4C, 0x95, 0x02, 0x00, 0x00, 0x30, 0x43,
                           0x30, '0',  '7',  0x01, 0x68, 0x00, 0x32, 0x00, 0x31};
    EXPECT_EQ(EscNvGraphics::DefineHeader(image, "07"), expected);
    EXPECT_EQ(RasterBytes(image).size(), 650u);
}

TEST(RasterBytes, RowsTopFirstLeftmostDotHighWithClearPadding) {
    const BArr raster = RasterBytes(diagonal(10, 3));
    // Row 0: dots 0 and 9; row 1: dot 1; row 2: dot 2; bits after dot 9 stay 0.
    EXPECT_EQ(raster, (BArr{0x80, 0x40, 0x40, 0x00, 0x20, 0x00}));
}

TEST(StoredFileCommands, FramesAsThePrinterReadsThem) {
    // In the ESC/POS frame 04 00 is the number of bytes that follow it, low byte first. In the
    // TSPL commands flash is named by F, while the default memory has no letter except in the list
    // request, which says N.
    const struct {
        const char* what;
        BArr bytes;
        BArr expected;
    } cases[] = {
        {"ESC/POS delete one",
         EscNvGraphics::DeleteOne("A1"),
         {0x1D, 0x28, 0x4C, 0x04, 0x00, 0x30, 0x42, 'A', '1'}},
        {"CPCL delete", CpclFiles::Delete("LOGO.PCX"), B("! U1 DEL LOGO.PCX\r\n")},
        {"CPCL print", CpclFiles::Print("LOGO.PCX"),
         B("! 0 200 200 559 1\r\nPW 799\r\nPCX 10 10 !<LOGO.PCX\r\nFORM\r\nPRINT\r\n")},
        {"CPCL store header", CpclFiles::StoreHeader("LOGO.PNG", 1234),
         B("! 0 200 200 500 1\r\nPCX 1234 0 !>LOGO.PNG\r\n")},
        {"ZPL print", ZplGraphics::Print("LOGO.GRF"),
         B("^XA^PW1000^LL480^POI^FO100,100^XGE:LOGO.GRF^FS^XZ\r\n\r\n\r\n\r\n")},
        {"ZPL delete", ZplGraphics::Delete("LOGO.GRF"), B("^XA\r\n^IDE:LOGO.GRF\r\n^XZ")},
        {"ZPL delete all", ZplGraphics::DeleteAll({"A.GRF", "B.GRF"}),
         B("^XA\r\n^IDE:A.GRF\r\n^IDE:B.GRF\r\n^XZ")},
        {"TSPL list flash", TsplFiles::ListRequest(TsplFiles::Memory::Flash), B("ZZZFILES F\r\n")},
        {"TSPL list default", TsplFiles::ListRequest(TsplFiles::Memory::Default), B("ZZZFILES N\r\n")},
        {"TSPL run", TsplFiles::Run("LABEL1.BAS"), B("RUN \"LABEL1.BAS\"\r\n")},
        {"TSPL kill flash", TsplFiles::Kill(TsplFiles::Memory::Flash, "A.BMP"), B("KILL F,\"A.BMP\"\r\n")},
        {"TSPL kill default", TsplFiles::Kill(TsplFiles::Memory::Default, "A.BMP"), B("KILL \"A.BMP\"\r\n")},
        {"TSPL kill all flash", TsplFiles::KillAll(TsplFiles::Memory::Flash), B("KILL F,\"*\"\r\n")},
        {"TSPL kill both", TsplFiles::KillEverything(), B("KILL \"*\"\r\nKILL F,\"*\"\r\n")},
        {"TSPL download flash", TsplFiles::DownloadPrefix(TsplFiles::Memory::Flash), B("DOWNLOAD F,")},
        {"TSPL download default", TsplFiles::DownloadPrefix(TsplFiles::Memory::Default), B("DOWNLOAD ")},
    };
    // Compared as strings, so that a failure prints readable commands.
    for (const auto& c : cases)
        EXPECT_EQ(S(c.bytes), S(c.expected)) << c.what;
    EXPECT_EQ(TsplFiles::kSpaceRequest.size(), 14u);
    EXPECT_EQ(TsplFiles::ListRequest(TsplFiles::Memory::Flash).size(), 12u);
    EXPECT_EQ(TsplFiles::Run("LABEL1.BAS").size(), 18u);
    // Two commands in one buffer: 10 bytes for the default memory and 12 for the flash, which
    // needs the extra "F,".
    EXPECT_EQ(TsplFiles::KillEverything().size(), 22u);
}

TEST(EscNvGraphics, PrintAndDeleteAllGoOutInTheirWrites) {
    const std::vector<BArr> print = EscNvGraphics::Print("07");
    ASSERT_EQ(print.size(), 4u);
    EXPECT_EQ(print[0], (BArr{0x1B, 0x61, 0x30}));
    // The key's two characters are shown apart, so "07" appears as 0/7 in the printed line.
    EXPECT_EQ(S(print[1]), "Print image( keycode:0/7 ):\r\n");
    // 06 00 counts the six bytes from 0x30 to the second 0x01. The CR LF at the end lies outside
    // that count.
    EXPECT_EQ(print[2], (BArr{0x1D, 0x28, 0x4C, 0x06, 0x00, 0x30, 0x45, '0', '7', 0x01, 0x01, 0x0D, 0x0A}));
    EXPECT_EQ(print[3], (BArr{0x0D, 0x0A, 0x1D, 0x56, 0x42, 0x01}));
    const std::vector<BArr> clear = EscNvGraphics::DeleteAll();
    ASSERT_EQ(clear.size(), 2u);
    EXPECT_EQ(clear[0], (BArr{0x1B, 0x40}));
    // Here the count is 5: 0x30, 0x41 and the three letters CLR.
    EXPECT_EQ(S(clear[1]), S(BArr{0x1D, 0x28, 0x4C, 0x05, 0x00, 0x30, 0x41}) + "CLR");
}

TEST(ZplGraphics, DownloadOfAHundredByTwentyImage) {
    MonoImage image(100, 20);
    image.setBlack(0, 0);
    image.setBlack(99, 19);
    const std::string command = S(ZplGraphics::Download("LOGO.GRF", image));
    // 13 bytes a row by 20 rows give 260, and the header names the total first and then the bytes
    // per row.
    const std::string head = "~DGE:LOGO.GRF,260,13,";
    // Has to be an ASSERT: if the command were shorter than the head, the substr below would
    // throw.
    ASSERT_EQ(command.substr(0, head.size()), head);
    const std::string data = command.substr(head.size());
    // Each byte is written as two hex digits and a blank, so 260 bytes take 780 characters. The
    // loop below checks every third one for the blank.
    ASSERT_EQ(data.size(), 260u * 3);
    EXPECT_EQ(data.substr(0, 6), "80 00 ");
    EXPECT_EQ(data.substr(data.size() - 6), "00 10 "); // dot 99: bit 3 of byte 12; padding clear
    for (std::size_t i = 2; i < data.size(); i += 3)
        ASSERT_EQ(data[i], ' ') << i;
}

class PrinterFileNames : public testing::Test {
protected:
    void SetUp() override {
        // The language is fixed before each test, as one of them compares a refusal with its full
        // English text.
        gLangFile = "none.ini";
        gLangId = "1033";
    }
};

TEST_F(PrinterFileNames, ChosenAndListedNamesAreRefusedForTheirCommandsDelimitersAndWildcards) {
    // The same character can be fine for one language and refused for another. A comma passes for
    // CPCL but not for TSPL or ZPL, and a question mark passes for TSPL but not for ZPL. An
    // asterisk is refused under all three rules.
    const struct {
        const char* name;
        PrinterNameRules rules;
        bool chosenOk;
        bool listedOk;
    } cases[] = {
        {"LOGO.PCX", kCpclNames, true, true},        {"A,B.BAS", kTsplNames, false, false},
        {"A,B.PCX", kCpclNames, true, true},         {"LO^GO.PNG", kZplNames, false, false},
        {"LO~GO.PNG", kZplNames, false, false},      {"A,B.PNG", kZplNames, false, false},
        {"SAY\"HI\".BAS", kTsplNames, false, false}, {"TWO\r\nLINES", kCpclNames, false, false},
        {"MY FILE.BMP", kCpclNames, false, true}, // a blank: refused when chosen only
        {"\xC4.BAS", kTsplNames, true, true},        {"*", kTsplNames, false, false},
        {"*.BMP", kTsplNames, false, false},         {"LOGO?.BAS", kTsplNames, true, true},
        {"LOGO?.GRF", kZplNames, false, false},      {"*.PCX", kCpclNames, false, false},
    };
    for (const auto& c : cases) {
        // A chosen name is checked as text and a listed one as the printer's raw bytes, so the one
        // literal is given in both forms. Latin-1 maps the byte 0xC4 to a single character.
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(CheckChosenFileName(name, c.rules).isEmpty(), c.chosenOk) << c.name;
        EXPECT_EQ(CheckListedName(QByteArray(c.name), c.rules).isEmpty(), c.listedOk) << c.name;
    }
    // The refusal names the name and the characters that stand for other files.
    EXPECT_EQ(
        CheckListedName(QByteArray("A*B?"), kZplNames),
        "The name A*B? stands for many files of the printer (* ?): it cannot be used as the name of one "
        "file. To delete every file, use the delete-all button.");
    // U+FFFD is the replacement character. The original byte is lost by then, so a command with
    // this name could not name the file on the printer.
    EXPECT_FALSE(CheckListedName(QStringLiteral("BAD\uFFFD.GRF"), kZplNames).isEmpty())
        << "a byte the code page could not decode cannot go back";
}

} // namespace
