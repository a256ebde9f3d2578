// The main window started through the program entry on a copy of the
// shipped files: captions and language switching, the printer list with the
// saved row, deleting printers, and the function buttons a model allows.
#include "ConstLang.h"
#include "DeveloperMode.h"
#include "FormPrinterManage.h"
#include "MainWindowFixture.h"
#include "OptionTables.h"
#include "SettingsFiles.h"
#include "ZorvVar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

namespace {

// Finds the button by object name. A name that matches no button gives "<missing>", so the
// comparison in the test fails with readable text instead of a null pointer being followed.
QString caption(const T_frmMain_Mobile& window, const char* name) {
    const auto* button = window.findChild<QPushButton*>(QLatin1String(name));
    return button ? button->text() : QStringLiteral("<missing>");
}

// Changes the language the way a user would. Qt emits activated() only for a choice made by the
// user, so setCurrentIndex() alone would not reach a handler connected to it, and the signal is
// sent by hand. The ASSERT leaves just this helper when the name is not offered; the calling test
// goes on and fails at its own checks.
void chooseLanguage(T_frmMain_Mobile& window, const QString& name) {
    const int index = window.ComboBox1->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    window.ComboBox1->setCurrentIndex(index);
    emit window.ComboBox1->activated(index);
}

// Three list rows with the indices 0, 1 and 2. Each line holds the model, the port kind, the port
// setting and a last field that may be empty, with "|" between them. The blank first line is not
// counted as a row, and it is still there when the window writes the list back.
const QByteArray kThreePrinters = "\r\nZW-R655|USB|USB|\r\nZW-G655|NET|NET,127.0.0.1,9100|desk\r\n"
                                  "ZW-R655S|COM|COM1,115200,n,8,1,n|\r\n";

} // namespace

using MainWindowTest = MainWindowFixture;

TEST_F(MainWindowTest, StartsInEnglishWithTheVersionInTheCaption) {
    T_frmMain_Mobile& window = startAndShow();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Printer Utility  V1.0.0"));
    EXPECT_EQ(caption(window, "btnAddPrinter"), QStringLiteral("Add"));
    EXPECT_EQ(caption(window, "btnQuit"), QStringLiteral("Quit"));
    EXPECT_EQ(window.ComboBox1->currentText(), QStringLiteral("English"));
    EXPECT_EQ(window.width(), 503);
    EXPECT_EQ(gMSG_Title_Error, QStringLiteral("Error"));
    // An empty list is started with the first offered model on USB.
    ASSERT_EQ(rowCount(window), 1);
    EXPECT_EQ(window.lvPrinterList->topLevelItem(0)->text(0), QStringLiteral("ZW-R655"));
    // The starting row must be in the file as well as on screen. Only its presence is checked, so
    // the text around it does not matter.
    EXPECT_TRUE(readFile("PrinterList.txt").contains("ZW-R655|USB|USB|\r\n"));
    // With a single row left there is nothing to delete down to, so the button is off. The
    // deletion test reaches the same state from three rows.
    EXPECT_FALSE(window.btnDeletePrinter->isEnabled());
    // The selected row is saved during the start itself, before anything is clicked.
    EXPECT_EQ(ReadFilesIni("CurrentPrinter.ini", "CurrentIndex", "Index"), QStringLiteral("0"));
}

