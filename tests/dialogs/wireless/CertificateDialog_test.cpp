// The enterprise certificate dialog against the emulated printer: PKCS #12
// files made at run time with the real openssl and split by the dialog, the
// PEM texts the printer receives after each do command, the printer's
// answers, the server account, and the shared-port mode another dialog uses.
#include "CertificateHandOver.h"
#include "FileDialogs.h"
#include "Pkcs12Files.h"
#include "ScopedEnv.h"
#include "WirelessFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const char* const kCertCommand = "\"wifi_client_cert\"";
const char* const kKeyCommand = "\"wifi_client_key\"";
const char* const kCaCommand = "\"wifi_root_ca\"";

QByteArray Text(const BArr& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

class CertificateDialog : public WirelessFixture {
protected:
    void SetUp() override {
        WirelessFixture::SetUp();
        ASSERT_TRUE(scratch.isValid());
        startWithPrinter(QStringLiteral("ZW-G365"));
    }

    // The main window's certificate handler (its button sits on a page the
    // window keeps hidden; the full Wi-Fi dialog is the other way in).
    void openFromMainWindow(const std::function<void(QDialog&)>& step) {
        dialogs.expect("TForm20", step);
        dialogs.run([this] { windows->Main->btnWifiSecret->click(); });
        EXPECT_TRUE(dialogs.pending().isEmpty());
        EXPECT_TRUE(dialogs.unexpected().isEmpty());
        dialogs.clear();
    }

    // As another dialog opens it: made through the factory, given its
    // properties, shown modally; the dialog is handed back for reading.
    std::unique_ptr<QDialog> openHandedOver(int authMode, bool sharedPort,
                                            const std::function<void(QDialog&)>& step) {
        std::unique_ptr<QDialog> form = DialogFactory::instance().create("TForm20");
        form->setProperty(kPropAuthMode, authMode);
        form->setProperty(kPropSharedPort, sharedPort);
        dialogs.expect("TForm20", step);
        dialogs.run([&form] { form->exec(); });
        EXPECT_TRUE(dialogs.pending().isEmpty());
        dialogs.clear();
        return form;
    }

    QString writeScratch(const QString& name, const QByteArray& bytes) {
        QFile file(scratch.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    void chooseBatchFile(QDialog& d, const QString& path, const QString& passphrase) {
        fileDialogs.answerNext(path);
        control<QPushButton>(d, "btnSelcetCa")->click();
        QTest::keyClicks(control<QLineEdit>(d, "txtcertPassword"), passphrase);
    }

    void chooseSingleKind(QDialog& d) { control<QComboBox>(d, "cmbDownloadType")->setCurrentIndex(1); }

    std::vector<std::string> certificateCommands() const {
        std::vector<std::string> names;
        for (const auto& command : printer.textCommands())
            if (command.verb == "do" && QByteArray::fromStdString(command.name).startsWith("\"wifi_"))
                names.push_back(command.name);
        return names;
    }

    QTemporaryDir scratch;
    FileDialogTestHook fileDialogs;
};

const QByteArray kCertFile = "-----BEGIN CERTIFICATE-----\nMIIBszCCAVmgAwIBAgIU\n-----END CERTIFICATE-----\n";

TEST_F(CertificateDialog, SplitsTheFileAndSendsEachBlockAfterItsCommand) {
    Pkcs12Files files;
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    QTemporaryDir temp;
    const ScopedEnv tmp("TMPDIR", temp.path().toUtf8());
    for (const bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy RC2" : "current ciphers");
        const QString path = files.make(legacy ? "legacy.p12" : "client.p12", "s3cret pass", true, legacy);
        ASSERT_FALSE(path.isEmpty()) << files.error().toStdString();
        const std::size_t before = certificates.payloads().size();
        openFromMainWindow([&](QDialog& d) {
            auto* passphrase = control<QLineEdit>(d, "txtcertPassword");
            EXPECT_EQ(passphrase->echoMode(), QLineEdit::Password);
            EXPECT_EQ(control<QLineEdit>(d, "txtPassword")->echoMode(), QLineEdit::Password);
            EXPECT_FALSE(control<QCheckBox>(d, "chkShowCertPassword")->isChecked());
            chooseBatchFile(d, path, "s3cret pass");
            EXPECT_EQ(control<QLineEdit>(d, "txtlblCertificate")->text(), path);
            control<QPushButton>(d, "btnDownload")->click();
            settle();
        });
        const auto payloads = certificates.payloads();
        ASSERT_EQ(payloads.size(), before + 3);
        EXPECT_EQ(payloads[before].command, kCertCommand);
        EXPECT_EQ(Text(payloads[before].pem), files.clientCertPem());
        EXPECT_EQ(payloads[before + 1].command, kKeyCommand);
        const QByteArray key = Text(payloads[before + 1].pem);
        EXPECT_TRUE(key.startsWith("-----BEGIN PRIVATE KEY-----\n"));
        EXPECT_TRUE(key.endsWith("\n-----END PRIVATE KEY-----"));
        EXPECT_EQ(payloads[before + 2].command, kCaCommand);
        EXPECT_EQ(Text(payloads[before + 2].pem), files.caCertPem());
        EXPECT_EQ(boxes.last().text, gDownloadSuccess);
        EXPECT_EQ(boxes.last().icon, QMessageBox::Information);
    }
    EXPECT_TRUE(printer.unparsed().empty());
    // No working file is left: not in the temporary folder, not beside the program.
    EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QDir(root.path()).entryList({"*.pem", "*.p12"}, QDir::Files).isEmpty());
}

TEST_F(CertificateDialog, ASplitThatCannotGiveAllThreeSendsNothing) {
    Pkcs12Files files;
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    const QString withCa = files.make("with-ca.p12", "secret", true);
    const QString withoutCa = files.make("without-ca.p12", "secret", false);
    QTemporaryDir emptyPath;
    const struct {
        const char* what;
        QString path;
        const char* typed;
        bool noOpenssl;
        const char* message;
    } cases[] = {
        {"a file without CA", withoutCa, "secret", false, "certificateNoRootCA"},
        {"a wrong pass phrase", withCa, "Secret", false, "certificatePassphraseWrong"},
        {"a pass phrase of blanks", withCa, "   ", false, "certificateTip1"},
        {"no openssl on the search path", withCa, "secret", true, "certificateToolMissing"},
    };
    const int connections = emulator.connectionCount();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<ScopedEnv> path;
        if (c.noOpenssl)
            path.emplace("PATH", emptyPath.path().toUtf8());
        const std::size_t boxesBefore = boxes.count();
        openFromMainWindow([&](QDialog& d) {
            chooseBatchFile(d, c.path, c.typed);
            control<QPushButton>(d, "btnDownload")->click();
            EXPECT_TRUE(control<QPushButton>(d, "btnDownload")->isEnabled());
        });
        ASSERT_EQ(boxes.count(), boxesBefore + 1);
        EXPECT_EQ(boxes.last().text, text(c.message));
        EXPECT_FALSE(text(c.message).isEmpty());
        EXPECT_EQ(boxes.last().icon, QMessageBox::Critical);
    }
    EXPECT_TRUE(certificates.payloads().empty());
    EXPECT_TRUE(certificateCommands().empty());
    EXPECT_EQ(emulator.connectionCount(), connections); // the port was never opened
}

TEST_F(CertificateDialog, OnlyAnExactOkAcceptsAText) {
    const QString path = writeScratch("client-cert.pem", kCertFile);
    const struct {
        const char* what;
        BArr reply;
        bool inTwoReads;
        bool accepted;
    } cases[] = {
        {"OK", Bytes("OK"), false, true},  {"O, then K", Bytes("OK"), true, true},
        {"ok", Bytes("ok"), false, false}, {"OK with a line end", Bytes("OK\r\n"), false, false},
        {"silence", {}, false, false},
    };
    openFromMainWindow([&](QDialog& d) {
        chooseSingleKind(d);
        EXPECT_FALSE(control<QWidget>(d, "GCertificateDownload")->isVisible());
        fileDialogs.answerNext(path);
        control<QPushButton>(d, "btnSelcetPem2")->click();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            certificates.setReply(kCertCommand, c.reply);
            EmulatorFaults faults;
            if (c.inTwoReads) {
                faults.splitChunk = 1;
                faults.splitGapMs = 80;
            }
            emulator.setFaults(faults);
            control<QPushButton>(d, "btnClientCert")->click();
            EXPECT_EQ(boxes.last().text, c.accepted ? gDownloadSuccess : gErr_ReadData);
            // The file goes whole; the printer takes it up to its END line.
            ASSERT_FALSE(certificates.payloads().empty());
            EXPECT_EQ(Text(certificates.payloads().back().pem), kCertFile.trimmed());
        }
    });
    EXPECT_EQ(certificates.payloads().size(), std::size(cases));
    EXPECT_TRUE(printer.unparsed().empty());
}

