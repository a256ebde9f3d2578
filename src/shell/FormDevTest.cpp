/*
 * A small developer window whose menu reads and writes a printer's Wi-Fi settings, either through
 * a device key or through named text commands. The text commands follow one pattern: open a port,
 * send the order, wait, then read an answer of OK or NG. Values to write come from an ini file and
 * are sent only when complete and confirmed. A single global instance is made on demand, and
 * FreeFrmTestMain is registered to delete it at a state reset.
 */
#include "FormDevTest.h"

#include "CmdText.h"
#include "DeveloperMode.h"
#include "DialogControls.h"
#include "FormHelpers.h"
#include "Global.h"
#include "GlobalVar.h"
#include "PortResult.h"
#include "PortSession.h"
#include "ProgramState.h"
#include "SettingsFiles.h"
#include "Waits.h"
#include "ZorvVar.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Null while no window exists. The window has no parent, so this pointer is what owns it, and
// FreeFrmTestMain must be the one to delete it.
TfrmTestMain* gFrmTestMain = nullptr;

namespace {

constexpr int kPageLeft = 4;

// One answer of the printer, read without sending anything.
QString ReadAnswer() {
    QString answer;
    CmdGetVal(std::string(), answer);
    // The callers compare with "OK" and "NG" exactly, so blanks and line ends around the answer
    // have to go.
    return answer.trimmed();
}

QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

// One empty field makes the whole set unusable, which keeps the write from leaving the printer
// with a mix of old and new settings.
bool DevTestWifi::complete() const {
    return !mode.isEmpty() && !name.isEmpty() && !password.isEmpty() && !ip.isEmpty() && !mac.isEmpty();
}

DevTestWifi ReadDevTestWifi() {
    const auto read = [](const char* key) {
        return ReadFilesIni(QStringLiteral("DevTestWifi.ini"), QStringLiteral("TestWifi"),
                            QString::fromLatin1(key));
    };
    // The order must match the fields of DevTestWifi, because the values are assigned by position.
    return {read("Mode"), read("Name"), read("Password"), read("Ip"), read("Mac")};
}

TfrmTestMain::TfrmTestMain() : QWidget(nullptr, Qt::Window) {
    setObjectName("TfrmTestMain");
    setWindowTitle("Test");
    // A helper beside the main window: closing the main window ends the
    // program even while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window is still hidden, so Qt holds the resize event back until the show. By then
    // pagecA, which resizeEvent uses, has been made.
    resize(160, 486);

    btnSetFmW = MakeButton("btnSetFmW", "set width", this);
    btnMore = MakeButton("btnMore", "+", this);
    pagecA = new QTabWidget(this);
    pagecA->setObjectName("pagecA");
    // Made without a parent; addTab below hands the page over to the tab widget, which then
    // deletes it.
    tabsA = new QWidget;
    tabsA->setObjectName("tabsA");
    mmoA = new QPlainTextEdit(tabsA);
    mmoA->setObjectName("mmoA");
    (new QVBoxLayout(tabsA))->addWidget(mmoA);
    tabsB = new QWidget;
    tabsB->setObjectName("tabsB");
    pnlBtns = new QWidget(tabsB);
    pnlBtns->setObjectName("pnlBtns");
    auto* buttons = new QVBoxLayout(pnlBtns);
    buttons->addWidget(MakeButton("Button1", "Button1", pnlBtns));
    buttons->addWidget(MakeButton("sbtnA", "sbtnA", pnlBtns));
    buttons->addWidget(MakeButton("BitBtn1", "BitBtn1", pnlBtns));
    (new QVBoxLayout(tabsB))->addWidget(pnlBtns);
    pagecA->addTab(tabsA, "Test");
    pagecA->addTab(tabsB, "tabsB");
    pagecA->setCurrentWidget(tabsB);
    pagecA->move(kPageLeft, 40);

    auto* top = new QHBoxLayout;
    top->addWidget(btnSetFmW);
    top->addWidget(btnMore);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPageLeft, kPageLeft, kPageLeft, kPageLeft);
    layout->addLayout(top);
    layout->addWidget(pagecA);

