/*
 * Provides the program-wide helper object and the functions that create and free it. The
 * constructor settles the folders and whether logging is on, and WriteLog relies on both: it
 * builds the file path from LogRoot and hands LogLock to the append routine. The parsing and dump
 * methods touch no shared state and put their results into the caller's string or buffer.
 * InitGlobalVar has to run before gGlobalVar is used; the reset hook registered at the end frees
 * the object again.
 */
#include "GlobalVar.h"

#include "CodePage.h"
#include "ConstLang.h"
#include "Conversions.h"
#include "DebugLog.h"
#include "DeveloperMode.h"
#include "IniFile.h"
#include "MessageBoxes.h"
#include "ProgramState.h"
#include "SystemLocale.h"
#include "TextHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

std::unique_ptr<TGlobalVar> gGlobalVar;

namespace {

// Bytes start to start + count - 1 that lie inside the sequence.
std::span<const std::uint8_t> byteRange(std::span<const std::uint8_t> bytes, int start, int count) {
    // The sign is checked before the casts, because a negative int would turn into a huge unsigned
    // offset.
    if (start < 0 || count < 1 || static_cast<std::size_t>(start) >= bytes.size())
        return {};
    // A range that runs past the end is cut, not refused: start 8 and count 5 on 10 bytes give the
    // last 2.
    return bytes.subspan(static_cast<std::size_t>(start),
                         std::min<std::size_t>(static_cast<std::size_t>(count), bytes.size() - start));
}

} // namespace