TEST_F(MainWindowTest, ChoosingChineseChangesTheCaptionsAndIsSaved) {
    T_frmMain_Mobile& window = startAndShow();
    chooseLanguage(window, QStringLiteral("简体中文"));
    // The language is held in several places that must agree after a switch: this global, the copy
    // in gZorvVar and the saved setting in the language file. 2052 is the Windows language number
    // of simplified Chinese.
    EXPECT_EQ(gLangId, QStringLiteral("2052"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("打印机工具  V1.0.0"));
    EXPECT_EQ(caption(window, "btnAddPrinter"), QStringLiteral("添加"));
    EXPECT_EQ(caption(window, "btnParameterSetting"), QStringLiteral("参数设置"));
    // Message texts are globals apart from the captions of the controls, so they need their own
    // reload on a switch.
    EXPECT_EQ(gMSG_Title_Error, QStringLiteral("错误"));
    EXPECT_EQ(gZorvVar->LangId, QStringLiteral("2052"));
    EXPECT_EQ(ReadFilesIni(gLangFile, "LanguageCollect", "SettingLanguageID"), QStringLiteral("2052"));

    // Switching back shows that the captions are read again on each of the two changes, not just
    // on the first one away from the starting language.
    chooseLanguage(window, QStringLiteral("English"));
    EXPECT_EQ(caption(window, "btnAddPrinter"), QStringLiteral("Add"));
}

TEST_F(MainWindowTest, SavedLanguageWinsOverTheCommandLineAtTheFirstShow) {
    writeFile("Option.ini", "[Option]\r\nToolType=Mobile\r\n");
    // Both files are written before start(), so that the saved language is in place when the
    // window is first shown.
    WriteFilesIni("UtilityForMobileLanguage.ini", "LanguageCollect", "SettingLanguageID", "2052");
    T_frmMain_Mobile& window = start({QStringLiteral("-EN")});
    EXPECT_EQ(gLangId, QStringLiteral("1033")); // the windows are made in the command line's language
    EXPECT_EQ(gConstLang->LangId, QStringLiteral("1033"));
    // The first show is the moment the saved language replaces the one from the command line. The
    // caption is therefore read after show(), while the two checks above have to run before it.
    window.show();
    EXPECT_EQ(caption(window, "btnAddPrinter"), QStringLiteral("添加"));
}

TEST_F(MainWindowTest, CommandLineLanguageSwitch) {
    struct Case {
        QStringList parameters;
        QString langId; // after the windows were made
    };
    // The switch counts in upper case and as the first parameter. "-cn" is ignored, and so is
    // "-CN" behind "-ToggleDevelopers"; both leave the language empty, just as no parameter does.
    const Case cases[] = {
        {{QStringLiteral("-CN")}, QStringLiteral("2052")},
        {{QStringLiteral("-JP")}, QStringLiteral("1041")},
        {{QStringLiteral("-cn")}, QString()},
        {{QStringLiteral("-ToggleDevelopers"), QStringLiteral("-CN")}, QString()},
        {{}, QString()},
    };
    for (const Case& c : cases) {
        // Cleared each round, because the language number is a global: the 1041 left by "-JP"
        // would otherwise still be there when "-cn" is expected to set nothing.
        gLangId.clear();
        start(c.parameters);
        EXPECT_EQ(gLangId, c.langId) << c.parameters.join(' ').toStdString();
        // The windows of this round are released before the next start() makes new ones.
        windows.reset();
    }
}

TEST_F(MainWindowTest, SavedLanguageWithoutASectionStillStarts) {
    WriteFilesIni("UtilityForMobileLanguage.ini", "LanguageCollect", "SettingLanguageID", "1041");
    T_frmMain_Mobile& window = startAndShow();
    EXPECT_TRUE(window.isVisible());
    // The saved number is kept although no texts exist for it. Only the texts fall back to
    // English, so the number and the visible language differ here.
    EXPECT_EQ(gLangId, QStringLiteral("1041"));
    EXPECT_EQ(caption(window, "btnAddPrinter"), QStringLiteral("Add")); // the built-in English text
    // No entry of the combo box stands for 1041, so nothing is selected, rather than English being
    // shown as if it had been chosen.
    EXPECT_EQ(window.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(rowCount(window), 1);
    ASSERT_EQ(boxes.count(), 1u); // which file lacks the language is said once
    EXPECT_TRUE(boxes.last().text.contains("UtilityForMobileLanguage.ini"));
}

TEST_F(MainWindowTest, LanguageComboWithoutNamesOffersTheTwoBuiltInLanguages) {
    QByteArray file = readFile("UtilityForMobileLanguage.ini");
    // The key must be spelled exactly as it is in the language file. replace() does nothing when
    // it finds no match, and the window would then start with its names intact and the test would
    // not reach the fallback.
    file.replace("LanauageName=", "UnusedName=");
    writeFile("UtilityForMobileLanguage.ini", file);
    T_frmMain_Mobile& window = startAndShow();
    // An ASSERT, since the item texts below mean something only when both entries exist.
    ASSERT_EQ(window.ComboBox1->count(), 2);
    EXPECT_EQ(window.ComboBox1->itemText(0), QStringLiteral("简体中文"));
    EXPECT_EQ(window.ComboBox1->itemText(1), QStringLiteral("English"));
}

TEST_F(MainWindowTest, SavedRowIsSelectedOnlyWhenItExists) {
    struct Case {
        const char* index;
        int selected;
    };
    // Three rows make 0 to 2 valid. "3" is one past the end, "-1" is below the start, and "x" and
    // the empty text are no numbers; these four select row 0.
    const Case cases[] = {{"2", 2}, {"1", 1}, {"3", 0}, {"-1", 0}, {"x", 0}, {"", 0}};
    for (const Case& c : cases) {
        // Both files are written anew each round, because a start saves the index it settled on
        // and would otherwise pass it to the next case.
        writeFile("PrinterList.txt", kThreePrinters);
        writeFile("CurrentPrinter.ini", QByteArray("[CurrentIndex]\r\nIndex=") + c.index + "\r\n");
        T_frmMain_Mobile& window = startAndShow();
        EXPECT_EQ(selectedRow(window), c.selected) << c.index;
        EXPECT_EQ(window.SelectedIndex, c.selected) << c.index;
        // The index in use is written back, so a bad value is replaced on disk too: a file holding
        // "3" holds "0" after the start.
        EXPECT_EQ(ReadFilesIni("CurrentPrinter.ini", "CurrentIndex", "Index"), QString::number(c.selected));
        windows.reset();
    }
}

TEST_F(MainWindowTest, SelectionSetsThePrinterGlobalsAndThePort) {
    writeFile("PrinterList.txt", kThreePrinters);
    writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=1\r\n");
    T_frmMain_Mobile& window = startAndShow();
    // Row 1 is selected by the start alone. These globals and the Device fields below must all
    // follow from that one selection, since other windows read the printer from them.
    EXPECT_EQ(gPrinterDefName, QStringLiteral("ZW-G655"));
    EXPECT_EQ(gPortName, QStringLiteral("NET,127.0.0.1,9100"));
    EXPECT_EQ(gZorvVar->Device->PortKind, QStringLiteral("NET"));
    EXPECT_EQ(gZorvVar->Device->PortType, 4);
    // The whole setting is kept, address and port included, while PortKind holds just the leading
    // "NET".
    EXPECT_EQ(gZorvVar->Device->PortSetting, gPortName);
    // Stops the test here when there is no printer object, because the next line follows the
    // pointer.
    ASSERT_TRUE(gZorvVar->Device->Prt);
    EXPECT_EQ(gZorvVar->Device->Prt->BaseName, gSdkPrinterModel);
    // Without this check two empty names would count as equal in the line above.
    EXPECT_FALSE(gSdkPrinterModel.isEmpty());
    EXPECT_TRUE(window.btnDeletePrinter->isEnabled());
}

TEST_F(MainWindowTest, SelectionForgetsTheCommandSetThePreviousPrinterReported) {
    writeFile("PrinterList.txt", kThreePrinters);
    writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=0\r\n");
    T_frmMain_Mobile& window = startAndShow();
    // A code page list built for the third printer before anything was read
    // from it holds the common rows only.
    window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(2));
    // Setting the current item in code is not a click, so the handler is called directly after it.
    // This pair of calls stands for one choice of a row throughout these tests.
    window.lvPrinterListClick();
    KeyTextList unread;
    // The reference list, built while no command set has been reported for row 2. The list at the
    // end has to equal it.
    FillCodePageList(&unread);

    CodePageProtocol = QStringLiteral("cpcl"); // as a parameter dialog leaves it
    // Goes to row 0 and back to row 2, so that the handler sees a real change of printer in both
    // directions while the old command set is still stored.
    window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(0));
    window.lvPrinterListClick();
    window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(2));
    window.lvPrinterListClick();
    EXPECT_TRUE(CodePageProtocol.isEmpty());
    KeyTextList rows;
    FillCodePageList(&rows);
    // Compares the finished lists as well as the variable, since the list is what a user would see
    // of a command set left behind.
    EXPECT_EQ(rows, unread);
}