TEST_F(CertificateDialog, AfterATextIsRefusedTheRestStaysUnsent) {
    Pkcs12Files files;
    ASSERT_TRUE(files.ok()) << files.error().toStdString();
    const QString path = files.make("client.p12", "secret", true);
    certificates.setReply(kKeyCommand, Bytes("ok"));
    openFromMainWindow([&](QDialog& d) {
        chooseBatchFile(d, path, "secret");
        control<QPushButton>(d, "btnDownload")->click();
    });
    EXPECT_EQ(boxes.last().text, gErr_ReadData);
    EXPECT_EQ(certificateCommands(), (std::vector<std::string>{kCertCommand, kKeyCommand}));
}

TEST_F(CertificateDialog, SingleFilesGoWholeAndNamesWithBlanksAreRefused) {
    const QByteArray ecKey = "-----BEGIN EC PRIVATE KEY-----\nMHcCAQEEI\n-----END EC PRIVATE KEY-----\n";
    const QString keyPath = writeScratch("client-key.pem", ecKey);
    const QString blankName = writeScratch("my key.pem", ecKey);
    openFromMainWindow([&](QDialog& d) {
        chooseSingleKind(d);
        auto* keyBox = control<QLineEdit>(d, "txtClientkey");
        fileDialogs.answerNext(blankName);
        control<QPushButton>(d, "btnSelcetPem1")->click();
        EXPECT_EQ(boxes.last().text, text("msgASCIIFileName"));
        EXPECT_TRUE(keyBox->text().isEmpty());
        control<QPushButton>(d, "btnClientkey")->click(); // no file: nothing happens
        fileDialogs.answerNext(keyPath);
        control<QPushButton>(d, "btnSelcetPem1")->click();
        EXPECT_EQ(keyBox->text(), keyPath);
        EXPECT_FALSE(keyBox->isEnabled());
        control<QPushButton>(d, "btnClientkey")->click();
    });
    ASSERT_EQ(certificates.payloads().size(), 1u);
    EXPECT_EQ(certificates.payloads()[0].command, kKeyCommand);
    EXPECT_EQ(Text(certificates.payloads()[0].pem), ecKey.trimmed());
    EXPECT_EQ(boxes.last().text, gDownloadSuccess);
}