TGlobalVar::TGlobalVar() {
    PathSep = QStringLiteral("/");
    DiagOn = false;
    // DriveRoot below needs the cleaned path, since path() on a name that ends in a separator
    // would give the folder itself and not its parent: "/a/Dev/" becomes "/a/Dev", then "/a", then
    // "/a/".
    DevFolder = GetDeveloperMarkerPaths().devFolder;
    // The folder that holds the developer folder (DevFolder ends with a separator).
    DriveRoot = QFileInfo(QDir::cleanPath(DevFolder)).path() + PathSep;
    DiagOn = DevMarkerExists();
    BuildStamp = QStringLiteral("20191114_181001");
    LineEnd = QStringLiteral("\r\n");
    ExeDir = GetExeDir();
    // Has to be set before the first WriteLog, which derives its file name from LogRoot.
    LogRoot = DiagOn ? DevFolder + QStringLiteral("Base_Mobile_") + BuildStamp + PathSep : kNoDebugFolder;
    WriteLog(QString());
    WriteLog(QStringLiteral("运行时间:") +
             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss-zzz")));
}

void TGlobalVar::ShowInfo(const QString& text) const {
    ShowMessage(TitleMessage, text, QMessageBox::Information);
}

// Works before the language texts exist too; the window then has an empty title.
void TGlobalVar::ShowMsgBox(const QString& text) const {
    ShowTextWindow(gConstLang ? gConstLang->MSG_Title_Message : QString(), text);
}

void TGlobalVar::BeginWaitCursor(QWidget* control) const {
    if (control)
        control->setCursor(Qt::WaitCursor);
}

// Drops the control's own cursor, so it shows its parent's again; a special cursor set before
// BeginWaitCursor does not come back.
void TGlobalVar::EndWaitCursor(QWidget* control) const {
    if (control)
        control->unsetCursor();
}

bool TGlobalVar::IsValidIp(const QString& text) const {
    return IsIpAddress(text);
}

bool TGlobalVar::IsValidIpStrict(const QString& text) const {
    return IsIpAddress(text);
}

bool TGlobalVar::IpStrToBytes(const QString& text, std::array<std::uint8_t, 4>& out) const {
    const auto octets = ParseIpv4(text);
    // Writes all four bytes or none: when the parse fails, out keeps what the caller had in it.
    if (octets)
        out = *octets;
    return octets.has_value();
}

bool TGlobalVar::HexStrToBytes(const QString& text, std::array<std::uint8_t, 6>& out) const {
    // A pair needs both of its characters, so "1B2C3" fills two bytes and ignores the 3. Short
    // text still returns true, and the bytes not reached keep the caller's values.
    for (std::size_t i = 0; i < out.size() && static_cast<qsizetype>(2 * i + 2) <= text.size(); ++i) {
        const int high = HexDigitValue(text[2 * i]);
        const int low = HexDigitValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        // "1B" gives 1 * 16 + 11 = 27.
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

int TGlobalVar::CountSubstr(const QString& sub, const QString& text) const {
    return CountSubstrNoCase(sub, text);
}

void TGlobalVar::BytesToHexStr(std::span<const std::uint8_t> bytes, int start, int count,
                               QString& out) const {
    out.clear();
    for (std::uint8_t b : byteRange(bytes, start, count))
        out += QStringLiteral(" %1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

void TGlobalVar::BytesToDecList(std::span<const std::uint8_t> bytes, int start, int count,
                                QString& out) const {
    out.clear();
    // Counts from start, so the printed numbers are positions in the whole sequence, not in the
    // range.
    int index = start;
    for (std::uint8_t b : byteRange(bytes, start, count))
        out += QStringLiteral(",%1:%2").arg(index++).arg(b);
}

bool TGlobalVar::StrToAnsiBuf(const QString& text, std::span<std::uint8_t> buffer) const {
    // The fit is judged on the encoded bytes, as one character can take several of them in a
    // multi-byte code page.
    const QByteArray ansi = platform::EncodeCodePage(text, platform::SystemAnsiCodePage());
    if (static_cast<std::size_t>(ansi.size()) > buffer.size())
        return false;
    // No terminating zero is added, and the buffer behind the copied bytes stays as it was.
    std::copy(ansi.begin(), ansi.end(), buffer.begin());
    return true;
}

bool TGlobalVar::BytesToBuf(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> buffer) const {
    if (bytes.size() > buffer.size())
        return false;
    std::copy(bytes.begin(), bytes.end(), buffer.begin());
    return true;
}

void TGlobalVar::ReverseBytes(std::span<std::uint8_t> buffer, int high) const {
    if (high < 0 || static_cast<std::size_t>(high) >= buffer.size())
        return;
    // high is the last index included, hence the + 1: high 3 reverses four bytes.
    std::reverse(buffer.begin(), buffer.begin() + high + 1);
}

QString TGlobalVar::ReadIniString(const QString& path, const QString& section, const QString& key) const {
    // A missing file and a missing key both give an empty string, so the caller cannot tell them
    // apart.
    if (!QFileInfo(path).isFile())
        return {};
    return platform::IniReadString(path, section, key, QString());
}

void TGlobalVar::WriteLog(const QString& text) {
    if (!DiagOn)
        return;
    // The file name is worked out anew for each line, so a run that passes midnight goes on in the
    // next day's file.
    AppendLogLine(LogLock, GetLogFileName(), LogLine(QDateTime::currentDateTime(), text));
}

QString TGlobalVar::GetLogDir() const {
    const QString dir = LogRoot + QStringLiteral("Log") + PathSep + QStringLiteral("DebugLog") + PathSep;
    // The path is returned either way, but the folder is created only while the log is on.
    if (DiagOn)
        QDir().mkpath(dir);
    return dir;
}

QString TGlobalVar::GetLogFileName() const {
    return GetLogDir() + QStringLiteral("logfile") +
           QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".log");
}

QString TGlobalVar::GetSendAreaFile() const {
    return DiagOn ? LogRoot + QStringLiteral("SendAreaLoadFileTxt.txt") : QString();
}

bool TGlobalVar::LoadSendAreaFile(QTextEdit* richEdit) const {
    QFile file(GetSendAreaFile());
    // DiagOn is tested before the open because the file name is empty while the log is off.
    if (!DiagOn || !richEdit || !file.open(QIODevice::ReadOnly))
        return false;
    const QString text = platform::DecodeCodePage(file.readAll(), platform::SystemAnsiCodePage());
    // An empty file has no lines: the send area stays as it is.
    if (text.isEmpty())
        return true;
    QString normalised = text;
    // The pairs go first; replacing single "\r" first would turn one line end into two and add
    // blank lines.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // The last line end closes a line and starts no new one: "a\r\nb\r\n" appends a and b, without
    // an empty third line.
    if (normalised.endsWith(u'\n'))
        normalised.chop(1);
    for (const QString& line : normalised.split(u'\n'))
        richEdit->append(line);
    return true;
}

void InitGlobalVar() {
    // A second call keeps the existing object and its log state.
    if (!gGlobalVar)
        gGlobalVar = std::make_unique<TGlobalVar>();
}

void FreeGlobalVar() {
    gGlobalVar.reset();
}

namespace {
// The constant exists for its initialiser, which registers the reset while the program loads.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Foundation, &FreeGlobalVar);
} // namespace
