// The printer entry dialog on its own: add and modify through the controls,
// its refusals, the connection test against the printer emulator, the port
// enumeration and the list saver.
#include "FormPrinterManage.h"
#include "PrinterEmulator.h"
#include "PrinterLib.h"
#include "PrinterLibEsc.h"
#include "PrinterListFile.h"
#include "PrinterListFixture.h"
#include "SettingsFiles.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// Reads an expected text from the language file in use, so the cases follow a change of wording
// there without being edited.
QString Lang(const char* key) {
    return LangReadIniText(gLangFile, gLangId, key);
}

// Fixture for the entry dialog: it points the search for system ports at a temporary folder, so a
// test sees just the serial and parallel ports it adds itself, whatever the machine has.
class PrinterEntryDialog : public PrinterListFixture {
protected:
    void SetUp() override {
        PrinterListFixture::SetUp();
        // A temporary folder that could not be made has an empty path, and an empty root is what
        // TearDown passes to end the redirection. Stopping here keeps the tests away from that.
        ASSERT_TRUE(sysClass.isValid());
        SetSystemPortClassRoot(sysClass.path());
        gPrinterProtocol = 0;
    }
    void TearDown() override {
        // The temporary folder is removed together with the fixture object, so the global root
        // must not go on pointing at it.
        SetSystemPortClassRoot(QString());
        PrinterListFixture::TearDown();
    }

    // A fresh dialog, shown (not modally) as the main window would show it.
    std::unique_ptr<T_frmPrinterManage> Show(const QString& mode) {
        auto dialog = std::make_unique<T_frmPrinterManage>();
        // Mode must be set before show, because showing is what prepares the dialog for adding or
        // modifying. show returns at once, which lets the test work the controls itself.
        dialog->Mode = mode;
        dialog->show();
        return dialog;
    }
    std::unique_ptr<T_frmPrinterManage> ShowModify(int row, const QString& name, const QString& kind,
                                                   const QString& setting, const QString& notes = {}) {
        // Hands over what the main window would: the row and the fields of the entry. They are set
        // before show, when the controls are filled from them. The one name serves as both model
        // and display name.
        auto dialog = std::make_unique<T_frmPrinterManage>();
        dialog->Mode = "Modify";
        dialog->RowIndex = row;
        dialog->ModelName = name;
        dialog->DisplayName = name;
        dialog->PortKind = kind;
        dialog->PortSetting = setting;
        dialog->Notes = notes;
        dialog->show();
        return dialog;
    }
    // A stand-in of /sys/class with these device folders ("tty/ttyS0" ...),
    // serial chips given by their type file.
    void AddSysDevice(const QString& path, const QByteArray& type = {}) {
        // mkpath makes the missing parent folders too, so the first device of a kind needs no
        // preparation. Without a type the folder stays empty, as for the USB adapters and the
        // parallel ports.
        QDir(sysClass.path()).mkpath(path);
        if (!type.isEmpty()) {
            QFile file(sysClass.path() + "/" + path + "/type");
            // A failing ASSERT leaves just this helper; the test that called it goes on and is
            // marked as failed.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(type);
        }
    }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    static void ChooseKind(T_frmPrinterManage& dialog, const QString& kind) {
        // findText gives -1 for a kind that is not in the list, which would empty the choice
        // instead of keeping the old one.
        dialog.cmbPortType->setCurrentIndex(dialog.cmbPortType->findText(kind));
    }
    static void ChooseModel(T_frmPrinterManage& dialog, const QString& text) {
        // Enters the name as typed text instead of picking an item, so a case can also use names
        // the list does not offer or spell them in another case.
        dialog.cmbPrinterName->setEditText(text);
    }

    QTemporaryDir sysClass;
};

