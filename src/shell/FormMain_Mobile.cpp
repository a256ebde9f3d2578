// The main window's controls, its create, first-show and destroy steps, and
// the buttons whose handlers arrive with the printer actions and dialogs.
#include "FormMain_Mobile.h"

#include "BuiltInLanguage.h"
#include "CommandsDll.h"
#include "ConstLang.h"
#include "DebugLog.h"
#include "DeveloperMode.h"
#include "FormDevTest.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "GlobalVar.h"
#include "LangDll.h"
#include "PortIoCallbacks.h"
#include "ProgramContext.h"
#include "ProgramMain.h"
#include "SettingsFiles.h"
#include "StartUp.h"
#include "ZorvVar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

struct LanguageSwitch {
    const char* argument;
    const char* langId;
};

// Compared exactly, including case: "-RU" sets "1049", but "-ru" matches nothing and leaves the
// language as it was.
const LanguageSwitch kLanguageSwitches[] = {
    {"-CN", "2052"}, {"-EN", "1033"}, {"-TW", "1028"}, {"-JP", "1041"},
    {"-RU", "1049"}, {"-PT", "1046"}, {"-ES", "1034"},
};

// Without a geometry the button starts with an empty rectangle and cannot be seen until the layout
// step gives it a size.
QPushButton* makeButton(QWidget* parent, const char* name, const QRect& geometry = {}) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    return button;
}

// The settings folder the program could not use, named, with the reason.
QString SettingsFolderProblem(const QString& reason) {
    const QString file = gZorvVar->SysPmIniPath;
    // The path can be empty when no settings file was settled on; the message then names the
    // default folder, so that it still points somewhere.
    const QString folder = file.isEmpty() ? QStringLiteral("~/.local/share/ZorvUtility")
                                          : QDir::toNativeSeparators(QFileInfo(file).absolutePath());
    // The folder goes in before the reason, so a "{0}" that happens to stand in the reason is left
    // as it is.
    return LangText("msgSettingsFolderUnusable")
        .replace(QLatin1String("{0}"), folder)
        .replace(QLatin1String("{1}"), reason);
}

} // namespace

// The order is fixed: ConnectHandlers copies the button pointers that CreateControls sets.
// FormCreate does just the early part of the start; whatever needs the paths and settings waits
// for FormShow.
T_frmMain_Mobile::T_frmMain_Mobile(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("T_frmMain_Mobile"));
    CreateControls();
    ConnectHandlers();
    FormCreate();
}

// The global objects are freed while the child widgets still exist, since QWidget deletes its
// children after this body. A child's destructor therefore must not use those globals.
T_frmMain_Mobile::~T_frmMain_Mobile() {
    FormDestroy();
}

// The places and sizes come from LayOutMainWindow, which measures the texts.
void T_frmMain_Mobile::CreateControls() {
    lblPrinterList = new QLabel(this);
    lblPrinterList->setObjectName(QStringLiteral("lblPrinterList"));

    lvPrinterList = new QTreeWidget(this);
    lvPrinterList->setObjectName(QStringLiteral("lvPrinterList"));
    lvPrinterList->setColumnCount(4);
    lvPrinterList->setRootIsDecorated(false);
    lvPrinterList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPrinterList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvPrinterList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPrinterList->header()->setSectionsMovable(false);
    // A scrolling view gets its mouse events on the viewport but its key events on itself, so
    // eventFilter has to be installed on both.
    lvPrinterList->viewport()->installEventFilter(this);
    lvPrinterList->installEventFilter(this);
    lvPrinterListCustomDrawItem();

    btnAddPrinter = makeButton(this, "btnAddPrinter");
    btnModifyPrinter = makeButton(this, "btnModifyPrinter");
    btnDeletePrinter = makeButton(this, "btnDeletePrinter");
    btnConnectTest = makeButton(this, "btnConnectTest");

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    btnMore = makeButton(this, "btnMore");
    btnMore->setText(QStringLiteral("+"));
    CreateDeveloperMenu();

    gpbFunction = new QGroupBox(this);
    gpbFunction->setObjectName(QStringLiteral("gpbFunction"));

    sBoxA = new QScrollArea(this);
    sBoxA->setObjectName(QStringLiteral("sBoxA"));
    sBoxAContents = new QWidget();
    sBoxAContents->setObjectName(QStringLiteral("sBoxAContents"));
    // The contents widget is made without a parent; setWidget hands it to the scroll area, which
    // then owns and deletes it. addTab does the same for tabsA below.
    sBoxA->setWidget(sBoxAContents);
    sBoxA->setWidgetResizable(true);

    pagecA = new QTabWidget(this);
    pagecA->setObjectName(QStringLiteral("pagecA"));
    pagecA->setGeometry(12, 420, 479, 120);
    tabsA = new QWidget();
    tabsA->setObjectName(QStringLiteral("tabsA"));
    pagecA->addTab(tabsA, QString());

    // Needs sBoxAContents and tabsA, the parents of the buttons it makes.
    CreateFunctionButtons();
    btnDFU = makeButton(this, "btnDFU");
    btnQuit = makeButton(this, "btnQuit");
    // Last, because it measures and places the controls made above.
    LayOutMainWindow();
}