TEST_F(MainWindowTest, DeletingTheLastRowSelectsTheNewLastRow) {
    writeFile("PrinterList.txt", kThreePrinters);
    writeFile("CurrentPrinter.ini", "[CurrentIndex]\r\nIndex=2\r\n");
    T_frmMain_Mobile& window = startAndShow();

    // The answer is queued before the click, because the message box opens and is answered inside
    // click(). A later answer would come too late.
    boxes.answerNext(QMessageBox::Cancel);
    window.btnDeletePrinter->click();
    EXPECT_EQ(rowCount(window), 3);

    boxes.answerNext(QMessageBox::Ok);
    window.btnDeletePrinter->click();
    EXPECT_EQ(boxes.last().text, window.DeletePrompt);
    ASSERT_EQ(rowCount(window), 2);
    // Row 2 is gone and two rows are left, so the old index would point past the end; the
    // selection moves to index 1.
    EXPECT_EQ(selectedRow(window), 1);
    // The printer globals must move with the selection. Otherwise later commands would still go by
    // the deleted printer.
    EXPECT_EQ(gPrinterDefName, QStringLiteral("ZW-G655"));
    EXPECT_TRUE(window.btnDeletePrinter->isEnabled());
    // The whole file is compared, so the order, the note "desk" and the blank first line must all
    // survive the deletion.
    EXPECT_EQ(readFile("PrinterList.txt"),
              QByteArray("\r\nZW-R655|USB|USB|\r\nZW-G655|NET|NET,127.0.0.1,9100|desk\r\n"));

    // The second deletion takes row 1 and leaves one row. That turns the button off and makes 0
    // the saved index.
    boxes.answerNext(QMessageBox::Ok);
    window.btnDeletePrinter->click();
    EXPECT_EQ(rowCount(window), 1);
    EXPECT_FALSE(window.btnDeletePrinter->isEnabled());
    EXPECT_EQ(ReadFilesIni("CurrentPrinter.ini", "CurrentIndex", "Index"), QStringLiteral("0"));
}