TEST_F(PrinterEntryDialog, AddsANetworkPrinterAfterTestingItsConnection) {
    PrinterEmulator emulator;
    const int port = emulator.startTcp();
    ASSERT_GT(port, 0);
    // The line has no line end on purpose: the new entry must still start on its own line, as the
    // list read back at the end shows. Otherwise it would run into the Q68R entry.
    writeList("Q68R|USB|USB|");
    // The selected printer's object, which the connection test must leave alone.
    ASSERT_EQ(PrtPrinterCreator("M1"), 0);
    const platform::PrinterHandle selected = EscUnit().handle();

    auto dialog = Show("Add");
    EXPECT_EQ(dialog->cmbPortType->currentText(), "USB");
    EXPECT_TRUE(dialog->cmbPrinterName->currentText().isEmpty());
    EXPECT_TRUE(dialog->pnlUSB->isVisible());
    // The model is chosen before the kind here, while the address button test does it the other
    // way round, so the button has to follow both changes.
    ChooseModel(*dialog, "ZW-G655PRO");
    ChooseKind(*dialog, "NET");
    EXPECT_TRUE(dialog->pnlTCPIP->isVisible());
    EXPECT_FALSE(dialog->pnlUSB->isVisible());
    EXPECT_EQ(dialog->txtIPAddress->text(), dialog->DefaultIp);
    EXPECT_EQ(dialog->Edit1->text(), "9100");
    EXPECT_TRUE(dialog->btnIP->isVisible()); // a model that can search the network
    dialog->txtIPAddress->setText("127.0.0.1");
    dialog->Edit1->setText(QString::number(port));
    // keyClicks sends single keys, so the field's input rule applies and drops the bar, which
    // separates the fields of a list line. "front|desk" becomes "frontdesk" in the saved entry.
    QTest::keyClicks(dialog->edtNotes, "front|desk"); // the "|" is not taken

    Click(dialog->btnConnectTest);
    EXPECT_EQ(boxes.last().title, "Message");
    EXPECT_EQ(boxes.last().text, "Connected");
    EXPECT_EQ(gLastSdkResult, 0);
    // The emulator may notice the connection a little later than the dialog reports success, so
    // the test waits for it before looking at what was received.
    EXPECT_TRUE(emulator.waitForConnections(1));
    // The connection test opens the port and sends nothing, so trying a connection makes no
    // printer print.
    EXPECT_EQ(emulator.receivedCount(), 0u);
    // The same handle as before shows that the test worked on a printer object of its own and did
    // not replace the selected one.
    EXPECT_EQ(EscUnit().handle(), selected);

    Click(dialog->btnOK);
    EXPECT_TRUE(dialog->Saved);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(readList(),
              "Q68R|USB|USB|\r\nZW-G655PRO|NET|NET,127.0.0.1," + QByteArray::number(port) + "|frontdesk\r\n");
    PrtPrinterDestroy();
}

TEST_F(PrinterEntryDialog, ConnectionTestFailures) {
    struct Case {
        const char* name;
        std::function<void(T_frmPrinterManage&)> prepare;
        QString text;
    };
    // The port named is the one being tested, not the selected printer's.
    const QString code = "\n" + Lang("PortFailure_Code");
    const Case cases[] = {
        // No kind chosen: the library is handed "Invalid" and refuses it.
        {"no kind", [](T_frmPrinterManage& d) { d.cmbPortType->setCurrentIndex(-1); },
         "Cannot open port\n" + Lang("PortReason_BadSetting").replace("{0}", "Invalid") +
             QString(code).replace("{0}", "-1")},
        {"nobody listening",
         [](T_frmPrinterManage& d) {
             ChooseKind(d, "NET");
             d.txtIPAddress->setText("127.0.0.1");
             d.Edit1->setText("1");
         },
         "Cannot open port\n" + Lang("PortReason_Refused").replace("{0}", "127.0.0.1:1") +
             QString(code).replace("{0}", "-4")},
    };
    for (const Case& c : cases) {
        auto dialog = Show("Add");
        ChooseModel(*dialog, "Q68R");
        c.prepare(*dialog);
        Click(dialog->btnConnectTest);
        EXPECT_EQ(boxes.last().title, "Error") << c.name;
        EXPECT_EQ(boxes.last().text, c.text) << c.name;
        // The dialog stays open after a failed test, so the settings can be corrected and tried
        // again.
        EXPECT_TRUE(dialog->isVisible()) << c.name;
    }
}

