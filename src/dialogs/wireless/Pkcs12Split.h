#pragma once
// Splits a PKCS #12 file (.p12, .pfx) into the client key, the client
// certificate and the CA certificates with the openssl program. The program
// is taken from the search path only and run without a shell; the pass phrase
// reaches it on standard input and nowhere else. Every file of the split lives
// in a private temporary folder that is gone when split() returns: the caller
// gets the three outputs as bytes.
#include "Bytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The openssl program on the search path; empty when there is none.
QString FindOpenSsl();

struct RunResult {
    bool started = false;
    bool timedOut = false;
    int exitCode = -1; // -1 unless the program ran to its end
    QByteArray errorOutput;
};

// Runs the program with the arguments in `folder`, hands it `input` on
// standard input and closes that channel, and waits up to timeoutMs for its
// end (a program still running then is killed).
RunResult RunAndWait(const QString& program, const QStringList& arguments, const QString& folder,
                     const QByteArray& input, int timeoutMs);

// Copies the file whole; false with the reason in *error.
bool CopyFileTo(const QString& source, const QString& target, QString* error);

class Pkcs12Splitter {
public:
    enum class Outcome {
        Done,
        ToolMissing,     // no openssl on the search path
        FileUnreadable,  // the chosen file could not be copied
        WrongPassphrase, // the file refused the pass phrase
        ToolFailed,      // openssl failed otherwise, or took too long
    };
    struct Result {
        Outcome outcome = Outcome::ToolFailed;
        QString detail; // the reason of a failure, for the message
        BArr keyFile;   // the outputs as openssl wrote them
        BArr certFile;
        BArr caFile;
    };

    static constexpr int kDefaultTimeoutMs = 30000;

    explicit Pkcs12Splitter(QString program = FindOpenSsl(), int timeoutMs = kDefaultTimeoutMs);

    // Three runs on a private copy of the file: the key (-nocerts -nodes),
    // the client certificate (-clcerts -nokeys) and the CA certificates
    // (-cacerts -nokeys). A run that fails is tried once more with -legacy,
    // for files encrypted with the older ciphers (RC2, 3DES).
    Result split(const QString& pkcs12Path, const QString& passphrase) const;

private:
    QString program_;
    int timeoutMs_;
};
