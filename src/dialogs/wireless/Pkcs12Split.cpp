/*
 * Runs openssl three times on a temporary copy of a PKCS #12 file and collects the key, the client
 * certificate and the CA certificates as bytes. The splitter copies the file, then for each entry
 * of the run table builds the arguments, lets RunAndWait feed the pass phrase and reads the output
 * file back. The first run that fails for good ends the split, and its error output decides the
 * outcome and the detail text. The temporary folder lives as long as split() does, so the outputs
 * must be read before it returns.
 */
#include "Pkcs12Split.h"

#include "FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kStartTimeoutMs = 5000;
constexpr int kKillTimeoutMs = 2000;

struct OutputRun {
    const char* file;
    QStringList options;
};

// The key without encryption, so the printer can use it; the certificate runs
// must say -nokeys, or the private key would go into the certificate files.
const OutputRun kRuns[] = {
    {"Clientkey.pem", {QStringLiteral("-nocerts"), QStringLiteral("-nodes")}},
    {"ClientCert.pem", {QStringLiteral("-clcerts"), QStringLiteral("-nokeys")}},
    {"RootCA.pem", {QStringLiteral("-cacerts"), QStringLiteral("-nokeys")}},
};

// The pass phrase leaves no copy of ours behind in memory.
struct WipedBytes {
    QByteArray bytes;
    ~WipedBytes() { bytes.fill('\0'); }
};

// The output is lowercased first, so the texts searched for must be lowercase as well.
bool SaysWrongPassphrase(const QByteArray& errorOutput) {
    const QByteArray text = errorOutput.toLower();
    return text.contains("invalid password") || text.contains("mac verify error");
}

// The first line of what the program reported, for the message.
QString FirstLine(const QByteArray& errorOutput) {
    for (const QByteArray& line : errorOutput.split('\n'))
        if (!line.trimmed().isEmpty())
            return QString::fromLocal8Bit(line.trimmed());
    return {};
}

// Start and timeout are asked first, because both leave the exit code at -1 and would otherwise
// read as "openssl exit code -1". A run that ended with 1 gives "openssl exit code 1: " and the
// first reported line.
QString FailureDetail(const RunResult& run) {
    if (!run.started)
        return QStringLiteral("openssl could not be started");
    if (run.timedOut)
        return QStringLiteral("openssl did not finish in time");
    const QString line = FirstLine(run.errorOutput);
    return QStringLiteral("openssl exit code %1").arg(run.exitCode) +
           (line.isEmpty() ? QString() : ": " + line);
}

} // namespace

QString FindOpenSsl() {
    // The search path only: a program of that name in the current folder is
    // never taken.
    return QStandardPaths::findExecutable(QStringLiteral("openssl"));
}

RunResult RunAndWait(const QString& program, const QStringList& arguments, const QString& folder,
                     const QByteArray& input, int timeoutMs) {
    RunResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    // Standard error stays a channel of its own because it is what the caller gets as errorOutput;
    // standard output is discarded.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadWrite);
    if (!process.waitForStarted(kStartTimeoutMs))
        return result;
    result.started = true;
    process.write(input);
    // The program sees the end of its input after the pass phrase, so a further read from it ends
    // instead of waiting for the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        result.timedOut = true;
        process.kill();
        // kill() does not wait for the end itself; this gives the process up to two seconds to go
        // before the caller moves on.
        process.waitForFinished(kKillTimeoutMs);
        return result;
    }
    result.errorOutput = process.readAllStandardError();
    // A crashed program keeps the exit code -1 and so counts as failed.
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

bool CopyFileTo(const QString& source, const QString& target, QString* error) {
    // QFile::copy does not overwrite, so an existing target has to go first.
    QFile::remove(target);
    QFile file(source);
    if (file.copy(target))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

Pkcs12Splitter::Pkcs12Splitter(QString program, int timeoutMs)
    : program_(std::move(program)), timeoutMs_(timeoutMs) {}

Pkcs12Splitter::Result Pkcs12Splitter::split(const QString& pkcs12Path, const QString& passphrase) const {
    Result result;
    if (program_.isEmpty()) {
        result.outcome = Outcome::ToolMissing;
        return result;
    }
    // Owner-only, and removed with everything in it on every way out.
    QTemporaryDir folder;
    // The outcome stays at its default, ToolFailed, here.
    if (!folder.isValid()) {
        result.detail = folder.errorString();
        return result;
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString working = folder.filePath(QStringLiteral("Certificate.p12"));
    if (!CopyFileTo(pkcs12Path, working, &result.detail)) {
        result.outcome = Outcome::FileUnreadable;
        return result;
    }
    // As typed: blanks belong to the pass phrase. openssl reads one line.
    const WipedBytes input{passphrase.toUtf8() + '\n'};
    // In the order of kRuns: the loop pairs both by index, so a run added or moved there needs the
    // same change here.
    BArr* outputs[] = {&result.keyFile, &result.certFile, &result.caFile};
    for (std::size_t i = 0; i < std::size(kRuns); ++i) {
        const QString output = folder.filePath(QString::fromLatin1(kRuns[i].file));
        QStringList arguments = {
            QStringLiteral("pkcs12"), QStringLiteral("-in"),  working, QStringLiteral("-passin"),
            QStringLiteral("stdin"),  QStringLiteral("-out"), output};
        arguments += kRuns[i].options;
        RunResult run = RunAndWait(program_, arguments, folder.path(), input.bytes, timeoutMs_);
        // Only a run that ended by itself with a failure is repeated; one that never started or
        // ran out of time would gain nothing but a second wait.
        if (run.started && !run.timedOut && run.exitCode != 0)
            run = RunAndWait(program_, arguments + QStringList{QStringLiteral("-legacy")}, folder.path(),
                             input.bytes, timeoutMs_);
        // Covers a missing start and a timeout too, as both leave -1. Outputs of earlier runs
        // remain in the result, so a caller must go by the outcome and not by filled fields: if
        // the second run fails, keyFile is already set.
        if (run.exitCode != 0) {
            // After a retry, run holds the second attempt, so the outcome and the detail come from
            // its output.
            result.outcome =
                SaysWrongPassphrase(run.errorOutput) ? Outcome::WrongPassphrase : Outcome::ToolFailed;
            result.detail = FailureDetail(run);
            return result;
        }
        *outputs[i] = ReadFileBytes(output);
    }
    result.outcome = Outcome::Done;
    return result;
}