    PMenuMore = new QMenu(this);
    PMenuMore->setObjectName("PMenuMore");
    // Each row ties an object name and a caption to its handler, so a new command needs just one
    // more row and its method. The captions are UTF-8 and must be decoded as such.
    const struct {
        const char* name;
        const char* caption;
        void (TfrmTestMain::*slot)();
    } items[] = {
        {"mitemPara_Wifi_Name_Get01", "蓝牙 - 蓝牙名称 - 获取方式01(KEY值 比如 120 表示 WIFI模式)",
         &TfrmTestMain::mitemPara_Wifi_Name_Get01Click},
        {"mitemPara_Wifi_Name_Get02", "蓝牙 - 蓝牙名称 - 获取方式02(KEY值 比如 wifi_mode 表示 WIFI模式 )",
         &TfrmTestMain::mitemPara_Wifi_Name_Get02Click},
        {"mitemPara_Wifi_Name_Set02", "蓝牙 - 蓝牙名称 - 设置方式02(KEY值 比如 wifi_mode 表示 WIFI模式 )",
         &TfrmTestMain::mitemPara_Wifi_Name_Set02Click},
    };
    for (const auto& item : items) {
        QAction* action = PMenuMore->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        connect(action, &QAction::triggered, this, item.slot);
    }

    connect(btnSetFmW, &QPushButton::clicked, this, &TfrmTestMain::btnSetFmWClick);
    connect(btnMore, &QPushButton::clicked, this, &TfrmTestMain::btnMoreClick);
    // Comes last because it writes into mmoA, which has to exist by then.
    FormCreate();
}

// Outside debug mode the text page stays empty.
void TfrmTestMain::FormCreate() {
    if (!IsDebugMode())
        return;
    AddLine("IsFactory:" + BoolToText(gFactoryMode));
    AddLine("Area:" + QString::number(gParamArea));
}

void TfrmTestMain::AddLine(const QString& text) {
    mmoA->appendPlainText(text);
}

void TfrmTestMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Leaves the same margin on the right as on the left: with the page at x = 4, a window 160
    // wide gives 152. qMax keeps a very narrow window from asking for a negative width.
    pagecA->setFixedWidth(qMax(0, width() - 2 * pagecA->x()));
}

void TfrmTestMain::btnSetFmWClick() {
    resize(600, height());
}

void TfrmTestMain::btnMoreClick() {
    // popup returns at once, and the chosen action arrives later through its triggered signal.
    PMenuMore->popup(QCursor::pos() + QPoint(0, 10));
}

void TfrmTestMain::mitemPara_Wifi_Name_Get01Click() {
    RunGuarded(
        [] {
            // With no printer set up there is nothing to ask, and the command ends without a
            // message.
            if (!gZorvVar || !gZorvVar->Device)
                return;
            TDevNewPrt& device = *gZorvVar->Device;
            PortSession port(device);
            if (!port.open())
                return;
            std::uint8_t mode = 0;
            const int area = gZorvVar->ParameterArea;
            // Reads through the device object and its key, not through a named command as the
            // other two handlers do; -1 means the read failed.
            if (device.GetKeyByte(static_cast<std::uint8_t>(area), device.Prt->Key120, mode, 50) == -1)
                ShowErrorBox(gErr_ReadData);
        },
        "ERRNO:20191209_100901");
}

void TfrmTestMain::mitemPara_Wifi_Name_Get02Click() {
    RunGuarded(
        [] {
            PortSession port(PortSession::kOnceOpened);
            if (!port.open())
                return;
            // The quotation marks belong to the command text. The printer is told to fetch its
            // settings first and gets a second to do so; the single values are asked for only
            // after that.
            CmdDo2("\"wifi_read_params\"", 0, 0);
            WaitWithMessages(1000);
            // Only a clear "NG" ends the reading; an empty or different answer goes on to the
            // values.
            if (ReadAnswer() == "NG") {
                ShowErrorBox(gErr_ReadData);
            } else {
                const struct {
                    const char* name;
                    const char* label;
                } values[] = {{"wifi_mode", "工作模式:["},     {"wifi_name", "wifi名称:["},
                              {"wifi_password", "wifi密码:["}, {"wifi_ip", "ip地址:["},
                              {"wifi_mac", "wifi mac地址:["},  {"wifi_dhcp", "DHCP:["}};
                for (const auto& value : values) {
                    QString answer;
                    CmdGetVal(std::string("\"") + value.name + "\"", answer);
                    // The password must not reach the log, so each of its characters becomes a
                    // star: "abc123" is written as "******".
                    if (QLatin1String(value.name) == QLatin1String("wifi_password"))
                        answer = QString(answer.size(), '*');
                    if (gGlobalVar)
                        gGlobalVar->WriteLog(QString::fromUtf8(value.label) + answer + "]");
                }
            }
        },
        "ERRNO:20191209_154301");
}

