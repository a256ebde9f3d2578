#pragma once
// The program-wide utility object: message boxes, the wait cursor, IPv4 and
// MAC text parsing, byte and hex dumps, an INI reader for files outside
// files/, and the diagnostic log of a developer's machine. One instance,
// gGlobalVar, lives from the program entry to shut-down.
#include "Bytes.h"

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class QTextEdit;
class QWidget;

class TGlobalVar {
public:
    // Decides once whether the log is on (the developer marker exists now)
    // and writes the start lines.
    TGlobalVar();

    // The log is on for the whole run, or off for the whole run.
    bool DiagOn = false;
    QString LogRoot;
    QString BuildStamp;
    QString DriveRoot;
    QString DevFolder;
    QString LineEnd;
    QString ExeDir;
    QString PathSep;
    QString TitleError;
    QString TitleMessage;
    QString TitleWarn;
    QMutex LogLock;

    // Boxes and cursor.
    void ShowInfo(const QString& text) const;
    void ShowMsgBox(const QString& text) const;
    void ShowMsgBox2(const QString& text) const { ShowMsgBox(text); }
    void BeginWaitCursor(QWidget* control) const;
    void EndWaitCursor(QWidget* control) const;

    // Parsing and bytes.
    bool IsValidIp(const QString& text) const;
    bool IsValidIpStrict(const QString& text) const;
    // Four dotted parts into out; only the low 8 bits of each part are kept.
    // False on a part that is no integer; the parts before it are written.
    bool IpStrToBytes(const QString& text, std::array<std::uint8_t, 4>& out) const;
    // Up to six leading hex pairs into out (a MAC written without separators);
    // false at a pair that is not hex, the pairs before it written.
    bool HexStrToBytes(const QString& text, std::array<std::uint8_t, 6>& out) const;
    int CountSubstr(const QString& sub, const QString& text) const;
    // " 1B 1C": a blank and two upper-case digits per byte; count bytes from start.
    void BytesToHexStr(std::span<const std::uint8_t> bytes, int start, int count, QString& out) const;
    // ",3:27,4:28": index and value of count bytes from start.
    void BytesToDecList(std::span<const std::uint8_t> bytes, int start, int count, QString& out) const;
    // The ANSI bytes of the text into the buffer; false, writing nothing, when they do not fit.
    bool StrToAnsiBuf(const QString& text, std::span<std::uint8_t> buffer) const;
    // All bytes into the buffer; false, writing nothing, when they do not fit.
    bool BytesToBuf(std::span<const std::uint8_t> bytes, std::span<std::uint8_t> buffer) const;
    // Reverses bytes 0 to high in place; nothing for high -1 (or beyond the buffer).
    void ReverseBytes(std::span<std::uint8_t> buffer, int high) const;
    void AssignByte(std::uint8_t& dest, std::uint8_t value) const { dest = value; }
    void AssignInt(int& dest, int value) const { dest = value; }
    void AssignStr(QString& dest, const QString& text) const { dest = text; }
    void AssignAnsiStr(QByteArray& dest, const QByteArray& text) const { dest = text; }
    void CopyStr(const QString& text, QString& out) const { out = text; }
    void CopyStr2(const QString& text, QString& out) const { out = text; }

    // Files and log.
    QString ReadIniString(const QString& path, const QString& section, const QString& key) const;
    void Log(const QString& text) { WriteLog(text); }
    // Appends a line when the log is on; a failed write is skipped.
    void WriteLog(const QString& text);
    QString GetLogDir() const;
    QString GetLogFileName() const;
    QString GetSendAreaFile() const;
    // Appends the lines of the send-area file to the edit; false when there is none.
    bool LoadSendAreaFile(QTextEdit* richEdit) const;
    void Trace(const QString&) const {}
};

extern std::unique_ptr<TGlobalVar> gGlobalVar;

// Creates gGlobalVar when it does not exist; FreeGlobalVar frees it.
void InitGlobalVar();
void FreeGlobalVar();