TEST_F(PrinterEntryDialog, OkRefusesWhatWouldBreakTheList) {
    struct Case {
        const char* name;
        std::function<void(T_frmPrinterManage&)> prepare;
        QString text;
    };
    // Makes a prepare step that fills in a network printer with this address and port. The
    // returned lambda keeps copies of the pointers and runs later; that holds because the
    // arguments are string literals, which live as long as the program.
    const auto net = [](const char* address, const char* port) {
        return [=](T_frmPrinterManage& d) {
            ChooseModel(d, "Q68R");
            ChooseKind(d, "NET");
            d.txtIPAddress->setText(address);
            d.Edit1->setText(port);
        };
    };
    // Each case spoils one thing. Q68 is just the beginning of the offered Q68R, so part of a name
    // is not enough. Ports run from 1 to 65535, and 0 and 65536 are the nearest values outside.
    // "192.168.1" has three parts where an address needs four.
    const Case cases[] = {
        {"empty name", [](T_frmPrinterManage&) {}, Lang("lblPrinterTip")},
        {"name not offered", [](T_frmPrinterManage& d) { ChooseModel(d, "Q68"); }, Lang("lblPrinterTip")},
        {"two dots", net("192.168.1", "9100"), Lang("FormWifiSetting_InvalidIP")},
        {"not an address", net("printer.local", "9100"), Lang("FormWifiSetting_InvalidIP")},
        {"port 0", net("10.0.0.5", "0"), Lang("FormPrinterManage_InvalidPort")},
        {"port too large", net("10.0.0.5", "65536"), Lang("FormPrinterManage_InvalidPort")},
        {"no port", net("10.0.0.5", ""), Lang("FormPrinterManage_InvalidPort")},
        {"bar in notes set by code",
         [](T_frmPrinterManage& d) {
             ChooseModel(d, "Q68R");
             // setText goes past the rule that drops the bar while typing, so OK has to look at
             // the notes again. A bar let through would add a field to the list line.
             d.edtNotes->setText("a|b");
         },
         Lang("FormPrinterManage_InvalidNotes")},
    };
    writeList("Q68R|USB|USB|\r\n");
    for (const Case& c : cases) {
        auto dialog = Show("Add");
        c.prepare(*dialog);
        Click(dialog->btnOK);
        // A key absent from the language file could make the expected text empty, and the
        // comparison below might then pass without a message having been shown.
        EXPECT_FALSE(c.text.isEmpty()) << c.name;
        EXPECT_EQ(boxes.last().text, c.text) << c.name;
        EXPECT_FALSE(dialog->Saved) << c.name;
        EXPECT_TRUE(dialog->isVisible()) << c.name;
        EXPECT_EQ(readList(), "Q68R|USB|USB|\r\n") << c.name;
    }
}

TEST_F(PrinterEntryDialog, OkWithoutAListFileWritesNothing) {
    // No list is written first, so the file is absent. The model is one that is offered, which
    // leaves the absent file as the reason for the refusal; OK must not create it.
    auto dialog = Show("Add");
    ChooseModel(*dialog, "q68r"); // offered, in another case
    Click(dialog->btnOK);
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_EQ(boxes.last().text, "PrinterList.txt: The file does not exist.");
    EXPECT_FALSE(dialog->Saved);
    EXPECT_FALSE(QFile::exists(listPath()));
}

TEST_F(PrinterEntryDialog, OkWritesTheModelAsListed) {
    // Model lists compare names exactly, so the listed spelling is kept.
    writeList("Q68R|USB|USB|\r\n");
    auto dialog = Show("Add");
    ChooseModel(*dialog, "kobre");
    Click(dialog->btnOK);
    EXPECT_TRUE(dialog->Saved);
    EXPECT_EQ(readList(), "Q68R|USB|USB|\r\nKOBRE|USB|USB|\r\n");
}

