// The serial and parallel ports of this machine, as the printer entry dialog
// offers them: from the kernel's device classes in sysfs, so only ports with
// hardware behind them are listed.
#include "FormPrinterManage.h"
#include "ProgramState.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

QString gPortClassRoot; // empty: the real /sys/class

QString PortClassRoot() {
    return gPortClassRoot.isEmpty() ? QStringLiteral("/sys/class") : gPortClassRoot;
}

// The device names of a class folder that start with prefix followed by a
// number, ordered by that number.
QList<std::pair<int, QString>> NumberedDevices(const QString& classFolder, const QString& prefix) {
    QList<std::pair<int, QString>> devices;
    const QStringList names = QDir(PortClassRoot() + "/" + classFolder).entryList(QDir::Dirs | QDir::System);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        bool ok = false;
        const int number = name.mid(prefix.size()).toInt(&ok);
        if (ok && number >= 0 && number < 256)
            devices.append({number, name});
    }
    std::sort(devices.begin(), devices.end());
    return devices;
}

// A 16550-style port the kernel reserved but found no chip for reports type 0.
bool SerialChipPresent(const QString& device) {
    QFile type(PortClassRoot() + "/tty/" + device + "/type");
    if (!type.open(QIODevice::ReadOnly))
        return false;
    return type.readAll().trimmed().toInt() != 0;
}

QStringList SerialPorts() {
    QStringList ports;
    for (const auto& [number, device] : NumberedDevices("tty", "ttyS"))
        if (SerialChipPresent(device))
            ports.append(QStringLiteral("COM%1:").arg(number + 1));
    for (const char* prefix : {"ttyUSB", "ttyACM"})
        for (const auto& [number, device] : NumberedDevices("tty", prefix))
            ports.append("/dev/" + device);
    return ports;
}

QStringList ParallelPorts() {
    QStringList ports;
    for (const auto& [number, device] : NumberedDevices("printer", "lp"))
        ports.append(QStringLiteral("LPT%1:").arg(number + 1));
    return ports;
}

} // namespace

QStringList EnumSystemPorts(const QString& kind) {
    if (kind == QLatin1String("COM"))
        return SerialPorts();
    if (kind == QLatin1String("LPT"))
        return ParallelPorts();
    return {};
}

void SetSystemPortClassRoot(const QString& root) {
    gPortClassRoot = root;
}

namespace {
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Shell, [] {
    static const platform::StateSnapshot snapshot = platform::StateSnapshot().addAll(gPortClassRoot);
    snapshot.restore();
});
} // namespace
