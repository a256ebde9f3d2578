// The console window: its controls, captions and the page editing rules.
#include "FormCommandConsole.h"

#include "Conversions.h"
#include "FormCommandConsoleRules.h"
#include "FormHelpers.h"
#include "Global.h"
#include "GlobalVar.h"
#include "LangTextTable.h"
#include "OptionTables.h"
#include "SettingsFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Hands back the same pointer, so a control is created, named and stored in one expression.
template <typename T> T* Named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Limits typing to digits and a length, not to a range; txtReadLenExit corrects the value later.
QLineEdit* NumberField(QWidget* parent, const char* name, const char* text, int digits) {
    auto* field = Named(new QLineEdit(QString::fromLatin1(text), parent), QString::fromLatin1(name));
    // With 6 digits the pattern is [0-9]{0,6}. The lower bound of 0 keeps an empty field
    // acceptable, without which the line edit would not report editingFinished and the value would
    // not be corrected.
    const QRegularExpression digitsOnly(QStringLiteral("[0-9]{0,%1}").arg(digits));
    field->setValidator(new QRegularExpressionValidator(digitsOnly, field));
    return field;
}

// Shift is left out on purpose of the mask: a shifted letter is still typed text and has to pass
// the hex check.
bool IsCommandKey(const QKeyEvent* event) {
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

ConsolePage::ConsolePage(QWidget* parent) : QTextEdit(parent) {
    // Pasted formatting is dropped, since the page is read back as plain text.
    setAcceptRichText(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool ConsolePage::hexMode() const {
    // Without a button the page counts as a text page; buildPage sets the pointer once the button
    // exists.
    return hexButton != nullptr && hexButton->isChecked();
}

void ConsolePage::keyPressEvent(QKeyEvent* event) {
    // Navigation and shortcut keys carry no text and always pass.
    const QString text = event->text();
    if (hexMode() && !text.isEmpty() && !IsCommandKey(event) && !IsHexPageKey(text.front())) {
        // The key is marked as handled, so it neither enters the page nor travels on to the
        // dialog.
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// Qt routes both paste and drop through here, so neither gets round the check made in
// keyPressEvent.
void ConsolePage::insertFromMimeData(const QMimeData* source) {
    // A pasted text in hex mode is taken only when every character could have
    // been typed; a filtered copy could change the byte values.
    if (hexMode() && source->hasText()) {
        const QString text = source->text();
        // Line feeds are allowed besides the typed characters, so text of several lines can be
        // pasted. One foreign character refuses the whole text and leaves the page as it was.
        for (const QChar ch : text)
            if (ch != QLatin1Char('\n') && !IsHexPageKey(ch))
                return;
    }
    QTextEdit::insertFromMimeData(source);
}

// Builds the window without its translated captions, which InitLanguage fills in. The controls
// must exist before connectControls, which dereferences them.
T_frm_Mobile_CommandTest::T_frm_Mobile_CommandTest(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("T_frm_Mobile_CommandTest"));
    // Kept as a callable member, so the source of the file name can be exchanged; Qt's dialog
    // returns an empty string when cancelled.
    ChooseFile = [this] { return QFileDialog::getOpenFileName(this); };
    buildControls();
    connectControls();
    // Enter in a page or a number field must not press a button (the first
    // one would open the file dialog).
    ClearDefaultButtons(this);
    // Decided once, at construction: the button with the diagnostic menu shows only when the
    // global object exists and its DiagOn is set.
    btnMore->setVisible(gGlobalVar && gGlobalVar->DiagOn);
    SetEditCaptionLook(edtlbl_FileLoadMethod);
}

T_frm_Mobile_CommandTest::~T_frm_Mobile_CommandTest() = default;

// Takes the page number from 1 to 5 and stores its controls at number - 1. tabCommandPages must
// already exist, as it is the parent. Page 3 gives index 2 and the names RE3, rb31 (text) and rb32
// (hex).
QWidget* T_frm_Mobile_CommandTest::buildPage(int number) {
    auto* page = new QWidget(tabCommandPages);
    const int i = number - 1;
    pages_[i] = Named(new ConsolePage(page), QStringLiteral("RE%1").arg(number));
    // Replaces the editor's own context menu by a signal, which connectControls answers with
    // PopMenu.
    pages_[i]->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both radio buttons have the page as parent, so they exclude each other within it and every
    // page keeps its own mode.
    textButtons_[i] = Named(new QRadioButton(page), QStringLiteral("rb%1%2").arg(number).arg(1));
    hexButtons_[i] = Named(new QRadioButton(page), QStringLiteral("rb%1%2").arg(number).arg(2));
    // Checked before the signals are connected, so the starting mode triggers no conversion.
    hexButtons_[i]->setChecked(true);
    pages_[i]->hexButton = hexButtons_[i];
    auto* modes = new QHBoxLayout;
    modes->addWidget(textButtons_[i]);
    modes->addWidget(hexButtons_[i]);
    modes->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pages_[i], 1);
    layout->addLayout(modes);
    return page;
}

// The controls belong to the dialog from the start; the returned layout has no owner until
// buildControls adds it.
QLayout* T_frm_Mobile_CommandTest::buildSendControls() {
    btnLoadFile = Named(new QPushButton(this), QStringLiteral("btnLoadFile"));
    txtLoadFileName = Named(new QLineEdit(this), QStringLiteral("txtLoadFileName"));
    // The field only displays a name that code puts there.
    txtLoadFileName->setReadOnly(true);
    // A line edit used as a caption; the constructor gives it that look after the controls are
    // built.
    edtlbl_FileLoadMethod = Named(new QLineEdit(this), QStringLiteral("edtlbl_FileLoadMethod"));
    cmbFileLoadMethod = Named(new QComboBox(this), QStringLiteral("cmbFileLoadMethod"));
    chkRecycle = Named(new QCheckBox(this), QStringLiteral("chkRecycle"));
    lblRecycleTimes = Named(new QLabel(this), QStringLiteral("lblRecycleTimes"));
    lblRecycleTerTime = Named(new QLabel(this), QStringLiteral("lblRecycleTerTime"));
    txtSleepTime = NumberField(this, "txtSleepTime", "1000", 6);
    // Matches the unticked chkRecycle; from then on the check box's toggled signal drives the
    // enabled state.
    txtSleepTime->setEnabled(false);
    chkSendAndRead = Named(new QCheckBox(this), QStringLiteral("chkSendAndRead"));
    lblReadDataLen = Named(new QLabel(this), QStringLiteral("lblReadDataLen"));
    // Three digits let up to 999 be typed, so the real limit is left to ClampReadLength when
    // editing ends.
    txtReadLen = NumberField(this, "txtReadLen", "256", 3);
    btnSend = Named(new QPushButton(this), QStringLiteral("btnSend"));
    lblSendTip = Named(new QLabel(this), QStringLiteral("lblSendTip"));
    // Hidden until needed; timHintTip hides it again when it fires.
    lblSendTip->setVisible(false);

    auto* grid = new QGridLayout;
    grid->addWidget(btnLoadFile, 0, 0);
    grid->addWidget(txtLoadFileName, 0, 1, 1, 3);
    grid->addWidget(edtlbl_FileLoadMethod, 1, 0);
    grid->addWidget(cmbFileLoadMethod, 1, 1, 1, 3);
    // The count of sends goes after the interval, not beside the check box,
    // where it read as a number to enter.
    grid->addWidget(chkRecycle, 2, 0);
    grid->addWidget(lblRecycleTerTime, 3, 0);
    grid->addWidget(txtSleepTime, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("(>100ms)"), this), 3, 2);
    grid->addWidget(lblRecycleTimes, 3, 3);
    grid->addWidget(chkSendAndRead, 4, 0);
    grid->addWidget(lblReadDataLen, 4, 1);
    grid->addWidget(txtReadLen, 4, 2);
    grid->addWidget(btnSend, 5, 0);
    grid->addWidget(lblSendTip, 5, 1, 1, 3);
    return grid;
}

QLayout* T_frm_Mobile_CommandTest::buildReadControls() {
    lblReadData = Named(new QLabel(this), QStringLiteral("lblReadData"));
    txtReadData = Named(new QTextEdit(this), QStringLiteral("txtReadData"));
    txtReadData->setAcceptRichText(false);
    btnReadData = Named(new QPushButton(this), QStringLiteral("btnReadData"));
    btnClearCurTab = Named(new QPushButton(this), QStringLiteral("btnClearCurTab"));
    btnClearAllTab = Named(new QPushButton(this), QStringLiteral("btnClearAllTab"));
    btnClose = Named(new QPushButton(this), QStringLiteral("btnClose"));
    btnMore = Named(new QPushButton(QStringLiteral("+"), this), QStringLiteral("btnMore"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnReadData, btnClearCurTab, btnClearAllTab, btnMore})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout;
    layout->addWidget(lblReadData);
    layout->addWidget(txtReadData, 1);
    layout->addLayout(buttons);
    return layout;
}

// The tab widget comes first because buildPage makes its pages as children of it, and the layouts
// come last, when the controls they hold can be made.
void T_frm_Mobile_CommandTest::buildControls() {
    tabCommandPages = Named(new QTabWidget(this), QStringLiteral("tabCommandPages"));
    for (int number = 1; number <= 5; ++number)
        tabCommandPages->addTab(buildPage(number), QString::number(number));
    PopMenu = Named(new QMenu(this), QStringLiteral("PopMenu"));
    // Two untitled entries whose order matters: connectControls and InitLanguage both take index 0
    // as copy and index 1 as paste.
    PopMenu->addAction(QString());
    PopMenu->addAction(QString());

    PMenuMore = Named(new QMenu(this), QStringLiteral("PMenuMore"));
    QMenu* test = PMenuMore->addMenu(QStringLiteral("Test"));
    // connectControls finds these entries by object name, so a name changed here has to be changed
    // there as well.
    test->addAction(QStringLiteral("数据发送区 - 保存到日志"))
        ->setObjectName(QStringLiteral("mitemSendArea_SaveToLog"));
    test->addAction(QStringLiteral("数据发送区 - 从文件加载"))
        ->setObjectName(QStringLiteral("mitemSendArea_LoadFromFile"));

    timSend = Named(new QTimer(this), QStringLiteral("timSend"));
    timHintTip = Named(new QTimer(this), QStringLiteral("timHintTip"));
    timHintTip->setInterval(3000);
    // One shot per start: the tip goes after 3000 ms and the timer then rests until it is started
    // again.
    timHintTip->setSingleShot(true);

    auto* layout = new QVBoxLayout(this);
    // The pages take two parts of the spare height and the read area one; the send controls
    // between them keep their own height.
    layout->addWidget(tabCommandPages, 2);
    layout->addLayout(buildSendControls());
    layout->addLayout(buildReadControls(), 1);
}

void T_frm_Mobile_CommandTest::connectControls() {
    // Connected after the tabs were added: the first addTab already changes the current index, at
    // a time when the later pages did not exist.
    connect(tabCommandPages, &QTabWidget::currentChanged, this, [this] { tabCommandPagesChange(); });
    for (int i = 0; i < 5; ++i) {
        for (QRadioButton* button : {textButtons_[i], hexButtons_[i]})
            connect(button, &QRadioButton::toggled, this, [this](bool on) {
                // A change of mode toggles both buttons, one off and one on. Acting on the one
                // switched on converts the page once instead of twice.
                if (on)
                    guarded([this] { CommandChange(); });
            });
        // The position arrives in the page's coordinates, while a popup menu wants screen
        // coordinates.
        connect(pages_[i], &QWidget::customContextMenuRequested, this,
                [this, i](const QPoint& at) { PopMenu->popup(pages_[i]->mapToGlobal(at)); });
    }
    const QList<QAction*> popItems = PopMenu->actions();
    connect(popItems[0], &QAction::triggered, this, [this] { currentPage()->copy(); });
    connect(popItems[1], &QAction::triggered, this, [this] { currentPage()->paste(); });
    // Both fields share one handler, and the captured pointer tells it which limits apply.
    for (QLineEdit* field : {txtSleepTime, txtReadLen})
        connect(field, &QLineEdit::editingFinished, this, [this, field] { txtReadLenExit(field); });
    connect(chkRecycle, &QCheckBox::toggled, txtSleepTime, &QWidget::setEnabled);
    connect(btnLoadFile, &QPushButton::clicked, this, [this] { guarded([this] { btnLoadFileClick(); }); });
    connect(btnSend, &QPushButton::clicked, this, [this] { guarded([this] { btnSendClick(); }); });
    connect(btnReadData, &QPushButton::clicked, this, [this] { guarded([this] { btnReadDataClick(); }); });
    connect(timSend, &QTimer::timeout, this, [this] { guarded([this] { timSendTimer(); }); });
    connect(timHintTip, &QTimer::timeout, lblSendTip, &QWidget::hide);
    connect(btnClearCurTab, &QPushButton::clicked, this, &T_frm_Mobile_CommandTest::btnClearCurTabClick);
    connect(btnClearAllTab, &QPushButton::clicked, this, &T_frm_Mobile_CommandTest::btnClearAllTabClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // Opens the menu 10 pixels below the pointer, so it does not cover the spot just clicked.
    connect(btnMore, &QPushButton::clicked, this,
            [this] { PMenuMore->popup(QCursor::pos() + QPoint(0, 10)); });
    // The entries are children of the submenu, which the recursive findChild reaches. An unknown
    // name would yield null and leave the entry without effect.
    connect(findChild<QAction*>(QStringLiteral("mitemSendArea_SaveToLog")), &QAction::triggered, this,
            &T_frm_Mobile_CommandTest::mitemSendArea_SaveToLogClick);
    connect(findChild<QAction*>(QStringLiteral("mitemSendArea_LoadFromFile")), &QAction::triggered, this,
            &T_frm_Mobile_CommandTest::mitemSendArea_LoadFromFileClick);
}

// Can be called again for another language: the count of sends and the state of the send button
// are kept, while the choice in cmbFileLoadMethod goes back to the first entry. The language
// globals have to be loaded first.
void T_frm_Mobile_CommandTest::InitLanguage() {
    setWindowTitle(LangText("FormCommandTest_Caption"));
    btnLoadFile->setText(LangText("FormCommandTest_btnLoadFilee"));
    lblReadData->setText(LangText("FormCommandTest_lblReadData"));
    btnReadData->setText(LangText("FormCommandTest_btnReadData"));
    for (int i = 0; i < 5; ++i) {
        textButtons_[i]->setText(LangText("FormCommandTest_rdoChar"));
        hexButtons_[i]->setText(LangText("FormCommandTest_rdoHex"));
    }
    chkRecycle->setText(LangText("FormCommandTest_chkRecycle"));
    // Kept apart from the number so that the count can be rewritten without a new lookup: 12 sends
    // with the suffix " times" read "12 times".
    TimesSuffix = LangText("FormCommandTest_lblRecycleTimes");
    lblRecycleTimes->setText(QString::number(SendCount) + TimesSuffix);
    lblRecycleTerTime->setText(LangText("FormCommandTest_lblRecycleTerTime"));
    chkSendAndRead->setText(LangText("FormCommandTest_chkSendAndRead"));
    lblReadDataLen->setText(LangText("FormCommandTest_lblReadDataLen"));
    lblSendTip->setText(LangText("FormCommandTest_lblSendTip"));
    PopMenu->actions()[0]->setText(LangText("FormCommandTest_PopMenu_Copy"));
    PopMenu->actions()[1]->setText(LangText("FormCommandTest_PopMenu_Paste"));
    btnClearCurTab->setText(LangText("FormCommandTest_btnClearCurTab"));
    btnClearAllTab->setText(LangText("FormCommandTest_btnClearAllTab"));
    btnClose->setText(gClose);
    SendCaption = LangText("FormCommandTest_btnSend1");
    StopCaption = LangText("FormCommandTest_btnSend2");
    // Both captions are stored because the button serves as start and stop; a language change
    // during cyclic sending must leave it on stop.
    btnSend->setText(cycling_ ? StopCaption : SendCaption);
    edtlbl_FileLoadMethod->setText(gLang_All_00210275_11 + gLang_All_00010002_11);
    // The list is filled first, then copied into the combo box. Its order matters, as encoding()
    // passes the chosen index on as the encoding number.
    FillFileLoadMethodList(&FileLoadMethods);
    FillComboFromValues(cmbFileLoadMethod, &FileLoadMethods);
    cmbFileLoadMethod->setCurrentIndex(0);
}

// A tab widget without a current tab reports -1, which is raised to 0 so that the array is never
// indexed below its start.
ConsolePage* T_frm_Mobile_CommandTest::currentPage() const {
    return pages_[static_cast<std::size_t>(std::max(0, tabCommandPages->currentIndex()))];
}

QRadioButton* T_frm_Mobile_CommandTest::currentHexButton() const {
    return hexButtons_[static_cast<std::size_t>(std::max(0, tabCommandPages->currentIndex()))];
}

// The index is the encoding itself. An empty list, as before InitLanguage, reports -1 and counts
// as encoding 0.
int T_frm_Mobile_CommandTest::encoding() const {
    return std::max(0, cmbFileLoadMethod->currentIndex());
}

// Takes a snapshot of the visible page: its text, the text's bytes in encoding 0 and in UTF-8, and
// its mode. It is taken on a tab change and at the start of CommandChange; typing alone does not
// refresh it here.
void T_frm_Mobile_CommandTest::tabCommandPagesChange() {
    PageText = ConsolePageText(currentPage()->toPlainText());
    // Uses encoding 0 whatever the list shows, unlike the conversions in CommandChange.
    const BArr ansi = ConsoleTextToBytes(PageText, 0);
    // Copies the bytes with their explicit length, so zero bytes survive and the local array may
    // go.
    PageAnsiText =
        QByteArray(reinterpret_cast<const char*>(ansi.data()), static_cast<qsizetype>(ansi.size()));
    PageUtf8Text = PageText.toUtf8();
    HexMode = currentHexButton()->isChecked();
}

// Runs after the radio buttons have switched, so HexMode is the new mode while the page still
// holds text of the old one. The snapshot has to come first, as everything below reads it.
void T_frm_Mobile_CommandTest::CommandChange() {
    tabCommandPagesChange();
    if (PageAnsiText.isEmpty())
        return;
    if (HexMode) {
        // Characters become hex: in an encoding that keeps ASCII, "AB" turns into the bytes 0x41
        // and 0x42, written as hex text.
        currentPage()->setPlainText(BytesToHexText(ConsoleTextToBytes(PageText, encoding())));
        return;
    }
    bool ok = false;
    const BArr bytes = HexTextToBytes(PageText, &ok);
    if (!ok) {
        // The page keeps its hex values rather than showing bytes it does not hold.
        const QSignalBlocker blocker(currentHexButton());
        // With signals on, this would run CommandChange again, now in hex mode, and encode the hex
        // digits themselves as if they were characters. The text button's own signal is harmless,
        // since its handler ignores being switched off.
        currentHexButton()->setChecked(true);
        // The snapshot had recorded text mode, so the field is put back in step with the button.
        HexMode = true;
        return;
    }
    // Decodes with the encoding chosen now; the original characters return only if it is the one
    // used for the change to hex.
    currentPage()->setPlainText(ConsoleBytesToText(bytes, encoding()));
}

// Serves both number fields: txtSleepTime gets the interval limits and any other field the read
// length limits. An empty text goes through the same clamp, so a number always comes back.
void T_frm_Mobile_CommandTest::txtReadLenExit(QLineEdit* field) {
    const int value =
        field == txtSleepTime ? ClampSendInterval(field->text()) : ClampReadLength(field->text());
    field->setText(QString::number(value));
}

// Empties the visible page and the shared read area; the page's mode and the other pages stay as
// they are.
void T_frm_Mobile_CommandTest::btnClearCurTabClick() {
    currentPage()->clear();
    txtReadData->clear();
}

void T_frm_Mobile_CommandTest::btnClearAllTabClick() {
    for (ConsolePage* page : pages_)
        page->clear();
    txtReadData->clear();
}

// Takes the first page, whichever tab is showing, and does nothing without the global object.
void T_frm_Mobile_CommandTest::mitemSendArea_SaveToLogClick() {
    if (gGlobalVar)
        gGlobalVar->Log(QStringLiteral("数据发送区数据:") + pages_[0]->toPlainText());
}

// Hands over the first page itself as the target, again regardless of the visible tab.
void T_frm_Mobile_CommandTest::mitemSendArea_LoadFromFileClick() {
    if (gGlobalVar)
        gGlobalVar->LoadSendAreaFile(pages_[0]);
}
