// Our own command library as the program sees it through the binding: names
// stand for themselves, nothing is printed or shown by the library, and the
// permission values come from the table file beside it.
#include "CommandsDll.h"
#include "Global.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

const QString kBuiltLibrary = QString::fromUtf8(ZORV_COMMANDS_LIBRARY);

// The permission value the library gives after a selection of model, in the
// order the printer selection uses.
std::int32_t PermissionAfterSelecting(const QString& model, const QString& number) {
    CmdsSetPrinterDefName(model + " (desk)");
    CmdsSetPrinterBasName(model);
    CmdsAfterInitSetPermission();
    return CmdsGetPermissionByNo(number);
}

// A program folder of its own: a copy of the library in Vandir/ and, when
// given, a permission table beside it.
class OwnCommandsLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(folder_.path()).mkpath("Vandir"));
        ASSERT_TRUE(QFile::copy(kBuiltLibrary, folder_.filePath("Vandir/" + CommandsDllFileName())));
        savedExeDir_ = gExeDir;
        gExeDir = folder_.path() + "/";
    }
    void TearDown() override {
        CmdsDllUnInit();
        FreeCommandsDll();
        gExeDir = savedExeDir_;
    }

    void WriteTable(const QByteArray& content) {
        QFile table(folder_.filePath("Vandir/PermissionTable.txt"));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        table.write(content);
    }

    void Load() {
        LoadCommandsDll();
        ASSERT_TRUE(CommandsDllLoaded());
        CmdsDllInit();
    }

private:
    QTemporaryDir folder_;
    QString savedExeDir_;
};

TEST_F(OwnCommandsLibraryTest, NamesStandForThemselvesAndNothingIsDoneByTheLibrary) {
    Load();
    for (const QString& caption :
         {QString("ZW-G365"), QString("eKSAR G6Pro"), QString::fromUtf8("打印机 Q8"), QString(254, u'x')}) {
        bool found = true;
        QString mapped;
        CmdsTransformPrtName(caption, found, mapped);
        EXPECT_EQ(mapped, caption);
        EXPECT_FALSE(found) << "no mapping of its own";
        EXPECT_EQ(TransformPrtMapModel(caption), caption);
    }

    bool printed = true;
    EXPECT_FALSE(CmdsPrintConfigInfo(printed));
    EXPECT_FALSE(printed) << "the program prints the configuration page itself";
    EXPECT_FALSE(CmdsShowForm("UltPrtParaDynamicA"));
    CmdsExecuteOutputs outputs;
    EXPECT_FALSE(CmdsExecuteCmdByNo("CMD9999040101", false, {}, outputs));
    QString hex = "old";
    std::int32_t length = 5;
    EXPECT_EQ(CmdsGetCommandHexByKey(2, "KN__manu_id", hex, length), 0);
    EXPECT_TRUE(hex.isEmpty());
    EXPECT_EQ(length, 0);

    EXPECT_FALSE(CmdsGetAppIsReady());
    CmdsTrySetAppToReady();
    EXPECT_TRUE(CmdsGetAppIsReady());
}

TEST_F(OwnCommandsLibraryTest, PermissionTableRowsAreReadForTheSelectedModel) {
    WriteTable("\xEF\xBB\xBF"
               "; notes and blank lines are skipped\r\n"
               "\r\n"
               "# another note\n"
               "ZW-G365,0103510004,2\r\n"
               " UG155 , 0103510001 , 1 \n"
               "UG155,0103510001,9\n"             // a later row of the same number
               "ZW-G365,0103510001\n"             // too few fields
               "ZW-G365,0103510002,1,7\n"         // too many fields
               "ZW-G365,103510003,1\n"            // nine digits
               "ZW-G365,01035100AB,1\n"           // not a number
               "ZW-G365,0103510005,many\n"        // not an integer value
               "ZW-G365,0103510006,99999999999\n" // beyond 32 bits
               ",0103510007,1\n"                  // no model
               "Q8,0121000002,-3\n");
    Load();
    struct Case {
        const char* model;
        const char* number;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"ZW-G365", "0103510004", 2}, {"UG155", "0103510001", 1}, // blanks around fields, first row wins
        {"Q8", "0121000002", -3},     {"ZW-G365", "0103510001", 0},
        {"ZW-G365", "0103510002", 0}, {"ZW-G365", "0103510003", 0},
        {"ZW-G365", "01035100AB", 0}, {"ZW-G365", "0103510005", 0},
        {"ZW-G365", "0103510006", 0}, {"", "0103510007", 0},
        {"zw-g365", "0103510004", 0}, // names compare case-sensitively
        {"ZW-R955", "0103510004", 0}, // a model without rows
        {"ZW-G365", "0142020002", 0}, // a number without a row
        {"UG155", "0103510004", 0},   // rows of another model do not leak
    };
    for (const Case& c : cases)
        EXPECT_EQ(PermissionAfterSelecting(c.model, c.number), c.expected) << c.model << " " << c.number;
}

TEST_F(OwnCommandsLibraryTest, WithoutTableEveryPermissionIsZero) {
    Load();
    EXPECT_EQ(PermissionAfterSelecting("ZW-G365", "0103510004"), 0);
}

TEST_F(OwnCommandsLibraryTest, AnEditedTableAppliesAtTheNextSelection) {
    WriteTable("ZW-G365,0103510004,2\n");
    Load();
    EXPECT_EQ(PermissionAfterSelecting("ZW-G365", "0103510004"), 2);
    WriteTable("ZW-G365,0103510004,1\n");
    EXPECT_EQ(CmdsGetPermissionByNo("0103510004"), 2) << "kept until the next selection";
    EXPECT_EQ(PermissionAfterSelecting("ZW-G365", "0103510004"), 1);
    ASSERT_TRUE(QFile::remove(QString(gExeDir + "Vandir/PermissionTable.txt")));
    EXPECT_EQ(PermissionAfterSelecting("ZW-G365", "0103510004"), 0);
}

// The table shipped beside the built library opens the Wi-Fi dialogs of the
// models whose Wi-Fi windows depend on it.
TEST(OwnCommandsLibraryDefaults, ShippedTableMakesTheWifiDialogsReachable) {
    LoadCommandsDllFrom(kBuiltLibrary);
    ASSERT_TRUE(CommandsDllLoaded());
    CmdsDllInit();
    struct Case {
        const char* model;
        const char* number;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"ZW-G365", "0103510004", 2}, // NumKey Wi-Fi dialog
        {"UG155", "0103510001", 1},   // Wi-Fi button shown
        {"UG155", "0103510004", 1},   // full Wi-Fi dialog
        {"UG355", "0103510001", 1},   {"UG355", "0103510004", 1},   {"UG625", "0103510001", 1},
        {"UG625", "0103510004", 1},   {"ZW-R955", "0103510004", 0}, // reaches its dialog through the feature
                                                                    // lists
    };
    for (const Case& c : cases)
        EXPECT_EQ(PermissionAfterSelecting(c.model, c.number), c.expected) << c.model << " " << c.number;
    CmdsDllUnInit();
    FreeCommandsDll();
}

} // namespace
