// The split of a PKCS #12 file with the real openssl on files made at run
// time, and with stand-in programs that show what the split hands a program:
// arguments, standard input, the working folder, retries and time-outs.
#include "Pkcs12Files.h"
#include "Pkcs12Split.h"
#include "ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Outcome = Pkcs12Splitter::Outcome;

QByteArray Text(const BArr& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

class Pkcs12Split : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(files.ok()) << files.error().toStdString(); }

    // An executable script in the scratch folder.
    QString script(const QString& name, const QByteArray& body) {
        const QString path = scratch.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    Pkcs12Files files;
    QTemporaryDir scratch;
};

TEST_F(Pkcs12Split, RealFilesSplitIntoKeyCertificateAndCa) {
    const struct {
        const char* what;
        bool withCa;
        bool legacy;
        const char* made;  // pass phrase the file was made with
        const char* typed; // pass phrase the user typed
        Outcome outcome;
    } cases[] = {
        {"with CA", true, false, "secret", "secret", Outcome::Done},
        {"without CA", false, false, "secret", "secret", Outcome::Done},
        {"legacy RC2 encryption", true, true, "secret", "secret", Outcome::Done},
        {"blanks belong to the pass phrase", true, false, "  two words ", "  two words ", Outcome::Done},
        {"a trimmed pass phrase is another one", true, false, "  two words ", "two words",
         Outcome::WrongPassphrase},
        {"wrong pass phrase", true, false, "secret", "Secret", Outcome::WrongPassphrase},
        {"wrong pass phrase on a legacy file", true, true, "secret", "wrong", Outcome::WrongPassphrase},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = files.make(QStringLiteral("file%1.p12").arg(n++), c.made, c.withCa, c.legacy);
        ASSERT_FALSE(path.isEmpty()) << files.error().toStdString();
        const Pkcs12Splitter::Result result = Pkcs12Splitter().split(path, QString::fromUtf8(c.typed));
        EXPECT_EQ(result.outcome, c.outcome) << result.detail.toStdString();
        if (c.outcome != Outcome::Done)
            continue;
        EXPECT_TRUE(Text(result.keyFile).contains("-----BEGIN PRIVATE KEY-----"));
        EXPECT_FALSE(Text(result.keyFile).contains("CERTIFICATE"));
        EXPECT_TRUE(Text(result.certFile).contains(files.clientCertPem()));
        EXPECT_FALSE(Text(result.certFile).contains("PRIVATE KEY"));
        EXPECT_FALSE(Text(result.certFile).contains(files.caCertPem()));
        if (c.withCa)
            EXPECT_TRUE(Text(result.caFile).contains(files.caCertPem()));
        else
            EXPECT_TRUE(result.caFile.empty());
        EXPECT_FALSE(Text(result.caFile).contains("PRIVATE KEY"));
    }
}

TEST_F(Pkcs12Split, NothingIsLeftInTheTemporaryFolder) {
    const QString path = files.make("client.p12", "secret", true);
    QTemporaryDir temp;
    const ScopedEnv tmp("TMPDIR", temp.path().toUtf8());
    for (const char* typed : {"secret", "wrong"})
        Pkcs12Splitter().split(path, typed);
    EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QFile::exists(path)); // the user's file stays where it was
}

TEST_F(Pkcs12Split, OnlyTheSearchPathFindsTheProgram) {
    script("openssl", "exit 0\n");
    const QString savedFolder = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    {
        const ScopedEnv path("PATH", QTemporaryDir().path().toUtf8());
        EXPECT_TRUE(FindOpenSsl().isEmpty());
        EXPECT_EQ(Pkcs12Splitter().split(files.make("a.p12", "secret", true), "secret").outcome,
                  Outcome::ToolMissing);
    }
    {
        const ScopedEnv path("PATH", scratch.path().toUtf8());
        EXPECT_EQ(FindOpenSsl(), scratch.filePath("openssl"));
    }
    QDir::setCurrent(savedFolder);
}