void T_frmMain_Mobile::CreateFunctionButtons() {
    const QRect size(0, 0, FunctionButtonWidth, FunctionButtonHeight);
    // Holds the addresses of the members, so the loop below can store each new button in its own
    // field.
    QPushButton** inScrollBox[] = {
        &btnPrintText,     &btnPrinterInformation, &btnSetCodepage,      &btnPrintConfigInfo,
        &btnDownloadFont,  &btnTempletManage,      &btnParameterSetting, &Button1,
        &btnCommandTest,   &btnDownloadImages,     &btnModuleTesting,    &btnWifi,
        &Button3,          &btnDownloadUserFont,   &btnAdvancedSettings, &btnPrinterStatus,
        &btnReadIp,        &btnWifiFireware,       &btnFactorySetting,   &btnLabelLearn,
        &btnContinueLearn,
    };
    // Runs parallel to the table above: name i belongs to button i. The loop takes its length from
    // the first table alone, so a button must be added to or removed from both, at the same
    // position.
    const char* const scrollNames[] = {
        "btnPrintText",     "btnPrinterInformation", "btnSetCodepage",      "btnPrintConfigInfo",
        "btnDownloadFont",  "btnTempletManage",      "btnParameterSetting", "Button1",
        "btnCommandTest",   "btnDownloadImages",     "btnModuleTesting",    "btnWifi",
        "Button3",          "btnDownloadUserFont",   "btnAdvancedSettings", "btnPrinterStatus",
        "btnReadIp",        "btnWifiFireware",       "btnFactorySetting",   "btnLabelLearn",
        "btnContinueLearn",
    };
    for (std::size_t i = 0; i < std::size(inScrollBox); ++i)
        *inScrollBox[i] = makeButton(sBoxAContents, scrollNames[i], size);
    // Designed on the hidden page; the first show moves the first three into the scroll box.
    btnSetBTFunction2 = makeButton(tabsA, "btnSetBTFunction2", size);
    btnRfidSet = makeButton(tabsA, "btnRfidSet", size);
    btnLabelAutoLearn = makeButton(tabsA, "btnLabelAutoLearn", size);
    btnWifiSecret = makeButton(tabsA, "btnWifiSecret", size);
}

// The window owns the menu and the menu owns its actions; the mitem fields are plain pointers for
// connecting them and must not be deleted.
void T_frmMain_Mobile::CreateDeveloperMenu() {
    PMenuMore = new QMenu(this);
    PMenuMore->setObjectName(QStringLiteral("PMenuMore"));
    struct Item {
        QAction** action;
        const char* name;
        const char* caption;
    };
    const Item items[] = {
        {&mitemFrmTestMain, "mitemFrmTestMain", "TestMain"},
        {&mitemGetPrtBasName, "mitemGetPrtBasName", "GetPrtBasName"},
        {&mitemUltPrtParaDynamicA, "mitemUltPrtParaDynamicA", "UltPrtParaDynamicA"},
        {&mitemTest__Cmds_PrtExecuteCmdByNo, "mitemTest__Cmds_PrtExecuteCmdByNo",
         "Test__Cmds_PrtExecuteCmdByNo"},
        {&mitemTest__Test01, "mitemTest__Test01", "Test01"},
        {&mitemSysPara, "mitemSysPara", "SysPara"},
        {&mitemGetVidpid, "mitemGetVidpid", "GetVidpid"},
    };
    for (const Item& item : items) {
        *item.action = PMenuMore->addAction(QLatin1String(item.caption));
        (*item.action)->setObjectName(QLatin1String(item.name));
    }
}