// A certificate file holds a few kilobytes: a larger file (here a sparse one
// of 81 MB) is refused unread, whichever way it is sent.
TEST_F(CertificateDialog, AFileTooLargeForACertificateIsRefusedUnread) {
    const QString pem = writeScratch("big.pem", kCertFile);
    const QString bundle = writeScratch("big.p12", QByteArray());
    for (const QString& path : {pem, bundle})
        ASSERT_TRUE(QFile::resize(path, 81 << 20));
    const QString edge = writeScratch("edge.pem", kCertFile + QByteArray(64 * 1024 - kCertFile.size(), '\n'));
    openFromMainWindow([&](QDialog& d) {
        const std::size_t before = boxes.count();
        chooseBatchFile(d, bundle, "secret");
        control<QPushButton>(d, "btnDownload")->click();
        chooseSingleKind(d);
        fileDialogs.answerNext(pem);
        control<QPushButton>(d, "btnSelcetPem2")->click();
        control<QPushButton>(d, "btnClientCert")->click();
        QStringList texts;
        for (const auto& shown : boxes.shown())
            texts << shown.request.text;
        const QString refusal = text("certificateTooLarge").replace("{1}", "64");
        EXPECT_EQ(texts.mid(static_cast<int>(before)), (QStringList{QString(refusal).replace("{0}", bundle),
                                                                    QString(refusal).replace("{0}", pem)}));
        fileDialogs.answerNext(edge);
        control<QPushButton>(d, "btnSelcetPem2")->click();
        control<QPushButton>(d, "btnClientCert")->click();
    });
    ASSERT_EQ(certificates.payloads().size(), 1u) << "64 KB is still a certificate file";
    EXPECT_EQ(boxes.last().text, gDownloadSuccess);
}