TEST_F(PrinterEntryDialog, ModifyShowsTheEntry) {
    // The port numbers are one higher than the device numbers: ttyS0 and ttyS2 are offered as COM1
    // and COM3, lp0 as LPT1. The COM and LPT entries below need these ports in their lists.
    AddSysDevice("tty/ttyS0", "4");
    AddSysDevice("tty/ttyS2", "4");
    AddSysDevice("printer/lp0");
    struct Case {
        const char* kind;
        const char* setting;
        std::function<void(T_frmPrinterManage&)> check;
    };
    // A COM setting holds port, rate, parity, data bits, stop bits and flow control in this order.
    // "COM3,Baud_9600,o,7,2,p" shows 9600 without its prefix, o as Odd and p as RTS/CTS. A kind in
    // small letters is matched to NET, and a NET setting without a port shows 9100.
    const Case cases[] = {
        {"NET", "NET,10.0.0.7", // written by the address button: no port
         [](T_frmPrinterManage& d) {
             EXPECT_TRUE(d.pnlTCPIP->isVisible());
             EXPECT_EQ(d.txtIPAddress->text(), "10.0.0.7");
             EXPECT_EQ(d.Edit1->text(), "9100");
         }},
        {"net", "NET,10.0.0.8,9101",
         [](T_frmPrinterManage& d) {
             EXPECT_EQ(d.cmbPortType->currentText(), "NET");
             EXPECT_EQ(d.Edit1->text(), "9101");
         }},
        {"COM", "COM3,Baud_9600,o,7,2,p",
         [](T_frmPrinterManage& d) {
             EXPECT_TRUE(d.pnlSerial->isVisible());
             EXPECT_FALSE(d.pnlUSB->isVisible());
             EXPECT_EQ(d.cmbSerialList->currentText(), "COM3:");
             EXPECT_EQ(d.cmbBaudrate->currentText(), "9600");
             EXPECT_EQ(d.cmbParity->currentText(), "Odd");
             EXPECT_EQ(d.cmbDataBits->currentText(), "7");
             EXPECT_EQ(d.cmbStopBits->currentText(), "2");
             EXPECT_EQ(d.cmbFlowControl->currentText(), "RTS/CTS");
         }},
        {"LPT", "LPT1",
         [](T_frmPrinterManage& d) {
             EXPECT_TRUE(d.pnlParallel->isVisible());
             EXPECT_EQ(d.cmbParallel->currentText(), "LPT1:");
         }},
        {"USB", "USB", [](T_frmPrinterManage& d) { EXPECT_TRUE(d.pnlUSB->isVisible()); }},
    };
    for (const Case& c : cases) {
        // The check functions do not say which entry they look at, so the trace adds the setting
        // to a failure message.
        SCOPED_TRACE(c.setting);
        auto dialog = ShowModify(0, "KOBRE", c.kind, c.setting, "shelf");
        EXPECT_EQ(dialog->cmbPrinterName->currentText(), "KOBRE");
        EXPECT_EQ(dialog->edtNotes->text(), "shelf");
        c.check(*dialog);
    }
}

TEST_F(PrinterEntryDialog, ModifyWritesTheSameEntryBack) {
    AddSysDevice("tty/ttyS0", "4");
    AddSysDevice("tty/ttyS1", "0"); // reserved, no chip: not offered
    // Nothing is changed in the dialog, so each line must come back byte for byte. This covers the
    // way from the letters of the setting into the boxes and back, for example e and x in the
    // first entry.
    const char* const entries[] = {
        "KOBRE|COM|COM1,9600,e,8,1,x|a",
        "KOBRE|COM|COM9,4800,n,8,2,n|unplugged adapter", // a port this machine lacks is kept
        "KOBRE|NET|NET,10.0.0.8,9101|",
        "KOBRE|USB|USB|",
    };
    for (const char* line : entries) {
        // The list begins with an empty line that does not count as a row: KOBRE is row 1, after
        // Q68R at row 0. Saving drops the empty line, as the expected list shows.
        writeList(QByteArray("\r\nQ68R|USB|USB|\r\n") + line + "\r\n");
        PrinterListEntry entry;
        // The fields come from the parser of the list file, not from the test, so reading and
        // writing are checked against each other.
        ASSERT_TRUE(ParsePrinterListLine(line, entry));
        auto dialog = ShowModify(1, entry.Name, entry.PortKind, entry.PortSetting, entry.Notes);
        Click(dialog->btnOK);
        EXPECT_TRUE(dialog->Saved) << line;
        EXPECT_EQ(readList(), QByteArray("Q68R|USB|USB|\r\n") + line + "\r\n");
    }
}