// The pass phrase goes on standard input, as typed, and never into an
// argument; the runs work in an owner-only folder of their own.
TEST_F(Pkcs12Split, PassphraseOnlyOnStandardInput) {
    const QString log = scratch.filePath("log");
    const ScopedEnv logPath("STANDIN_LOG", log.toUtf8());
    const QString program = script("stand-in", R"sh(
printf 'run\n' >> "$STANDIN_LOG"
for a in "$@"; do printf 'arg %s\n' "$a" >> "$STANDIN_LOG"; done
out=""; prev=""
for a in "$@"; do [ "$prev" = "-out" ] && out="$a"; prev="$a"; done
printf 'mode %s\n' "$(stat -c %a "$(dirname "$out")")" >> "$STANDIN_LOG"
printf 'stdin ' >> "$STANDIN_LOG"; cat >> "$STANDIN_LOG"
printf 'x' > "$out"
)sh");
    const QString passphrase = " pass phrase ";
    const Pkcs12Splitter::Result result =
        Pkcs12Splitter(program).split(files.make("b.p12", "secret", true), passphrase);
    EXPECT_EQ(result.outcome, Outcome::Done) << result.detail.toStdString();
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    const QStringList runs = text.split("run\n", Qt::SkipEmptyParts);
    ASSERT_EQ(runs.size(), 3);
    const QStringList options[] = {{"-nocerts", "-nodes"}, {"-clcerts", "-nokeys"}, {"-cacerts", "-nokeys"}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        for (const QString& option : options[i])
            EXPECT_TRUE(runs[i].contains("arg " + option + "\n"));
        EXPECT_TRUE(runs[i].contains("arg -passin\narg stdin\n"));
        EXPECT_TRUE(runs[i].contains("mode 700\n"));
        EXPECT_TRUE(runs[i].endsWith("stdin " + passphrase + "\n"));
        EXPECT_EQ(runs[i].count(passphrase.trimmed()), 1); // nowhere but on standard input
    }
    EXPECT_EQ(Text(result.keyFile), "x");
}

TEST_F(Pkcs12Split, AFailedRunIsTriedOnceMoreWithLegacy) {
    const QString log = scratch.filePath("legacy-log");
    const ScopedEnv logPath("STANDIN_LOG", log.toUtf8());
    const QString onlyLegacy = script("only-legacy", R"sh(
cat > /dev/null
printf '%s\n' "$*" >> "$STANDIN_LOG"
out=""; prev=""; legacy=no
for a in "$@"; do [ "$prev" = "-out" ] && out="$a"; [ "$a" = "-legacy" ] && legacy=yes; prev="$a"; done
[ $legacy = yes ] || { echo "unsupported algorithm RC2-40-CBC" >&2; exit 1; }
printf 'done' > "$out"
)sh");
    EXPECT_EQ(Pkcs12Splitter(onlyLegacy).split(files.make("c.p12", "secret", true), "secret").outcome,
              Outcome::Done);
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("-legacy"), 3); // each of the three runs once more

    const QString failing = script("failing", "cat > /dev/null\necho 'bad input' >&2\nexit 3\n");
    const Pkcs12Splitter::Result failed =
        Pkcs12Splitter(failing).split(files.make("d.p12", "secret", true), "secret");
    EXPECT_EQ(failed.outcome, Outcome::ToolFailed);
    EXPECT_TRUE(failed.detail.contains("3"));
    EXPECT_TRUE(failed.detail.contains("bad input"));
}

TEST_F(Pkcs12Split, AProgramThatHangsIsStoppedAtTheTimeOut) {
    const QString hanging = script("hanging", "exec sleep 20\n");
    const Pkcs12Splitter::Result result =
        Pkcs12Splitter(hanging, 200).split(files.make("e.p12", "secret", true), "secret");
    EXPECT_EQ(result.outcome, Outcome::ToolFailed);
    EXPECT_TRUE(result.detail.contains("time"));
}

TEST_F(Pkcs12Split, AnUnreadableFileIsReported) {
    const Pkcs12Splitter::Result result = Pkcs12Splitter().split(scratch.filePath("missing.p12"), "secret");
    EXPECT_EQ(result.outcome, Outcome::FileUnreadable);
    EXPECT_FALSE(result.detail.isEmpty());
}

} // namespace