TEST_F(MainWindowTest, DamagedListLineIsReportedNotFatal) {
    writeFile("PrinterList.txt", "ZW-R655|USB|USB|\r\nbroken\r\n");
    T_frmMain_Mobile& window = startAndShow();
    // The damaged line still takes a row, so the list shows two entries and the indices of the
    // rows match the lines of the file.
    EXPECT_EQ(rowCount(window), 2);
    // Only a lower limit is set: the test asks that the damage is reported, not how many boxes it
    // takes.
    EXPECT_GE(boxes.count(), 1u);
    EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
}

TEST_F(MainWindowTest, ControlsOfTheWindowExistUnderTheirNames) {
    // The window is made but not shown, as the controls must exist from construction on.
    T_frmMain_Mobile& window = start();
    const char* const names[] = {
        "lvPrinterList",
        "btnAddPrinter",
        "btnModifyPrinter",
        "btnDeletePrinter",
        "btnConnectTest",
        "btnPrintText",
        "btnPrinterInformation",
        "btnSetCodepage",
        "btnPrintConfigInfo",
        "btnDownloadFont",
        "btnTempletManage",
        "btnParameterSetting",
        "Button1",
        "btnCommandTest",
        "btnDownloadImages",
        "btnModuleTesting",
        "btnWifi",
        "Button3",
        "btnSetBTFunction2",
        "btnDownloadUserFont",
        "btnRfidSet",
        "btnLabelAutoLearn",
        "btnAdvancedSettings",
        "btnPrinterStatus",
        "btnReadIp",
        "btnWifiFireware",
        "btnFactorySetting",
        "btnLabelLearn",
        "btnContinueLearn",
        "btnWifiSecret",
        "btnDFU",
        "btnQuit",
        "btnMore",
        "ComboBox1",
        "sBoxA",
        "gpbFunction",
        "pagecA",
        "tabsA",
        "lblPrinterList",
        "PMenuMore",
    };
    // The search goes by object name through all levels of children. It asks for QObject, so an
    // entry need not be a widget to be found. These names are also what caption() and the button
    // order checks rely on.
    for (const char* name : names)
        EXPECT_NE(window.findChild<QObject*>(QLatin1String(name)), nullptr) << name;
}

