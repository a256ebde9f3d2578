/*
 * Sends a broadcast from one UDP socket, hears its echo and the printers' replies on another, and
 * fills a table with the answers. A button click resets the counters and calls Search; arriving
 * datagrams then drive the rest through IdUDPServer1UDPRead. An echo starts Timer1, then
 * repeatDelay_, after which RepeatDelayDone repeats the search once or reports an empty list,
 * while searchTimeout_ bounds each send. The echo flag and retry count are globals, so all windows
 * of this class share them. Endpoints and timings are copied at construction and must be set
 * before it.
 */
#include "FormNetFinder.h"

#include "DialogControls.h"
#include "FormHelpers.h"
#include "Global.h"
#include "ProgramState.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUdpSocket>
#include <QVBoxLayout>

#include <limits>

int gDiscoveryEchoSeen = 0;
// 0 lets RepeatDelayDone send once more, 1 makes it give up; a readable or unreadable reply puts
// it back to 0.
int gDiscoveryRetryCount = 0;

namespace {

// Both builds the request and recognises it when it comes back, so the two uses cannot drift
// apart.
const QByteArray kEchoMark = QByteArrayLiteral("getval \"printer_message\"");

// The order is that of kColumns, which is indexed by these values; a new column needs an entry at
// the same place in both.
enum Column { ColMarker, ColName, ColIp, ColMac, ColState, ColFirmware, ColSerial, ColumnCount };

struct ColumnSpec {
    int width;
    const char* captionKey; // language key; null: the caption is fixed
    const char* fixedCaption;
};
constexpr ColumnSpec kColumns[ColumnCount] = {
    {28, nullptr, ""},     {120, LangKey("PrinterName"), ""}, {100, nullptr, "IP"},
    {130, nullptr, "MAC"}, {150, "Lang_PrinterState", ""},    {120, LangKey("PrinterVersion"), ""},
    {120, nullptr, "SN"},
};

DiscoveryEndpoints gEndpoints;
DiscoveryTimings gTimings;

// The timer comes back stopped and belongs to the parent; each start() gives one timeout.
QTimer* SingleShotTimer(QObject* parent, int intervalMs) {
    auto* timer = new QTimer(parent);
    timer->setSingleShot(true);
    timer->setInterval(intervalMs);
    return timer;
}

} // namespace

// ---- Datagrams ----------------------------------------------------------------------------

QByteArray BuildDiscoveryRequest(const QString& boundIp) {
    // The hex escape \x1c ends at the "&", which is no hex digit, so the text after it is taken
    // literally.
    return QByteArrayLiteral("\x1b\x1c& V1 ") + kEchoMark + "\r\n\"" + boundIp.toLatin1() + "\"\r\n";
}

bool IsDiscoveryEcho(const QByteArray& datagram) {
    // The mark may stand anywhere in the datagram, so whatever precedes it, such as the ESC FS
    // prefix, plays no part.
    return datagram.contains(kEchoMark);
}

std::optional<DiscoveryReply> ParseDiscoveryReply(const QByteArray& datagram) {
    QString text = QString::fromLatin1(datagram);
    // Empty fields are kept, so positions hold. "a,ready CR LF x,SN1,M1,P1,1.0" splits into seven:
    // a is the address, ready the state, x is skipped, SN1 the serial, M1 the MAC, P1 the name and
    // 1.0 the firmware. A closing CR LF merely adds an empty eighth field.
    const QStringList fields = text.replace(QStringLiteral("\r\n"), QStringLiteral(",")).split(',');
    // Guards the fixed indexes below, the highest of which is 6.
    if (fields.size() < 7)
        return std::nullopt;
    DiscoveryReply reply;
    reply.Ip = fields.at(0);
    reply.State = fields.at(1);
    reply.Serial = fields.at(3);
    reply.Mac = fields.at(4);
    reply.Name = fields.at(5);
    reply.Firmware = fields.at(6);
    return reply;
}

std::optional<DiscoveryReply> ParseDiscoveryReplyBytes(const std::uint8_t* data, std::size_t size) {
    // The size is compared before it is narrowed to int, so an oversized buffer is refused instead
    // of getting a wrapped length.
    if (!data || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return ParseDiscoveryReply(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
}

void PrinterStateText(const QString& State, QString& Text) {
    static const std::pair<const char*, const char*> kStates[] = {{"ready", LangKey("lblPrinterStatus1")},
                                                                  {"error", LangKey("lblPrinterStatus2")},
                                                                  {"warning", LangKey("lblPrinterStatus3")}};
    // Clearing first gives an unknown word an empty text, not the caller's old one. State and Text
    // must be different strings, as State is read afterwards. The comparison is case-sensitive:
    // "Ready" stays empty.
    Text.clear();
    for (const auto& [word, key] : kStates)
        if (State == QLatin1String(word))
            Text = LangText(key);
}

QString CurrentLocalIpv4() {
    // With several adapters the first match in Qt's order wins; the user can overwrite the
    // proposal in txtBoundIp.
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol)
                return entry.ip().toString();
    }
    return QStringLiteral("127.0.0.1");
}