// The table copies the pointers at the time of the call, so a button made later would stay
// unconnected. The three learn buttons share one slot, which receives no argument saying which of
// them was pressed.
void T_frmMain_Mobile::ConnectHandlers() {
    struct Handler {
        QPushButton* button;
        void (T_frmMain_Mobile::*slot)();
    };
    const Handler handlers[] = {
        {btnAddPrinter, &T_frmMain_Mobile::btnAddPrinterClick},
        {btnModifyPrinter, &T_frmMain_Mobile::btnModifyPrinterClick},
        {btnDeletePrinter, &T_frmMain_Mobile::btnDeletePrinterClick},
        {btnReadIp, &T_frmMain_Mobile::btnReadIpClick},
        {btnQuit, &T_frmMain_Mobile::btnQuitClick},
        {btnConnectTest, &T_frmMain_Mobile::btnConnectTestClick},
        {btnPrintConfigInfo, &T_frmMain_Mobile::btnPrintConfigInfoClick},
        {btnContinueLearn, &T_frmMain_Mobile::btnLearnClick},
        {btnLabelLearn, &T_frmMain_Mobile::btnLearnClick},
        {btnFactorySetting, &T_frmMain_Mobile::btnLearnClick},
        {btnLabelAutoLearn, &T_frmMain_Mobile::btnLabelAutoLearnClick},
        {btnModuleTesting, &T_frmMain_Mobile::btnModuleTestingClick},
        {btnDFU, &T_frmMain_Mobile::btnDFUClick},
        {btnParameterSetting, &T_frmMain_Mobile::btnParameterSettingClick},
        {btnWifi, &T_frmMain_Mobile::btnWifiClick},
        {btnPrintText, &T_frmMain_Mobile::btnPrintTextClick},
        {btnDownloadFont, &T_frmMain_Mobile::btnDownloadFontClick},
        {btnDownloadImages, &T_frmMain_Mobile::btnDownloadImagesClick},
        {btnRfidSet, &T_frmMain_Mobile::btnRfidSetClick},
        {btnPrinterInformation, &T_frmMain_Mobile::btnPrinterInformationClick},
        {btnPrinterStatus, &T_frmMain_Mobile::btnPrinterStatusClick},
        {btnAdvancedSettings, &T_frmMain_Mobile::btnAdvancedSettingsClick},
        {btnCommandTest, &T_frmMain_Mobile::btnCommandTestClick},
        {btnSetBTFunction2, &T_frmMain_Mobile::btnSetBTFunction2Click},
        {btnSetCodepage, &T_frmMain_Mobile::btnSetCodepageClick},
        {btnTempletManage, &T_frmMain_Mobile::btnTempletManageClick},
        {Button3, &T_frmMain_Mobile::Button3Click},
        {btnDownloadUserFont, &T_frmMain_Mobile::btnDownloadUserFontClick},
        {btnWifiSecret, &T_frmMain_Mobile::btnWifiSecretClick},
        {btnWifiFireware, &T_frmMain_Mobile::btnWifiFirewareClick},
        {Button1, &T_frmMain_Mobile::Button1Click},
        {btnMore, &T_frmMain_Mobile::btnMoreClick},
    };
    for (const Handler& handler : handlers)
        connect(handler.button, &QPushButton::clicked, this, handler.slot);
    // The activated signal comes from a choice by the user, not from code that fills the box or
    // sets its index, so filling the language list does not start a change of language.
    connect(ComboBox1, &QComboBox::activated, this, &T_frmMain_Mobile::ComboBox1Change);
    ConnectDeveloperMenu();
}

// A selected row in white on navy, the others in black on white.
void T_frmMain_Mobile::lvPrinterListCustomDrawItem() {
    QPalette palette = lvPrinterList->palette();
    // Set for both groups, so that the selected row keeps its colors when the window loses the
    // focus. The disabled colors stay those of the style.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    lvPrinterList->setPalette(palette);
}

