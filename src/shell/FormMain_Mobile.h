#pragma once
// The main window: the printer list with the selected printer, the function
// buttons the selected model allows, the language choice, and the start-up
// steps of its first show. Every control carries its given objectName.
#include "DialogControls.h"
#include "FormMain_Mobile_Lists.h"

#include <QStringList>
#include <QWidget>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QAction;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTreeWidget;
class T_frmPrinterManage;
struct PrinterListChange;

class T_frmMain_Mobile : public QWidget {
    Q_OBJECT
public:
    explicit T_frmMain_Mobile(QWidget* parent = nullptr);
    ~T_frmMain_Mobile() override;

    // ---- language (FormMain_Mobile_Language.cpp) ----
    void ApplyLanguage(const QString& id);
    void InitLanguage();
    // The box titles and common messages of the language, for a box shown
    // before the language is applied (the model list, in debug mode).
    static void LoadCommonTexts(const QString& id);
    // The printer-type file missing, unreadable or lacking lists, and the
    // command library not loaded, each in the language's words naming the file.
    static QStringList StartUpFileProblems();
    void FillLanguageCombo();
    void ComboBox1Change();
    void FillModelList();

    // ---- printer list and selection (FormMain_Mobile_PrinterList.cpp) ----
    void LoadPrinterList();
    void lvPrinterListClick();
    void GetSelectedPrinterNames(QString& displayName, QString& modelName);
    void GetSelectedPortKind(QString& text) const;
    void GetSelectedPortSetting(QString& text) const;
    void GetSelectedNotes(QString& text) const;
    void RefreshModelState();
    void btnAddPrinterClick();
    void btnModifyPrinterClick();
    void btnDeletePrinterClick();
    void btnReadIpClick();

    // ---- button rules (FormMain_Mobile_Buttons.cpp) ----
    void UpdateFunctionButtons();
    void SetBtnPosi(QPushButton* button);

    // ---- printer check and direct actions (FormMain_Mobile_Actions.cpp) ----
    void EnsurePrinterReady(bool& ok);
    void ReadBasicInfoIfSupported();
    void ReadPrinterBasicInfo(bool showError, QString& errorText);
    // The printer did not tell its command set, so no page or test-text
    // dialog could be chosen: the read error box naming it.
    static void ShowCommandSetUnanswered();

    // ---- dialog dispatch and developer menu (FormMain_Mobile_Dispatch.cpp) ----
    void RunTestDllCommand();
    void ConnectDeveloperMenu();
    // Runs the printer check first when asked; then the dialog is shown modally.
    void OpenSingleDialog(const char* dialogClass, bool checkFirst, bool toTop);

    // ---- places and sizes (FormMain_Mobile_Layout.cpp) ----
    // Sizes the captions, the printer list's columns and the window to the
    // current texts and font, and places the controls; the window's height
    // does not depend on the selected printer. Runs after every change of
    // language and of the printer list.
    void LayOutMainWindow();
    static constexpr int WindowWidth = 503;
    static constexpr int FunctionButtonWidth = 200;
    static constexpr int FunctionButtonHeight = 34;
    static constexpr int FunctionButtonGap = 19; // between two rows of the grid
    // The most function buttons a model shows (13) fill seven rows: the box
    // has room for them all, so no printer needs more height.
    static constexpr int FunctionButtonRowsShown = 7;

    // ---- start-up and shut-down ----
    void InitMainLayout();
    void InitCommandsDll();
    void RegisterDllCallbacks();
    void btnQuitClick();

    // The program entry's start-up instance of the printer entry dialog,
    // shown for every add and modify; not owned.
    T_frmPrinterManage* PrinterManage = nullptr;

    // Language.
    QStringList LanguageList; // LangId=display name
    QString DeletePrompt;
    QString RestorePrompt;
    QString ContinueLearnTip;

    // Selection and button grid.
    int SelectedIndex = 0;
    int SkipNextClick = 0;
    bool IndexRestored = false;
    QString CurrentPrinterIniPath;
    int ButtonCount = 0;
    int ButtonTop = 27;
    int ButtonLeft = 33;
    int ButtonRows = 0;