TEST_F(CertificateDialog, AccountIsCheckedByModeThenSentAsTyped) {
    const QString forty(40, QLatin1Char('u'));
    const struct {
        const char* what;
        int mode;
        QString user, password, domain;
        const char* refusal; // nullptr: sent
        BArr frames;
        bool passwordSent;
    } cases[] = {
        {"EAP-PEAP without user name", 2, "", "pw", "corp", "usernameEmptyTip", {}, false},
        {"EAP-PEAP with a password of blanks", 2, "user", "   ", "", "passwordEmptyTip", {}, false},
        {"EAP-TLS without domain", 1, "user", "pw", " ", "domianEmptyTip", {}, false},
        {"nothing required, nothing typed", 0, "", "", "", nullptr, {}, false},
        {"EAP-PEAP", 2, forty, " pw ", "corp", nullptr,
         Join({SetKey(160, Field(std::string(32, 'u'), 32)), SetKey(125, Field(" pw ", 32)),
               SetKey(161, Field("corp", 32))}),
         true},
        {"EAP-TLS, domain only", 1, "", "", "corp", nullptr, SetKey(161, Field("corp", 32)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int connections = emulator.connectionCount();
        const std::size_t from = emulator.receivedCount();
        const auto form = openHandedOver(c.mode, false, [&](QDialog& d) {
            control<QLineEdit>(d, "txtUsername")->setText(c.user);
            control<QLineEdit>(d, "txtPassword")->setText(c.password);
            control<QLineEdit>(d, "txtDomain")->setText(c.domain);
            control<QPushButton>(d, "btnSet")->click();
            settle();
        });
        EXPECT_EQ(boxes.last().text, c.refusal ? text(c.refusal) : gParaSet_OK);
        const BArr all = emulator.receivedBytes();
        EXPECT_EQ(BArr(all.begin() + static_cast<std::ptrdiff_t>(from), all.end()), c.frames);
        if (c.refusal) {
            EXPECT_EQ(emulator.connectionCount(), connections); // checked before the port opens
        }
        EXPECT_EQ(form->property(kPropEnterprisePasswordSent).toBool(), c.passwordSent);
    }
}

TEST_F(CertificateDialog, SharedPortIsUsedAsItIsAndLeftOpen) {
    const QString path = writeScratch("root-ca.pem", kCertFile);
    // Without the caller's open port nothing goes out.
    openHandedOver(2, true, [&](QDialog& d) {
        control<QLineEdit>(d, "txtUsername")->setText("user");
        control<QLineEdit>(d, "txtPassword")->setText("pw");
        control<QPushButton>(d, "btnSet")->click();
    });
    EXPECT_EQ(boxes.last().text, portFailureText("_Err_OpenPort", "PortReason_NotOpen", -8));
    EXPECT_FALSE(printer.key(zone(), 160));

    TDevNewPrt& device = *gZorvVar->Device;
    const int connections = emulator.connectionCount() + 1;
    ASSERT_TRUE(device.OpenPortShowError());
    ASSERT_TRUE(emulator.waitForConnections(connections));
    const auto form = openHandedOver(2, true, [&](QDialog& d) {
        control<QLineEdit>(d, "txtUsername")->setText("user");
        control<QLineEdit>(d, "txtPassword")->setText("pw");
        control<QPushButton>(d, "btnSet")->click();
        chooseSingleKind(d);
        fileDialogs.answerNext(path);
        control<QPushButton>(d, "btnSelcetPem3")->click();
        control<QPushButton>(d, "btnRootCA")->click();
        settle();
    });
    EXPECT_TRUE(form->property(kPropEnterprisePasswordSent).toBool());
    EXPECT_EQ(form->property(kPropAuthMode).toInt(), 2);
    EXPECT_EQ(printer.key(zone(), 125), Field("pw", 32));
    ASSERT_EQ(certificates.payloads().size(), 1u);
    EXPECT_EQ(certificates.payloads()[0].command, kCaCommand);
    EXPECT_EQ(boxes.last().text, gDownloadSuccess);
    EXPECT_EQ(emulator.connectionCount(), connections);
    EXPECT_NE(device.IsOpen(), 0);
    device.ClosePort();
}

} // namespace
