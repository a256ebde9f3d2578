/*
 * Splits a setting text at commas and lets the first field choose the parser: NET, USB and LPT are
 * tried in turn, and whatever is left goes to the COM parser, which also refuses unknown kinds.
 * COM numbers become paths through a table that threads share under gComMutex and that a state
 * reset empties. ResolveCharDevice stands apart from the parsing and checks a path against the
 * file system.
 */
#include "PortSetting.h"

#include "PortResult.h"
#include "ProgramState.h"

#include <QStringList>
#include <arpa/inet.h>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace platform {

namespace {

constexpr std::array kBaudRates{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
constexpr int kMaxPortNumber = 256;

std::mutex gComMutex;
std::map<int, std::string> gComPaths;

// A decimal number made of digits only, within [low, high]; -1 otherwise.
int parseNumber(const QString& text, int low, int high) {
    // Nine digits at most keep the value within int: 999999999 fits, while ten digits could
    // overflow.
    if (text.isEmpty() || text.size() > 9)
        return -1;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return -1;
    const int value = text.toInt();
    return value >= low && value <= high ? value : -1;
}

// "COM3" -> 3 for the given prefix, ignoring case; -1 when it is not one.
int portNumber(const QString& field, const QString& prefix) {
    if (!field.startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    return parseNumber(field.mid(prefix.size()), 1, kMaxPortNumber);
}

QStringList trimmedFields(const QString& text) {
    QStringList fields = text.split(u',');
    for (auto& field : fields)
        field = field.trimmed();
    return fields;
}

// Writes to out only after the fields have passed, so a refused setting leaves it untouched.
int parseNet(const QStringList& fields, PortSetting& out) {
    if (fields.size() < 2 || fields.size() > 3)
        return kPortBadSetting;
    in_addr address{};
    const QByteArray host = fields[1].toLatin1();
    if (fields[1].isEmpty() || ::inet_pton(AF_INET, host.constData(), &address) != 1)
        return kPortBadSetting;
    int port = 9100;
    // An empty port field keeps 9100, the same as leaving the field out.
    if (fields.size() == 3 && !fields[2].isEmpty())
        port = parseNumber(fields[2], 1, 65535);
    if (port < 0)
        return kPortBadSetting;
    out.kind = PortKind::Net;
    out.host = host.toStdString();
    out.tcpPort = port;
    return kPortOk;
}

bool parseLineField(int index, const QString& field, SerialLine& line) {
    if (field.isEmpty())
        return true;
    const QString lower = field.toLower();
    switch (index) {
    case 1: {
        // Text up to the first underscore is dropped, so BR_9600 gives 9600. A malformed number
        // comes back as -1, which is not in the table and is refused with the other unlisted
        // rates.
        const int underscore = field.indexOf(u'_');
        const int baud = parseNumber(underscore >= 0 ? field.mid(underscore + 1) : field, 1, INT_MAX);
        if (std::find(kBaudRates.begin(), kBaudRates.end(), baud) == kBaudRates.end())
            return false;
        line.baud = baud;
        return true;
    }
    case 2:
        if (lower != "n" && lower != "o" && lower != "e")
            return false;
        line.parity = lower[0].toLatin1();
        return true;
    case 3:
        // A refused value leaves -1 here, so line is fit for use only when true is returned.
        line.dataBits = parseNumber(field, 7, 8);
        return line.dataBits > 0;
    case 4:
        line.stopBits = parseNumber(field, 1, 2);
        return line.stopBits > 0;
    case 5:
        if (lower != "n" && lower != "p" && lower != "x")
            return false;
        line.flow = lower[0].toLatin1();
        return true;
    default:
        return false;
    }
}

int parseCom(const QStringList& fields, PortSetting& out) {
    if (fields.size() > 6)
        return kPortBadSetting;
    const int number = portNumber(fields[0], "COM");
    if (number > 0)
        out.device = ComDevicePath(number);
    else if (fields[0].startsWith("/dev/tty"))
        out.device = fields[0].toStdString();
    else
        return kPortBadSetting;
    // Starts from the defaults, so no line value of an earlier setting survives in out: COM3,,e
    // gives 9600 baud with even parity.
    out.line = SerialLine{};
    for (int i = 1; i < fields.size(); ++i)
        if (!parseLineField(i, fields[i], out.line))
            return kPortBadSetting;
    out.kind = PortKind::Com;
    return kPortOk;
}

} // namespace

int ParsePortSetting(const QString& text, PortSetting& out) {
    const QStringList fields = trimmedFields(text);
    // Splitting keeps empty parts, so even an empty text has a first field; it ends up in parseCom
    // and is refused.
    const QString& first = fields[0];
    if (first.compare("NET", Qt::CaseInsensitive) == 0)
        return parseNet(fields, out);
    if (first.compare("USB", Qt::CaseInsensitive) == 0 && fields.size() == 1) {
        out.kind = PortKind::Usb;
        return kPortOk;
    }
    if (const int lpt = portNumber(first, "LPT"); lpt > 0 && fields.size() == 1) {
        out.kind = PortKind::Lpt;
        // LPT numbers count from 1 and the lp devices from 0: LPT1 is /dev/lp0.
        out.device = "/dev/lp" + std::to_string(lpt - 1);
        return kPortOk;
    }
    return parseCom(fields, out);
}

std::string ComDevicePath(int number) {
    std::lock_guard lock(gComMutex);
    const auto found = gComPaths.find(number);
    return found != gComPaths.end() ? found->second : "/dev/ttyS" + std::to_string(number - 1);
}

void SetComDevicePath(int number, const std::string& path) {
    std::lock_guard lock(gComMutex);
    gComPaths[number] = path;
}

void ClearComDevicePaths() {
    std::lock_guard lock(gComMutex);
    gComPaths.clear();
}

namespace {
const bool kStateResettable = RegisterStateReset(StateLayer::Platform, &ClearComDevicePaths);
} // namespace

int ResolveCharDevice(const std::string& path, std::string& resolved) {
    // Links are followed first, so the checks below judge the real target: a link in /dev that
    // leads outside it is refused. realpath allocates its result, which is freed once copied.
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return errno == ENOENT ? kPortNotFound : kPortBadSetting;
    resolved = real;
    std::free(real);
    struct stat info {};
    // The order matters: st_mode is read only after stat has filled info.
    if (resolved.rfind("/dev/", 0) != 0 || ::stat(resolved.c_str(), &info) != 0 || !S_ISCHR(info.st_mode))
        return kPortBadSetting;
    return kPortOk;
}

} // namespace platform