TEST_F(PrinterEntryDialog, ModifyOfAModelNotOfferedOrARowGone) {
    writeList("Q68R|USB|USB|\r\n");
    // A model that is not offered leaves the box empty instead of showing some other model, and OK
    // then refuses until one is chosen. The entry in the file stays as it was.
    auto unknown = ShowModify(0, "OLD-MODEL", "USB", "USB");
    EXPECT_EQ(unknown->cmbPrinterName->currentIndex(), -1);
    EXPECT_TRUE(unknown->cmbPrinterName->currentText().isEmpty());
    Click(unknown->btnOK);
    EXPECT_EQ(boxes.last().text, Lang("lblPrinterTip"));
    EXPECT_FALSE(unknown->Saved);

    // The main window's entry was deleted from the file meanwhile: the user
    // is told, nothing is written, and the main window is to show the list again.
    auto gone = ShowModify(3, "KOBRE", "USB", "USB");
    // The list has one entry, so row 3 is past its end. Unlike the other refusals this one closes
    // the dialog, with Saved false and EntryGone true to tell the caller why.
    Click(gone->btnOK);
    EXPECT_EQ(boxes.last().title, "Error");
    EXPECT_EQ(boxes.last().text, PrinterEntryGoneText({"KOBRE", "USB", "USB", ""}));
    EXPECT_FALSE(gone->Saved);
    EXPECT_TRUE(gone->EntryGone);
    EXPECT_FALSE(gone->isVisible());
    EXPECT_EQ(readList(), "Q68R|USB|USB|\r\n");
}

TEST_F(PrinterEntryDialog, AddStartsFreshAfterAModify) {
    auto dialog = ShowModify(0, "KOBRE", "NET", "NET,10.0.0.7,9100");
    // The same object is used again, so its boxes still hold the old entry. Showing it in Add mode
    // has to reset them, or the NET settings of KOBRE would turn up in a new entry.
    dialog->hide();
    dialog->Mode = "Add";
    dialog->show();
    EXPECT_EQ(dialog->cmbPortType->currentText(), "USB");
    EXPECT_TRUE(dialog->pnlUSB->isVisible());
    EXPECT_TRUE(dialog->cmbPrinterName->currentText().isEmpty());
    EXPECT_FALSE(dialog->Saved);
}

TEST_F(PrinterEntryDialog, ChoosingSerialSelectsTheFirstPortAtTheHighestRate) {
    // With no serial device in the folder there is nothing to select: the port index stays at -1
    // and the rate at 4800.
    auto none = Show("Add");
    ChooseKind(*none, "COM");
    EXPECT_EQ(none->cmbSerialList->currentIndex(), -1);
    EXPECT_EQ(none->cmbBaudrate->currentText(), "4800");

    // Added before a second dialog is made, so its port list holds the device. ttyS4 is offered as
    // COM5, and with a port to select the rate goes up to 115200.
    AddSysDevice("tty/ttyS4", "4");
    auto dialog = Show("Add");
    ChooseKind(*dialog, "COM");
    EXPECT_EQ(dialog->cmbSerialList->currentText(), "COM5:");
    EXPECT_EQ(dialog->cmbBaudrate->currentText(), "115200");
}