    // Controls.
    QLabel* lblPrinterList = nullptr;
    QTreeWidget* lvPrinterList = nullptr;
    QPushButton* btnAddPrinter = nullptr;
    QPushButton* btnModifyPrinter = nullptr;
    QPushButton* btnDeletePrinter = nullptr;
    QPushButton* btnConnectTest = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* btnMore = nullptr;
    QMenu* PMenuMore = nullptr;
    QAction* mitemFrmTestMain = nullptr;
    QAction* mitemGetPrtBasName = nullptr;
    QAction* mitemUltPrtParaDynamicA = nullptr;
    QAction* mitemTest__Cmds_PrtExecuteCmdByNo = nullptr;
    QAction* mitemTest__Test01 = nullptr;
    QAction* mitemSysPara = nullptr;
    QAction* mitemGetVidpid = nullptr;
    QGroupBox* gpbFunction = nullptr;
    QScrollArea* sBoxA = nullptr;
    QWidget* sBoxAContents = nullptr;
    QTabWidget* pagecA = nullptr;
    QWidget* tabsA = nullptr;
    QPushButton* btnPrintText = nullptr;
    QPushButton* btnPrinterInformation = nullptr;
    QPushButton* btnSetCodepage = nullptr;
    QPushButton* btnPrintConfigInfo = nullptr;
    QPushButton* btnDownloadFont = nullptr;
    QPushButton* btnTempletManage = nullptr;
    QPushButton* btnParameterSetting = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* btnCommandTest = nullptr;
    QPushButton* btnDownloadImages = nullptr;
    QPushButton* btnModuleTesting = nullptr;
    QPushButton* btnWifi = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* btnSetBTFunction2 = nullptr;
    QPushButton* btnDownloadUserFont = nullptr;
    QPushButton* btnRfidSet = nullptr;
    QPushButton* btnLabelAutoLearn = nullptr;
    QPushButton* btnAdvancedSettings = nullptr;
    QPushButton* btnPrinterStatus = nullptr;
    QPushButton* btnReadIp = nullptr;
    QPushButton* btnWifiFireware = nullptr;
    QPushButton* btnFactorySetting = nullptr;
    QPushButton* btnLabelLearn = nullptr;
    QPushButton* btnContinueLearn = nullptr;
    QPushButton* btnWifiSecret = nullptr;
    QPushButton* btnDFU = nullptr;
    QPushButton* btnQuit = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // The work of these buttons arrives with the direct printer actions and
    // the dialog dispatch; each slot is where its handler goes.
    void btnConnectTestClick();
    void btnPrintConfigInfoClick();
    void btnLearnClick();
    void btnLabelAutoLearnClick();
    void btnModuleTestingClick();
    void btnDFUClick();
    void btnParameterSettingClick();
    void btnWifiClick();
    void btnPrintTextClick();
    void btnDownloadFontClick();
    void btnDownloadImagesClick();
    void btnRfidSetClick();
    void btnPrinterInformationClick();
    void btnPrinterStatusClick();
    void btnAdvancedSettingsClick();
    void btnCommandTestClick();
    void btnSetBTFunction2Click();
    void btnSetCodepageClick();
    void btnTempletManageClick();
    void Button3Click();
    void btnDownloadUserFontClick();
    void btnWifiSecretClick();
    void btnWifiFirewareClick();
    void Button1Click();
    void btnMoreClick();
    void mitemFrmTestMainClick();
    void mitemGetPrtBasNameClick();
    void mitemUltPrtParaDynamicAClick();
    void mitemTest__Test01Click();

private:
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void CreateControls();
    void CreateFunctionButtons();
    void CreateDeveloperMenu();
    void ConnectHandlers();
    void lvPrinterListCustomDrawItem();
    // Selects the row (or clears the selection for -1) without running the selection.
    void SelectRow(int row);
    int CurrentRow() const;
    // Rows the user sees: damaged lines keep a hidden row of their own, so
    // that row numbers stay those of the file.
    int ShownRowCount() const;
    void FitPrinterListColumns();
    void ReloadAndSelect(int row);
    // Reports a change of the list that was not made, then shows the list as
    // the file holds it, the changed entry (or the row) selected.
    void ShowListChange(const PrinterListChange& change, int row);
    void UpdateDeleteButton();
    void ShowDeveloperWindows();
    // The box of a printer that did not identify itself: its port did not
    // open, it did not answer, or it gave a machine code this utility refuses.
    void ShowIdentityFault() const;

    // Why the last printer check could not read the printer's identity.
    enum class IdentityFault { None, PortFailed, NoAnswer };
    IdentityFault identityFault_ = IdentityFault::None;
    OpeningShow opening_;
    bool forwardingKey_ = false; // a key of the printer list is being handed on to it
};