void TfrmTestMain::mitemPara_Wifi_Name_Set02Click() {
    RunGuarded(
        [] {
            // Everything that can stop the write without touching the printer comes first: the
            // completeness of the ini values, then the user's consent. The port is opened only
            // after both.
            const DevTestWifi wifi = ReadDevTestWifi();
            if (!wifi.complete()) {
                ShowWarningBox(LangText("FormTestMain_TestWifiMissing"));
                return;
            }
            // Writing changes the printer's network: ask first.
            if (!AskOkCancel(LangText("FormTestMain_AskWriteTestWifi") + " " + wifi.name))
                return;
            PortSession port(PortSession::kOnceOpened);
            if (!port.open())
                return;
            // The names carry their quotation marks here already, while the reading handler adds
            // them around each name.
            const std::pair<const char*, QString> values[] = {{"\"wifi_mode\"", wifi.mode},
                                                              {"\"wifi_name\"", wifi.name},
                                                              {"\"wifi_password\"", wifi.password},
                                                              {"\"wifi_ip\"", wifi.ip},
                                                              {"\"wifi_mac\"", wifi.mac}};
            for (const auto& [name, value] : values) {
                // A value that would end the command is refused unsent; the
                // printer never gets the order to apply what went before it.
                if (CmdSetValLower(name, value.toStdString()) == platform::kPortBadArgument) {
                    ShowErrorBox(LangText("_Err_CommandValue"));
                    return;
                }
            }
            // The values sent so far take effect through this order, so it must follow the last of
            // them.
            CmdDo2("\"wifi_update_params\"", 0, 0);
            bool done = false;
            // Up to six tries with a second's wait before each. The first "OK" or "NG" ends the
            // loop; any other answer, an empty one included, leads to the next try. An "OK" at the
            // third try thus comes after about three seconds.
            for (int read = 0; read < 6 && !done; ++read) {
                WaitWithMessages(1000);
                const QString answer = ReadAnswer();
                if (answer == "OK") {
                    // The setting lists models, each followed by a comma. Searching with the comma
                    // keeps a model "X1" from matching "X10,", and it means that the last model in
                    // the list needs its comma too.
                    const bool restartsItself =
                        ReadFilesIni(gPrinterTypeListFile, "ParameterSet", "WifiConfig_AutoRestar")
                            .contains(gPrinterModel + ",");
                    const QString next =
                        LangText(restartsItself ? "_Msg_WaittingRestar" : "_Msg_RestarPrinter");
                    ShowInfoBox(LangText("_ParaSet_OK") + "\r\n" + next);
                    done = true;
                } else if (answer == "NG") {
                    ShowErrorBox(gErr_ReadData);
                    // Counts as done although it failed, so that the message after the loop does
                    // not report the same failure again.
                    done = true;
                }
            }
            // Reached with done still false only when all six tries brought neither "OK" nor "NG".
            if (!done)
                ShowErrorBox(gErr_ReadData);
            port.close();
            if (gZorvVar && gZorvVar->Device)
                gZorvVar->Device->ClosePort();
        },
        "ERRNO:20191209_154301");
}

// Does nothing when the window exists, so repeated calls keep the same one with its text.
void CreateFrmTestMain() {
    if (!gFrmTestMain)
        gFrmTestMain = new TfrmTestMain;
}

void ShowFrmTestMain() {
    CreateFrmTestMain();
    gFrmTestMain->show();
}

void FreeFrmTestMain() {
    if (TfrmTestMain* former = gFrmTestMain) {
        // The global is cleared before the delete, so that code running during the destruction
        // finds no window rather than a half-destroyed one. Without a window the call does
        // nothing.
        gFrmTestMain = nullptr;
        delete former;
    }
}

void ShowDevModeInfo() {
    if (!IsDebugMode())
        return;
    ShowInfoBox(QString::fromUtf8("Test:\r\nIntKey:ZW-G655PRO\r\nZW-G655PRO支持两种指令集:ZPL 和 CPCL."));
}

namespace {
// The constant exists for its initializer, which registers the clean-up while the program's static
// objects are set up, before the window can be made.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Shell, &FreeFrmTestMain);
} // namespace