TEST_F(PrinterEntryDialog, TheAddressButtonFollowsModelAndKind) {
    struct Case {
        const char* model;
        const char* kind;
        bool shown;
    };
    // The button needs both a model that can search the network and the kind NET. KOBRE appears
    // with either kind to show that the model alone is not enough.
    const Case cases[] = {{"ZW-G655PRO", "NET", true},
                          {"KOBRE", "NET", true},
                          {"Q68R", "NET", false},
                          {"KOBRE", "USB", false},
                          {"", "NET", false}};
    for (const Case& c : cases) {
        auto dialog = Show("Add");
        ChooseKind(*dialog, c.kind);
        ChooseModel(*dialog, c.model);
        EXPECT_EQ(dialog->btnIP->isVisible(), c.shown) << c.model << " " << c.kind;
    }
}

// Enter in a field ends the typing; it presses no button (the address
// button would open the printer finder over the entry).
TEST_F(PrinterEntryDialog, EnterInAFieldPressesNoButton) {
    auto dialog = Show("Add");
    ChooseKind(*dialog, "NET");
    ChooseModel(*dialog, "KOBRE");
    // A hidden button is not pressed by Enter, so the test would prove nothing if the address
    // button were not shown.
    ASSERT_TRUE(dialog->btnIP->isVisible());
    int clicks = 0;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // Nothing behind the buttons runs: a finder opened here would wait for the user.
        button->disconnect();
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    }
    // In a QDialog, Return in a line edit normally clicks the default button, and push buttons
    // there are auto-default unless this is turned off. Each field is tried, since any of them
    // could pass the key on.
    for (QLineEdit* edit : {dialog->txtIPAddress, dialog->Edit1, dialog->edtNotes}) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(clicks, 0) << edit->objectName().toStdString();
    }
}

TEST_F(PrinterEntryDialog, OpeningTheModelBoxListsTheNamesHoldingWhatWasTyped) {
    auto dialog = Show("Add");
    // The typed text may stand anywhere in a name and in either case: "o" finds KOBRE and
    // ZW-G655PRO.
    dialog->cmbPrinterName->setEditText("o");
    dialog->cmbPrinterName->showPopup();
    QStringList items;
    for (int i = 0; i < dialog->cmbPrinterName->count(); ++i)
        items.append(dialog->cmbPrinterName->itemText(i));
    dialog->cmbPrinterName->hidePopup();
    EXPECT_EQ(items, QStringList({"KOBRE", "ZW-G655PRO"}));
    // Opening the popup changes the items of an editable box, which can replace its text, so the
    // typed "o" is checked to be still there.
    EXPECT_EQ(dialog->cmbPrinterName->currentText(), "o");
}

TEST_F(PrinterEntryDialog, SystemPortsOfThisMachine) {
    // Of the ttyS devices just those with a type other than 0 count: ttyS0 becomes COM1 and ttyS10
    // COM11, while ttyS1 and ttyS3 are left out. tty5 is ignored, and USB and ACM adapters keep
    // their device path. lp2 is added before lp0, yet LPT1 must come first.
    AddSysDevice("tty/ttyS0", "4");
    AddSysDevice("tty/ttyS1", "0");
    AddSysDevice("tty/ttyS10", "4");
    AddSysDevice("tty/ttyS3"); // no type file: not a serial chip
    AddSysDevice("tty/tty5");
    AddSysDevice("tty/ttyUSB0");
    AddSysDevice("tty/ttyACM1");
    AddSysDevice("printer/lp2");
    AddSysDevice("printer/lp0");
    EXPECT_EQ(EnumSystemPorts("COM"), QStringList({"COM1:", "COM11:", "/dev/ttyUSB0", "/dev/ttyACM1"}));
    EXPECT_EQ(EnumSystemPorts("LPT"), QStringList({"LPT1:", "LPT3:"}));
    EXPECT_TRUE(EnumSystemPorts("TCPIP").isEmpty());
    // A root that does not exist gives an empty list, the same as a machine without ports.
    SetSystemPortClassRoot(sysClass.path() + "/missing");
    EXPECT_TRUE(EnumSystemPorts("COM").isEmpty());
}

} // namespace