bool T_frmMain_Mobile::eventFilter(QObject* watched, QEvent* event) {
    // The selection runs on every click into the list, also one that leaves no row selected.
    if (watched == lvPrinterList->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        lvPrinterListClick();
    // A key that moves the highlight (arrows, page keys, a typed letter)
    // selects that printer as a click does, so the buttons act on the row
    // the user sees.
    if (watched == lvPrinterList && event->type() == QEvent::KeyPress && !forwardingKey_) {
        // The row is noted before the list handles the key, as the filter normally runs ahead of
        // the list and could not see the effect of the key.
        const int before = CurrentRow();
        // The event sent below passes through this same filter again. The flag lets it through to
        // the list; without it the filter would call itself without end.
        forwardingKey_ = true;
        QCoreApplication::sendEvent(lvPrinterList, event);
        forwardingKey_ = false;
        // Down on row 2 moves to row 3 and selects that printer. On the last row nothing moves, so
        // the selection is not run again.
        if (CurrentRow() >= 0 && CurrentRow() != before)
            lvPrinterListClick();
        // A key the list accepted stops here, otherwise it would be handled twice and move two
        // rows. For one it ignored, false lets the usual delivery go on.
        return event->isAccepted();
    }
    // Mouse releases are not swallowed: after the selection has run, the list still receives them.
    return QWidget::eventFilter(watched, event);
}

void T_frmMain_Mobile::FormCreate() {
    // The libraries are looked up in the program folder before the first
    // show has set the paths; without it the command library is never found.
    if (gExeDir.isEmpty())
        gExeDir = ProgramFolder();
    LoadLangDll();
    LangDllInit();
    LoadCommandsDll();
    CmdsDllInit();
    // The first entry is the program itself, so a switch needs at least two. Just the entry after
    // it is looked at; a switch further back has no effect.
    const QStringList arguments = ProgramArguments();
    if (arguments.size() < 2)
        return;
    for (const LanguageSwitch& entry : kLanguageSwitches)
        if (arguments.at(1) == QLatin1String(entry.argument))
            gLangId = QLatin1String(entry.langId);
    // May still be null at this point, hence the test. FormShow uses the object without one, so it
    // must exist before the window is shown.
    if (gConstLang)
        gConstLang->LangId = gLangId;
}

void T_frmMain_Mobile::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!opening_.opens(event))
        return;
    FormShow();
}

// The steps build on each other: file names, then paths, then settings and language, then the
// library, then the messages, and the printer list at the end. Before moving one, check which
// globals it reads.
void T_frmMain_Mobile::FormShow() {
    gLangFile = QStringLiteral("UtilityForMobileLanguage.ini");
    gConstLang->InitLanguageFile();
    FtnIniPath = gLangFile;
    gPrinterTypeListFile = QStringLiteral("PrinterTypeList_Mobile.ini");
    FtnIniReader = &ReadFilesIni;
    gPrinterMapFile = QStringLiteral("PrinterMap.ini");
    gProtocolTypeFile = QStringLiteral("ProtocolType.ini");
    gCompanyPrinterListFile = QStringLiteral("CompanyPrinterList_Mobile.txt");

    gConstLang->InitPaths();
    gZorvVar->InitOptionIniPath();
    InitAppPaths();
    gZorvVar->FtnVar->LoadMobileFtnVars();
    // The two parts are joined without a separator, so gFilesDir has to end with one. The same
    // holds for the check of the language file below.
    LangDllSetLanguageFile(gFilesDir + gLangFile);
    const QString saved =
        ReadFilesIni(gLangFile, QStringLiteral("LanguageCollect"), QStringLiteral("SettingLanguageID"));
    // A language saved by the user comes first; GetStartLanguageId is asked when none is stored.
    const QString startLanguage = saved.isEmpty() ? GetStartLanguageId() : saved;
    LoadCommonTexts(startLanguage);
    // Told once the language's texts are in place (below).
    QString settingsFolderError;
    gZorvVar->CreateOemObject(gToolType, gOemCo, &settingsFolderError);
    FillModelList();
    gZorvVar->LoadFormIcon(this);
    SkipNextClick = 0;
    InitMainLayout();

    // Changing the parent hides a widget and puts it at the top left of the new one, so these
    // buttons stay out of sight until they are placed and shown explicitly.
    for (QPushButton* button : {btnSetBTFunction2, btnRfidSet, btnLabelAutoLearn})
        button->setParent(sBoxAContents);
    pagecA->setVisible(false);

    InitCommandsDll();
    // Comes before the message boxes below, so that they appear in the chosen language.
    ApplyLanguage(startLanguage);
    // A missing or damaged language file is named once; the windows show the
    // built-in texts in its place.
    if (const QString problem = LanguageFileProblem(gFilesDir + gLangFile, gLangFile, gLangId);
        !problem.isEmpty())
        ShowWarningBox(problem);
    // So is a settings folder the program cannot use; it goes on without it.
    if (!settingsFolderError.isEmpty())
        ShowErrorBox(SettingsFolderProblem(settingsFolderError));
    // Without the printer-type file or the command library every model is
    // taken for a basic one: said once, naming what is missing.
    if (const QStringList problems = StartUpFileProblems(); !problems.isEmpty())
        ShowWarningBox(problems.join(QStringLiteral("\n\n")));
    ApplyFormFont(this);
    // The font is handed to gZorvVar at this point; code that runs earlier in the start must not
    // take it from there.
    gZorvVar->FontName = gFontName;
    gZorvVar->FontSize = gFontSize;
    gZorvVar->FontCharset = gFontCharset;
    // Registered before the developer windows, which already call the library, and before the
    // printer list is loaded.
    RegisterDllCallbacks();
    if (IsDebugMode())
        ShowDeveloperWindows();
    LoadPrinterList();
    // Counts the rows, so it has to follow LoadPrinterList.
    UpdateDeleteButton();
}