// ---- The window -------------------------------------------------------------------------------

void TForm21::SetDefaultEndpoints(const DiscoveryEndpoints& endpoints) {
    gEndpoints = endpoints;
}

void TForm21::SetDefaultTimings(const DiscoveryTimings& timings) {
    gTimings = timings;
}

DiscoveryEndpoints TForm21::DefaultEndpoints() {
    return gEndpoints;
}

DiscoveryTimings TForm21::DefaultTimings() {
    return gTimings;
}

// The copies must be in place before FormCreate runs, because the timers take their intervals from
// timings_.
TForm21::TForm21(QWidget* parent) : QDialog(parent), endpoints_(gEndpoints), timings_(gTimings) {
    FormCreate();
}

TForm21::~TForm21() = default;

void TForm21::FormCreate() {
    setObjectName(QStringLiteral("TForm21"));
    lvPortList = new QTreeWidget;
    lvPortList->setObjectName(QStringLiteral("lvPortList"));
    lvPortList->setRootIsDecorated(false);
    lvPortList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvPortList->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPortList->setColumnCount(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column)
        lvPortList->setColumnWidth(column, kColumns[column].width);

    lblBoundIp = new QLabel;
    lblBoundIp->setObjectName(QStringLiteral("lblBoundIp"));
    txtBoundIp = new QLineEdit;
    txtBoundIp->setObjectName(QStringLiteral("txtBoundIp"));
    btnFW = new QPushButton;
    btnFW->setObjectName(QStringLiteral("btnFW"));
    btnOpen = new QPushButton;
    btnOpen->setObjectName(QStringLiteral("btnOpen"));
    btnClose = new QPushButton;
    btnClose->setObjectName(QStringLiteral("btnClose"));

    // The widgets above were made without a parent; adding them to this dialog's layout gives them
    // to the dialog, which deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvPortList);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblBoundIp);
    bottom->addWidget(txtBoundIp);
    bottom->addWidget(btnFW);
    bottom->addStretch();
    bottom->addWidget(btnOpen);
    bottom->addWidget(btnClose);
    layout->addLayout(bottom);
    ClearDefaultButtons(this);
    resize(900, 360);

    Timer1 = SingleShotTimer(this, timings_.EchoWaitMs);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    repeatDelay_ = SingleShotTimer(this, timings_.RepeatDelayMs);
    searchTimeout_ = SingleShotTimer(this, timings_.SearchTimeoutMs);
    // Two sockets, because the sender is closed and bound afresh for each search while the
    // listener stays bound until the window closes.
    IdUDPClient1 = new QUdpSocket(this);
    IdUDPServer1 = new QUdpSocket(this);

    connect(btnFW, &QPushButton::clicked, this, [this] { btnFWClick(); });
    connect(btnOpen, &QPushButton::clicked, this, [this] { btnOpenClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(lvPortList, &QTreeWidget::itemClicked, this, [this] { lvPortListClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(repeatDelay_, &QTimer::timeout, this, [this] { RepeatDelayDone(); });
    connect(searchTimeout_, &QTimer::timeout, this, [this] { SearchTimedOut(); });
    connect(IdUDPServer1, &QUdpSocket::readyRead, this, [this] { ReadPendingDatagrams(); });

    // Comes after the widgets exist, since it writes to them directly.
    InitLanguage();
    txtBoundIp->setText(CurrentLocalIpv4());
}

void TForm21::InitLanguage() {
    // The tip brings the brackets of its own language.
    setWindowTitle(LangText("btnGetIp") + QStringLiteral("  ") + LangText("broadcastTip"));
    btnClose->setText(LangText("_Close"));
    btnFW->setText(LangText("ScannerPrinter"));
    btnOpen->setText(LangText("FormPrinterManage_btnOK"));
    lblBoundIp->setText(LangText("lblBoundIP"));
    QStringList captions;
    // Runs in column order, so the captions match the header sections.
    for (const ColumnSpec& column : kColumns)
        captions.append(column.captionKey ? LangText(QLatin1String(column.captionKey))
                                          : QString::fromLatin1(column.fixedCaption));
    lvPortList->setHeaderLabels(captions);
    IpErrorText = LangText("error_IPTip");
}

void TForm21::btnFWClick() {
    // Only a click resets these three. The automatic repeat calls Search directly, so it keeps the
    // retry count and the record of what was already told.
    gDiscoveryRetryCount = 0;
    unreadableReplies_ = 0;
    emptySearchTold_ = false;
    Search();
}

void TForm21::Search() {
    // Tested before anything is changed, so a bad address leaves the list and BoundIp as they
    // were.
    if (!IsIpAddressStrict2(txtBoundIp->text())) {
        ShowErrorBox(IpErrorText);
        return;
    }
    // Returns the socket to its unbound state; without this the bind below would fail on the
    // second search.
    IdUDPClient1->abort();
    BoundIp = txtBoundIp->text();
    btnFW->setEnabled(false);
    lvPortList->clear();
    const QByteArray request = BuildDiscoveryRequest(BoundIp);
    // Cleared before sending, so the flag can only come from a datagram read after this point.
    gDiscoveryEchoSeen = 0;

    // Listening starts before the request goes out, or a fast echo or reply could be missed.
    if (!OpenListener())
        return;
    // Port 0 lets the system choose a free port; the bound address becomes the sender address of
    // the request.
    if (!IdUDPClient1->bind(QHostAddress(BoundIp), 0)) {
        ReportSocketError(BoundIp, IdUDPClient1->errorString());
        return;
    }
    // A negative result means nothing was sent. After success the time-out is started, or
    // restarted on a repeat. With the default timings and an immediate echo, the repeat goes out
    // at 1000 + 2500 = 3500 ms and moves the deadline from 6000 to 9500 ms.
    if (IdUDPClient1->writeDatagram(request, endpoints_.RequestAddress, endpoints_.RequestPort) < 0) {
        ReportSocketError(endpoints_.RequestAddress.toString(), IdUDPClient1->errorString());
        return;
    }
    // Ends the search when not even the own broadcast comes back.
    searchTimeout_->start();
}

bool TForm21::OpenListener() {
    if (IdUDPServer1->state() == QAbstractSocket::BoundState)
        return true;
    // The sharing flags let another socket, such as a second instance's, use the same port where
    // the system permits it.
    if (IdUDPServer1->bind(QHostAddress::AnyIPv4, endpoints_.ListenPort,
                           QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint))
        return true;
    ReportSocketError(QStringLiteral("0.0.0.0:%1").arg(endpoints_.ListenPort), IdUDPServer1->errorString());
    return false;
}

// The search cannot go on; the user may correct the address and search again.
void TForm21::ReportSocketError(const QString& what, const QString& detail) {
    ShowErrorBox(what + ": " + detail);
    btnFW->setEnabled(true);
}

void TForm21::ReadPendingDatagrams() {
    // One readyRead may stand for several datagrams, so the queue is drained; Qt does not signal
    // again for datagrams left unread.
    while (IdUDPServer1->hasPendingDatagrams())
        IdUDPServer1UDPRead(IdUDPServer1->receiveDatagram().data());
}

void TForm21::IdUDPServer1UDPRead(const QByteArray& datagram) {
    const bool echo = IsDiscoveryEcho(datagram);
    if (echo)
        gDiscoveryEchoSeen = 1;
    // An empty datagram starts the wait like an echo but leaves the flag alone, which is how
    // RepeatDelayDone tells the two apart.
    if (echo || datagram.isEmpty()) {
        // Switching it on again while it runs keeps the first interval.
        if (!Timer1->isActive())
            Timer1->start();
        return;
    }
    // Any other datagram ends the search, readable or not. repeatDelay_ may still be running; when
    // it fires, a listed row, or the cleared flag if no further echo came, keeps it from repeating
    // the broadcast.
    gDiscoveryEchoSeen = 0;
    gDiscoveryRetryCount = 0;
    btnFW->setEnabled(true);
    Timer1->stop();
    searchTimeout_->stop();
    const std::optional<DiscoveryReply> reply = ParseDiscoveryReply(datagram);
    if (!reply) {
        // Counted before the report, which chooses its text by this number.
        ++unreadableReplies_;
        ReportEmptySearch();
        return;
    }
    // The first answer from an address wins; answers to the repeat broadcast add no second row and
    // do not update the first.
    if (!HasRowForIp(reply->Ip))
        AddReplyRow(*reply);
}

void TForm21::ReportEmptySearch() {
    if (lvPortList->topLevelItemCount() > 0 || emptySearchTold_)
        return;
    // Set before the box opens, so a timer or datagram handled while it is showing cannot open
    // another.
    emptySearchTold_ = true;
    QString text =
        unreadableReplies_ > 0 ? LangText("FormNetFinder_Unreadable") : LangText("FormNetFinder_NoAnswer");
    ShowWarningBox(text.replace(QLatin1String("{0}"), BoundIp));
}

bool TForm21::HasRowForIp(const QString& ip) const {
    for (int row = 0; row < lvPortList->topLevelItemCount(); ++row)
        if (lvPortList->topLevelItem(row)->text(ColIp) == ip)
            return true;
    return false;
}

void TForm21::AddReplyRow(const DiscoveryReply& reply) {
    QString state;
    PrinterStateText(reply.State, state);
    // Constructing the item with the tree as parent appends it and gives the tree ownership.
    // ColMarker stays empty until the row is clicked.
    auto* item = new QTreeWidgetItem(lvPortList);
    item->setText(ColName, reply.Name);
    item->setText(ColIp, reply.Ip);
    item->setText(ColMac, reply.Mac);
    item->setText(ColState, state);
    item->setText(ColFirmware, reply.Firmware);
    item->setText(ColSerial, reply.Serial);
}

// An echo came and nothing answered within a second: the repeat broadcast
// waits a little longer, on a timer so the window stays responsive.
void TForm21::Timer1Timer() {
    btnFW->setEnabled(false);
    Timer1->stop();
    repeatDelay_->start();
}

void TForm21::RepeatDelayDone() {
    // The reply that made the row already stopped searchTimeout_, so only the button is left to
    // restore.
    if (lvPortList->topLevelItemCount() > 0) {
        btnFW->setEnabled(true);
        return;
    }
    if (gDiscoveryEchoSeen != 1) {
        // Only an empty datagram started the wait: no search is running any
        // more, so the user must be able to start one.
        btnFW->setEnabled(true);
        ReportEmptySearch();
        return;
    }
    // First silent wait: the count goes from 0 to 1 and the request is sent again. If that too
    // brings only an echo, the count is 1 and the code below ends the search.
    if (gDiscoveryRetryCount == 0) {
        gDiscoveryRetryCount = 1;
        Search();
        return;
    }
    // Stopped here because the search ends before its deadline, and a later timeout would end it a
    // second time.
    searchTimeout_->stop();
    btnFW->setEnabled(true);
    gDiscoveryRetryCount = 0;
    ReportEmptySearch();
}

void TForm21::SearchTimedOut() {
    // Both waits are stopped, or a pending one could send the repeat after the search was declared
    // over.
    Timer1->stop();
    repeatDelay_->stop();
    btnFW->setEnabled(true);
    gDiscoveryRetryCount = 0;
    ReportEmptySearch();
}

void TForm21::lvPortListClick() {
    QTreeWidgetItem* selected = lvPortList->currentItem();
    // The current row can be unselected, for instance after a Ctrl click on it; the earlier choice
    // then stays.
    if (!selected || !selected->isSelected())
        return;
    gSelectedIp = selected->text(ColIp);
    // Visits every row, so the marker of the previous choice is removed in the same pass.
    for (int row = 0; row < lvPortList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lvPortList->topLevelItem(row);
        item->setText(ColMarker, item == selected ? QStringLiteral("[-]") : QString());
    }
}

void TForm21::btnOpenClick() {
    // Set before accept(), which closes the window and lets the caller read it. The address itself
    // was stored when the row was clicked.
    Confirmed = -1;
    accept();
}

void TForm21::btnCloseClick() {
    gSelectedIp.clear();
    Confirmed = 0;
    reject();
}

void TForm21::done(int result) {
    // Timers and sockets stop before the dialog closes, so no search event can raise a message box
    // afterwards. The objects survive, and Search can bind them again if the window is reopened.
    FormClose();
    QDialog::done(result);
}

void TForm21::FormClose() {
    Timer1->stop();
    repeatDelay_->stop();
    searchTimeout_->stop();
    IdUDPClient1->abort();
    IdUDPServer1->abort();
}

namespace {
// The constant exists for its initialiser, which registers the reset while the program's statics
// are set up.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Shell, [] {
    // Being static, the snapshot is built once, on the first call of this function, and later
    // calls use that same one.
    static const platform::StateSnapshot snapshot =
        platform::StateSnapshot().addAll(gDiscoveryEchoSeen, gDiscoveryRetryCount, gEndpoints, gTimings);
    snapshot.restore();
});
} // namespace
