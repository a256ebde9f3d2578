#pragma once
// PKCS #12 files made at run time with the real openssl, in a folder of the
// test's own: a CA, a client certificate signed by it, and the files a user
// would pick (with and without the CA, protected with the current ciphers or
// the older RC2 ones). Pass phrases reach openssl on standard input.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class Pkcs12Files {
public:
    Pkcs12Files();

    bool ok() const { return ok_; }
    QString error() const { return error_; }

    // A .p12 file in the folder; empty after a failure (see error()).
    QString make(const QString& name, const QString& passphrase, bool withCa, bool legacy = false);

    // The PEM texts openssl wrote, without their final line end.
    QByteArray clientCertPem() const { return clientCert_; }
    QByteArray caCertPem() const { return caCert_; }
    QString folder() const { return dir_.path(); }

    // Runs openssl in the folder; false with its report in error().
    bool openssl(const QStringList& arguments, const QByteArray& input = {});

private:
    QByteArray readPem(const QString& name) const;

    QTemporaryDir dir_;
    bool ok_ = false;
    QString error_;
    QByteArray clientCert_;
    QByteArray caCert_;
};