void T_frmMain_Mobile::InitMainLayout() {
    sBoxA->setFrameShape(QFrame::NoFrame);
    gpbFunction->setVisible(false);
    // Sets the minimum and the maximum width alike to 503. InitCommandsDll has to run afterwards,
    // or this call would fix the width again that it sets free in debug mode.
    setFixedWidth(WindowWidth);
}

// Hands the program's debug settings, tool type and OEM code to the command library. The log
// folder and file must be known by then.
void T_frmMain_Mobile::InitCommandsDll() {
    CmdsSetIsDebug(gDebugMode);
    CmdsSetBaseDbgPath(GetDebugLogDir());
    CmdsSetLogFile(GetDebugLogFile());
    CmdsSetToolType(gToolType);
    CmdsSetOemCo(gOemCo);
    CmdsTrySetAppToReady();
    CmdsGetAppIsReady();
    if (IsDebugMode()) {
        // Both limits are lifted, so in debug mode the window can be resized freely in either
        // direction.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// The library works on the port and reads language texts through these functions of the program.
// It receives bare function addresses with no object, so the callbacks must find their state in
// globals.
void T_frmMain_Mobile::RegisterDllCallbacks() {
    CmdsRegIoIsPortOpen(&IoIsPortOpenCallback);
    CmdsRegIoOpenPort(&IoOpenPortCallback);
    CmdsRegIoClosePort(&IoClosePortCallback);
    CmdsRegIoWriteData(&IoWriteDataCallback);
    CmdsRegIoReadData(&IoReadDataCallback);
    CmdsRegLangReadIni(&LangReadIniCallback);
}

void T_frmMain_Mobile::btnQuitClick() {
    QCoreApplication::quit();
}

void T_frmMain_Mobile::FormDestroy() {
    FreeGlobalObjects();
}

void T_frmMain_Mobile::UpdateDeleteButton() {
    // With one row left the button is off, so it cannot empty the list; with two it is on. Hidden
    // rows of damaged lines do not count.
    btnDeletePrinter->setEnabled(ShownRowCount() > 1);
}

void T_frmMain_Mobile::ShowDeveloperWindows() {
    SelfTestHexHelpers();
    // The library half of the self-check: the foundation cannot reach the library.
    QString manufacturerCommand;
    std::int32_t length = 0;
    CmdsGetCommandHexByKey(2, QStringLiteral("KN__manu_id"), manufacturerCommand, length);
    // The result is traced and not compared with anything, so this part of the check has to be
    // read in the debug output.
    DebugTrace(manufacturerCommand);
    ShowDevModeInfo();
    ShowFrmTestMain();
}

void T_frmMain_Mobile::btnMoreClick() {
    // popup() returns at once and the chosen action arrives by its signal. With the pointer at
    // (300, 200) the menu opens at (300, 210), so the pointer does not start on the first entry.
    PMenuMore->popup(QCursor::pos() + QPoint(0, 10));
}

// The handlers of the direct printer actions and of the dialog dispatch are in
// FormMain_Mobile_Actions.cpp and FormMain_Mobile_Dispatch.cpp.