// The button rules on a shown window, with the model set as a selection sets it.
class FunctionButtonTest : public MainWindowFixture {
protected:
    // Sets the model directly instead of going through the list, so the button rules can be tried
    // with names that are in no list file. It needs a window that has already selected a printer,
    // because Device->Prt is followed without a check.
    void select(T_frmMain_Mobile& window, const QString& model, const QString& port) {
        gPrinterModel = gFeatureModel = model;
        gZorvVar->Device->Prt->ModelName = model;
        gPortName = port;
        window.UpdateFunctionButtons();
    }
    // Returns the names of the visible buttons in reading order. isVisibleTo() asks whether a
    // button would show together with the window, so a button scrolled out of sight still counts.
    static QStringList shownInOrder(const T_frmMain_Mobile& window) {
        QList<QPushButton*> shown;
        for (QPushButton* button : window.sBoxA->widget()->findChildren<QPushButton*>())
            if (button->isVisibleTo(&const_cast<T_frmMain_Mobile&>(window)))
                shown.append(button);
        // findChildren() follows the tree of objects, not the screen. Sorting by y and then x
        // gives row by row, left before right, so a wrong grid position shows up as a wrong order.
        std::sort(shown.begin(), shown.end(), [](QPushButton* a, QPushButton* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        QStringList names;
        for (QPushButton* button : shown)
            names << button->objectName();
        return names;
    }
};

TEST_F(FunctionButtonTest, ModelsShowTheirButtonsInTableOrder) {
    T_frmMain_Mobile& window = startAndShow();
    // A list holding just a comma names no model. The three negative lists then hide nothing,
    // which is why their buttons stand in base for every case, and the results do not depend on
    // the lists in the shipped settings.
    Ini_NIsbtnSetCodepage = Ini_NIsbtnPrintConfigInfo = Ini_NIsbtnDownloadFont = QStringLiteral(",");
    Ini_IsbtnTempletManage = Ini_IsbtnHeadFeed = Ini_IsbtnDownloadImages = QStringLiteral(",");
    struct Case {
        QString model;
        QString port;
        QStringList buttons;
    };
    const QStringList base = {"btnPrintText",    "btnSetCodepage",      "btnPrintConfigInfo",
                              "btnDownloadFont", "btnParameterSetting", "btnCommandTest"};
    const Case cases[] = {
        // No model: the negative rules and the two always shown; an empty
        // model is in no list, even one that holds an empty entry.
        {QString(), "USB", base},
        {"ZW-R615E", "USB", base + QStringList{"btnDownloadImages", "btnModuleTesting"}},
        {"ZW-G365", "USB",
         base + QStringList{"btnWifi", "btnSetBTFunction2", "btnLabelAutoLearn", "btnAdvancedSettings",
                            "btnWifiFireware", "btnFactorySetting"}},
        // The address button needs a network port.
        {"KOBRE", "USB",
         base + QStringList{"btnPrinterInformation", "btnDownloadImages", "btnWifi", "btnPrinterStatus"}},
        {"KOBRE", "NET,10.0.0.9",
         base + QStringList{"btnPrinterInformation", "btnDownloadImages", "btnWifi", "btnPrinterStatus",
                            "btnReadIp"}},
        // "8" ends the listed "Q8": the loose test counts it, the framed ones do not.
        {"8", "USB",
         base +
             QStringList{"btnPrinterInformation", "btnPrinterStatus", "btnLabelLearn", "btnContinueLearn"}},
    };
    // Taken before the first model is set, as the value every case must keep.
    const int height = window.height();
    // All cases use the same window, so each one also shows that the buttons of the model before
    // are hidden again: btnLabelAutoLearn, shown for ZW-G365, must be gone for KOBRE.
    for (const Case& c : cases) {
        select(window, c.model, c.port);
        // The cases list base first and the extra buttons after it, which is not the order on
        // screen, so a copy is sorted before the comparison.
        QStringList expected = c.buttons;
        // Table order: sort the expectation by the rule order the window uses.
        const QStringList order = {
            "btnPrintText",      "btnPrinterInformation", "btnSetCodepage",      "btnPrintConfigInfo",
            "btnDownloadFont",   "btnTempletManage",      "btnParameterSetting", "Button1",
            "btnCommandTest",    "btnDownloadImages",     "btnModuleTesting",    "btnWifi",
            "Button3",           "btnSetBTFunction2",     "btnDownloadUserFont", "btnRfidSet",
            "btnLabelAutoLearn", "btnAdvancedSettings",   "btnPrinterStatus",    "btnReadIp",
            "btnWifiFireware",   "btnFactorySetting",     "btnLabelLearn",       "btnContinueLearn"};
        std::sort(expected.begin(), expected.end(),
                  [&](const QString& a, const QString& b) { return order.indexOf(a) < order.indexOf(b); });
        EXPECT_EQ(shownInOrder(window).join(' ').toStdString(), expected.join(' ').toStdString())
            << c.model.toStdString();
        EXPECT_EQ(window.ButtonCount, expected.size());
        // Two buttons to a row, rounded up: 8 buttons give (8 + 1) / 2 = 4 rows, and the 11
        // buttons of KOBRE on the network give 6, the last one half full.
        EXPECT_EQ(window.ButtonRows, (expected.size() + 1) / 2);
        // One height for every printer: the box holds the grid without scrolling.
        EXPECT_EQ(window.height(), height);
        EXPECT_LE(window.sBoxAContents->minimumHeight(), window.sBoxA->height());
        // The Quit button must stay below the box and not be covered by it, even for the model
        // with the most buttons.
        EXPECT_GT(window.btnQuit->y(), window.sBoxA->geometry().bottom());
    }
}

TEST_F(FunctionButtonTest, GridFillsTwoColumnsRowByRow) {
    T_frmMain_Mobile& window = startAndShow();
    // An empty model leaves the six basic buttons, enough for three full rows.
    select(window, QString(), "USB");
    const QPushButton* first = window.btnPrintText;
    // The distance from one row to the next is the button height plus a gap of 19. With a height
    // of 30 the rows would start at y 27, 76 and 125.
    const int pitch = first->height() + 19;
    const QPushButton* expected[][2] = {{window.btnPrintText, window.btnSetCodepage},
                                        {window.btnPrintConfigInfo, window.btnDownloadFont},
                                        {window.btnParameterSetting, window.btnCommandTest}};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(expected[row][0]->pos(), QPoint(33, 27 + row * pitch)) << row;
        // The second column starts one button width and another 33 to the right of the first,
        // hence 66 plus the width.
        EXPECT_EQ(expected[row][1]->pos(), QPoint(66 + first->width(), 27 + row * pitch)) << row;
    }
    // The button for more functions is there in debug mode only, so the expectation follows the
    // mode the test runs in.
    EXPECT_EQ(window.btnMore->isVisibleTo(&window), IsDebugMode());
}

// The entry dialog is the start-up instance: filled and confirmed while it is shown.
TEST_F(MainWindowTest, AddAndModifyGoThroughTheEntryDialog) {
    writeFile("PrinterList.txt", kThreePrinters);
    T_frmMain_Mobile& window = startAndShow();
    T_frmPrinterManage& dialog = *window.PrinterManage;
    // Prepares the user's input before the dialog is opened. The click that follows does not
    // return until the dialog closes, so the timer fires inside the dialog's own event loop. The
    // model and notes are captured by value because the inner function runs after confirmWith()
    // has returned.
    auto confirmWith = [&](const QString& model, const QString& notes) {
        QTimer::singleShot(0, &dialog, [&dialog, model, notes] {
            dialog.cmbPrinterName->setCurrentText(model);
            dialog.edtNotes->setText(notes);
            dialog.btnOK->click();
        });
    };

    confirmWith(QStringLiteral("ZW-G655"), QStringLiteral("new"));
    window.btnAddPrinter->click();
    EXPECT_EQ(dialog.Mode, QStringLiteral("Add"));
    ASSERT_EQ(rowCount(window), 4);
    // A new row goes to the end and becomes the selected one: index 3 after the three rows of the
    // file.
    EXPECT_EQ(selectedRow(window), 3);
    EXPECT_EQ(window.lvPrinterList->topLevelItem(3)->text(3), QStringLiteral("new"));
    EXPECT_EQ(ReadFilesIni("CurrentPrinter.ini", "CurrentIndex", "Index"), QStringLiteral("3"));

    window.lvPrinterList->setCurrentItem(window.lvPrinterList->topLevelItem(1));
    // Modify works on the selected row, so the selection is moved away from the row just added.
    // RowIndex below proves that the dialog was given this row.
    window.lvPrinterListClick();
    confirmWith(QStringLiteral("ZW-G655"), QStringLiteral("edited"));
    window.btnModifyPrinter->click();
    EXPECT_EQ(dialog.Mode, QStringLiteral("Modify"));
    EXPECT_EQ(dialog.RowIndex, 1);
    // The count must stay at 4: the edited entry replaces its row and is not added as another.
    ASSERT_EQ(rowCount(window), 4);
    EXPECT_EQ(selectedRow(window), 1);
    EXPECT_EQ(window.lvPrinterList->topLevelItem(1)->text(3), QStringLiteral("edited"));

    // Closed without saving: nothing changes.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.btnClose->click(); });
    // The same dialog object is used again, now holding the values of the last edit. Closing it
    // must not let them into the list.
    window.btnAddPrinter->click();
    EXPECT_EQ(rowCount(window), 4);
}
