// Passwords typed into the Wi-Fi dialogs reach the printer and nothing else:
// on a developer's machine, with the diagnostic logs on, no file the program
// writes and no box holds them, as text or as a hex dump of their frames.
#include "DeveloperMode.h"
#include "Global.h"
#include "WifiSettingFixture.h"

#include <QDirIterator>

namespace {

// With developer mode switched on and every program path below a temporary root, the tests type
// passwords into the Wi-Fi dialogs and then search for them. SetUp creates the marker files that
// turn the diagnostic logs on. Each test writes through a dialog, checks that the emulated printer
// holds the password, and closes the windows. After that the files below the root and the recorded
// boxes are searched for the secret. The windows must go first, because a log still open could
// hold text that has not reached the disk.
class WifiSecrets : public WifiSettingFixture {
protected:
    void SetUp() override {
        WifiSettingFixture::SetUp();
        DeveloperMarkerPaths markers;
        markers.devFolder = root.path() + "/dev/";
        markers.devMarker = root.path() + "/dev/marker";
        markers.secondMarker = root.path() + "/second";
        markers.realPrefix = root.path() + "/real_";
        markers.realName = "marker";
        // QFile::open creates a file but no missing folder, so the folder has to exist before the
        // markers are made.
        QDir().mkpath(markers.devFolder);
        // Two empty files are enough here; each is closed when its QFile leaves the loop body.
        // Nothing is created for realPrefix and realName.
        for (const QString& marker : {markers.devMarker, markers.secondMarker}) {
            QFile file(marker);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        SetDeveloperMarkerPaths(markers);
        // If the markers were not picked up the logs would stay off, so a fatal failure here keeps
        // the test body from running.
        ASSERT_TRUE(IsDebugMode());
    }
    void TearDown() override {
        // The base goes first, so the windows are taken down while the marker paths still point
        // into this test's root.
        WifiSettingFixture::TearDown();
        ResetDeveloperMarkerPaths();
        // The flag is a global that outlives the fixture; left set, it would carry over to later
        // tests in the same process.
        gDebugMode = false;
    }

    // The forms a secret could take in a file or a box.
    static QList<QByteArray> formsOf(const QString& secret) {
        const QByteArray utf8 = secret.toUtf8();
        // A QString counts UTF-16 units of two bytes, so the 13 characters of "Stn-Pass-7391" give
        // 26 bytes.
        QByteArray utf16(reinterpret_cast<const char*>(secret.utf16()), secret.size() * 2);
        // For "Ap-" the hex forms are "41702D", "41 70 2D" and "41 70 2d".
        return {utf8, utf16, utf8.toHex().toUpper(), utf8.toHex(' ').toUpper(), utf8.toHex(' ')};
    }
    // Every file below the program's root that holds the secret in any form.
    QStringList filesHolding(const QString& secret) const {
        QStringList found;
        QDirIterator files(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            for (const QByteArray& form : formsOf(secret))
                if (bytes.contains(form))
                    found << file.fileName();
        }
        return found;
    }
    QStringList logFiles() const {
        QStringList logs;
        QDirIterator files(root.path() + "/dev", {"*.log"}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString name = files.next();
            // A log that was created but holds nothing does not count as proof that logging ran.
            if (QFileInfo(name).size() > 0)
                logs << name;
        }
        return logs;
    }
    void expectNowhereButThePrinter(const QString& secret) {
        // Without this check the search below would also pass when no log was written at all.
        EXPECT_FALSE(logFiles().isEmpty()) << "the diagnostic log is on";
        EXPECT_EQ(filesHolding(secret), QStringList());
        for (const BoxTestHook::Shown& box : boxes.shown())
            for (const QString& text : {box.request.title, box.request.text, box.request.inputText})
                EXPECT_FALSE(text.contains(secret)) << text.toStdString();
    }
};

TEST_F(WifiSecrets, TheFullDialogsPasswordsGoToThePrinterOnly) {
    const QString station = QStringLiteral("Stn-Pass-7391");
    const QString accessPoint = QStringLiteral("Ap-Pass-5528");
    stationPrinter();
    printer.setAckModeFor(136, EmulatedPrinter::AckMode::Accepted);
    printer.setSaveAck(0);
    printer.setTextAnswer("getval", "\"wifi_status\"", {'1', 0});
    startWithPrinter("ZW-G6 PRO");
    dialogs.expect("TfrmWifiSetting_Mobile_2", [&](QDialog& d) {
        type(d, "edtWifiSTA_Pwd", station);
        click(d, "btnWrite");
        pick(d, "cmbWifiMode", text("Lang_WifiModeCaptionAP"));
        pick(d, "cmbWifiAP_PwdNeeded", text("Lang_NeededY"));
        type(d, "edtWifiAP_Pwd", accessPoint);
        click(d, "btnWrite");
        // The read brings the stored passwords back from the printer, so the answers are covered
        // by the search as well as the writes.
        click(d, "btnRead");
        EXPECT_EQ(control<QLineEdit>(d, "edtWifiAP_Pwd")->echoMode(), QLineEdit::Password);
    });
    press("btnWifi");
    settle();
    // The passwords must have arrived; if they had not been sent, finding them nowhere would prove
    // nothing.
    EXPECT_EQ(printer.key(1, 125), Field(station.toStdString()));
    EXPECT_EQ(printer.key(1, 123), Field(accessPoint.toStdString()));
    windows.reset(); // every file written and closed
    expectNowhereButThePrinter(station);
    expectNowhereButThePrinter(accessPoint);
}

TEST_F(WifiSecrets, TheSimpleDialogsPasswordGoesToThePrinterOnly) {
    const QString station = QStringLiteral("Simple-Pass-8812");
    stationPrinter();
    // This dialog waits for an acknowledgement after each key, so all keys are set to accept, not
    // just 136 as above.
    printer.setAckMode(EmulatedPrinter::AckMode::Accepted);
    startWithPrinter("ZW-G655PRO");
    dialogs.expect("TfrmWifiSetting_Mobile_3", [&](QDialog& d) {
        type(d, "edtWifiSTA_Pwd", station);
        click(d, "btnWrite");
    });
    press("btnWifi");
    settle();
    EXPECT_EQ(printer.key(1, 125), Field(station.toStdString()));
    windows.reset();
    expectNowhereButThePrinter(station);
}

} // namespace
