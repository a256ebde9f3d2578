#include "Pkcs12Files.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

Pkcs12Files::Pkcs12Files() {
    // Elliptic-curve keys: quick to make, and any key kind splits the same way.
    const QStringList ecKey = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
    ok_ =
        dir_.isValid() &&
        openssl(QStringList{"req", "-x509", "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                            "/CN=Test Root CA"} +
                ecKey) &&
        openssl(QStringList{"req", "-keyout", "client.key", "-out", "client.csr", "-subj", "/CN=printer-01"} +
                ecKey) &&
        openssl({"x509", "-req", "-in", "client.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                 "-out", "client.pem", "-days", "2"});
    clientCert_ = readPem("client.pem");
    caCert_ = readPem("ca.pem");
}

QByteArray Pkcs12Files::readPem(const QString& name) const {
    QFile file(dir_.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray text = file.readAll();
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

bool Pkcs12Files::openssl(const QStringList& arguments, const QByteArray& input) {
    const QString program = QStandardPaths::findExecutable("openssl");
    if (program.isEmpty()) {
        error_ = "openssl is not on the search path";
        return false;
    }
    QProcess process;
    process.setWorkingDirectory(dir_.path());
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        error_ =
            "openssl " + arguments.join(' ') + ": " + QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

QString Pkcs12Files::make(const QString& name, const QString& passphrase, bool withCa, bool legacy) {
    QStringList arguments = {"pkcs12",     "-export", "-in", "client.pem", "-inkey",
                             "client.key", "-out",    name,  "-passout",   "stdin"};
    if (withCa)
        arguments += {"-certfile", "ca.pem"};
    if (legacy)
        arguments += "-legacy";
    if (!ok_ || !openssl(arguments, passphrase.toUtf8() + '\n'))
        return {};
    return dir_.filePath(name);
}
