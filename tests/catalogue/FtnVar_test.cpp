/*
 * Runs LoadMobileFtnVars on a list file with chosen content and checks the loaded lists and the
 * messages shown. Load sets the global tool type and edition, writes the file and sets up the
 * message hook, all before the loader runs, because the loader depends on them. TearDown clears
 * the two globals again for the next test.
 */
#include "CatalogueTestSupport.h"
#include "FtnVar.h"
#include "Global.h"
#include "MessageBoxes.h"

#include <gtest/gtest.h>

using namespace cattest;

namespace {

// Content that the edition check accepts without a message. The failing cases below each alter one
// line of a copy.
const QByteArray kRuvoFile =
    "[ParameterSet]\r\nIsbtnSetArabic=,ZW-K355,ZW-K655,\r\n"
    "IsbtnDownloadImages=,ZW-K355,ZW-K655,\r\nK355_ParameterSetting=,ZW-K355,ZW-K655,\r\n"
    "K655_ParameterSetting=,PZ-WL605,\r\nNIsbtnPrintText=,Q98,\r\n";

class FtnVarTest : public ::testing::Test {
protected:
    void SetUp() override { gPrinterTypeListFile = QStringLiteral("PrinterTypeList_Mobile.ini"); }
    void TearDown() override {
        gToolType.clear();
        gOemCo.clear();
    }
    // Loads with the file content given; answers the messages shown.
    std::vector<QString> Load(const char* toolType, const char* oemCo, const QByteArray& content) {
        gToolType = QString::fromUtf8(toolType);
        gOemCo = QString::fromUtf8(oemCo);
        files.Write("PrinterTypeList_Mobile.ini", content);
        // Has to exist before the loader is called, so that its messages are recorded here.
        BoxTestHook boxes;
        vars.LoadMobileFtnVars();
        std::vector<QString> texts;
        for (const auto& box : boxes.shown())
            texts.push_back(box.request.text);
        return texts;
    }

    // Each test gets new members, but several Load calls within one test share them. Every load
    // therefore has to overwrite what the previous one left.
    ScopedFilesDir files;
    TFTNVar vars;
};

} // namespace

// Lists are empty strings before loading. Afterwards a list without models is a lone comma, like
// the compiled-in ones.
TEST_F(FtnVarTest, ListsBeforeAndAfterLoading) {
    EXPECT_TRUE(vars.PrintTextModels.isEmpty());
    EXPECT_TRUE(Load("Mobile", "", kRuvoFile).empty());
    EXPECT_EQ(vars.RestoreFEscModels, ",");
    EXPECT_EQ(vars.SetBtFunModels, ",");
    EXPECT_EQ(vars.PrintTextModels, ",Q98,");
}

TEST_F(FtnVarTest, RuvoEdition) {
    struct Case {
        const char* toolType;
        QByteArray content;
        QString printText;
        std::vector<QString> errnos;
    };
    // The same two names in reverse order count as a deviation, so the check compares text, not
    // sets of models. A missing closing comma is reported too.
    QByteArray swapped = kRuvoFile;
    swapped.replace("IsbtnSetArabic=,ZW-K355,ZW-K655,", "IsbtnSetArabic=,ZW-K655,ZW-K355,");
    QByteArray unclosed = kRuvoFile;
    unclosed.replace("K655_ParameterSetting=,PZ-WL605,", "K655_ParameterSetting=,PZ-WL605");
    const Case cases[] = {
        {"Mobile", kRuvoFile, RuvoPrintTextModels, {}},
        {"Mobile", swapped, RuvoPrintTextModels, {"20191101_102601"}},
        {"Mobile", unclosed, RuvoPrintTextModels, {"20191101_104401"}},
        {"Mobile",
         "",
         RuvoPrintTextModels,
         {"20191101_102601", "20191101_102602", "20191101_103801", "20191101_104401"}},
        // The fixed print-text list needs the Mobile line; the check does not.
        {"Label", swapped, ",Q98,", {"20191101_102601"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        const std::vector<QString> shown = Load(c.toolType, "Mobile_RUVO", c.content);
        EXPECT_EQ(vars.PrintTextModels, c.printText);
        // Stops the test on a count mismatch, because the loop indexes both vectors with the same
        // position. Messages are therefore also expected in the table's order.
        ASSERT_EQ(shown.size(), c.errnos.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(shown[i].contains("ERRNO:" + c.errnos[i])) << shown[i].toStdString();
    }
    EXPECT_EQ(Members(RuvoPrintTextModels).size(), 16);
}
