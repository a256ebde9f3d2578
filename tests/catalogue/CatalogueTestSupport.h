#pragma once
// Helpers shared by the catalogue tests.
#include "Global.h"
#include "ModelNames.h"
#include "ProgramContext.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace cattest {

// The identifiers and machine codes the tests configure; distinct enough that
// one never contains another.
inline ModelIdConfig TestIdConfig() {
    return ModelIdConfig{{QStringLiteral("VID_1A2B&PID_0001"), QStringLiteral("VID_3C4D&PID_0002"),
                          QStringLiteral("VID_3C4D&PID_0003"), QStringLiteral("VID_3C4D&PID_0004")},
                         {QStringLiteral("A1B2C3D4E5F60708"), QStringLiteral("1122334455667788"),
                          QStringLiteral("8877665544332211")}};
}

// Installs a configuration for one test and restores the previous one.
class ScopedIdConfig {
public:
    explicit ScopedIdConfig(const ModelIdConfig& config = TestIdConfig()) : saved_(GetModelIdConfig()) {
        SetModelIdConfig(config);
    }
    ~ScopedIdConfig() { SetModelIdConfig(saved_); }
    ScopedIdConfig(const ScopedIdConfig&) = delete;
    ScopedIdConfig& operator=(const ScopedIdConfig&) = delete;

private:
    ModelIdConfig saved_;
};

// A device path as the USB enumeration gives it, with the identifier inside.
inline QString DevicePath(const QString& usbId) {
    return QStringLiteral("\\\\?\\usb#") + usbId + QStringLiteral("#5&2a1b3c4d&0&2#{a5dcbf10-6530}");
}

// The distinct non-empty names of a comma-framed list.
inline QStringList Members(const QString& list) {
    QStringList names;
    for (const QString& name : list.split(QLatin1Char(',')))
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    return names;
}

// A program folder of one test's own with its files/ folder: gFilesDir and
// the program folder point into it while the object lives.
class ScopedFilesDir {
public:
    ScopedFilesDir() : saved_(gFilesDir) {
        QDir(dir_.path()).mkdir(QStringLiteral("files"));
        gFilesDir = Path();
        SetProgramFolder(dir_.path() + QLatin1Char('/'));
    }
    ~ScopedFilesDir() {
        gFilesDir = saved_;
        SetProgramFolder(QString());
    }
    ScopedFilesDir(const ScopedFilesDir&) = delete;
    ScopedFilesDir& operator=(const ScopedFilesDir&) = delete;

    // The files/ folder, also the program folder's (Option.ini is read there).
    QString Path() const { return dir_.path() + QStringLiteral("/files/"); }
    void Write(const QString& name, const QByteArray& content) const {
        QFile file(Path() + name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(content);
    }

private:
    QTemporaryDir dir_;
    QString saved_;
};

} // namespace cattest
