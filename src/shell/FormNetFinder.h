#pragma once
// The network printer finder: broadcasts one discovery request over UDP,
// lists the printers that answer (one row per IP address) and lets the user
// pick one. Callers show it modally, then read Confirmed and gSelectedIp: a
// non-zero Confirmed with a non-empty gSelectedIp is a chosen address.
#include <QByteArray>
#include <QDialog>
#include <QHostAddress>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QUdpSocket;

// ---- The datagrams (plain routines: replies are outside input) ---------------------------

// ESC FS "& V1 " getval "printer_message" CR LF, the address in double
// quotes, CR LF; ASCII.
QByteArray BuildDiscoveryRequest(const QString& boundIp);

// The datagram holds getval "printer_message": the program's own broadcast
// (or another instance's).
bool IsDiscoveryEcho(const QByteArray& datagram);

struct DiscoveryReply {
    QString Ip;
    QString State; // "ready", "error", "warning" or anything the printer said
    QString Serial;
    QString Mac;
    QString Name;
    QString Firmware;
};

// A printer's answer: CR LF count as ",", the fields split at ","; one
// character per byte. Nothing when it has fewer than seven fields.
std::optional<DiscoveryReply> ParseDiscoveryReply(const QByteArray& datagram);
// The same on raw bytes (fuzzers).
std::optional<DiscoveryReply> ParseDiscoveryReplyBytes(const std::uint8_t* data, std::size_t size);

// The state word as the state column shows it: the language texts of
// "lblPrinterStatus1/2/3" for ready/error/warning, empty for anything else.
void PrinterStateText(const QString& State, QString& Text);

// Shared by every opening of the finder: the own broadcast came back since
// the search started or the last reply, and the one repeat broadcast was made.
extern int gDiscoveryEchoSeen;
extern int gDiscoveryRetryCount;

// Where the request goes and where replies are awaited.
struct DiscoveryEndpoints {
    QHostAddress RequestAddress{QStringLiteral("255.255.255.255")};
    quint16 RequestPort = 6000;
    quint16 ListenPort = 6000;
};

// The waits of a search: after an echo, before the repeat broadcast, and the
// time-out armed at each send that ends a search nobody answers.
struct DiscoveryTimings {
    int EchoWaitMs = 1000;
    int RepeatDelayMs = 2500;
    int SearchTimeoutMs = 6000;
};

class TForm21 : public QDialog {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);
    ~TForm21() override;

    QString BoundIp;     // the local address of the last search
    QString IpErrorText; // shown for an invalid bound address
    int Confirmed = 0;   // -1 after OK, else 0

    // For the finders made from now on (tests; the defaults are the network's).
    static void SetDefaultEndpoints(const DiscoveryEndpoints& endpoints);
    static void SetDefaultTimings(const DiscoveryTimings& timings);
    static DiscoveryEndpoints DefaultEndpoints();
    static DiscoveryTimings DefaultTimings();

    void InitLanguage();

    QTreeWidget* lvPortList = nullptr;
    QLabel* lblBoundIp = nullptr;
    QLineEdit* txtBoundIp = nullptr;
    QPushButton* btnFW = nullptr;
    QPushButton* btnOpen = nullptr;
    QPushButton* btnClose = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    // Every way of closing (OK, close button, title bar, Escape) ends here.
    void done(int result) override;

private:
    void FormCreate();
    void FormClose();
    void btnFWClick();
    void Search();
    void IdUDPServer1UDPRead(const QByteArray& datagram);
    void Timer1Timer();
    void RepeatDelayDone();
    void SearchTimedOut();
    void lvPortListClick();
    void btnOpenClick();
    void btnCloseClick();
    void ReadPendingDatagrams();
    bool OpenListener();
    bool HasRowForIp(const QString& ip) const;
    void AddReplyRow(const DiscoveryReply& reply);
    void ReportSocketError(const QString& what, const QString& detail);
    // A search that ended with an empty list says why, once: nothing
    // answered, or what answered was no reply this window can read.
    void ReportEmptySearch();

    DiscoveryEndpoints endpoints_;
    int unreadableReplies_ = 0;
    bool emptySearchTold_ = false;
    DiscoveryTimings timings_;
    QUdpSocket* IdUDPClient1 = nullptr;
    QUdpSocket* IdUDPServer1 = nullptr;
    QTimer* repeatDelay_ = nullptr;
    QTimer* searchTimeout_ = nullptr;
};

// The computer's first IPv4 address that is up and not loopback; 127.0.0.1
// when there is none.
QString CurrentLocalIpv4();
