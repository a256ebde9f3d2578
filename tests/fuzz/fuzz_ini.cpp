// The INI reader and writer: any bytes as a settings or language file, then
// lookups and a write. The write must read back as written and leave every
// other value of the file as it was.
#include "IniFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QRegularExpression>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

using platform::IniDocument;

namespace {

// ANSI code pages the system locale can give (never UTF-8).
constexpr int kAnsiPages[] = {1252, 936, 950, 932, 949, 1251, 1250, 1253, 1254, 1255, 1256, 1257, 1258, 874};

// Names and values made of printable ASCII, which every encoding of the file
// can take.
QString asciiText(FuzzedDataProvider& data, std::size_t maxLength) {
    QString text;
    for (char c : data.ConsumeRandomLengthString(maxLength)) {
        const auto code = static_cast<unsigned char>(c);
        text.append(QChar(code >= 0x20 && code < 0x7F ? code : 0x20 + code % 0x5F));
    }
    return text;
}

// What the file's lines name, to probe the values a write must not touch:
// bracketed section names and the keys before "=", read as Latin-1.
std::vector<std::pair<QString, QString>> namedPairs(const QByteArray& bytes) {
    std::vector<std::pair<QString, QString>> pairs;
    QString section;
    const QStringList lines =
        QString::fromLatin1(bytes).split(QRegularExpression(QStringLiteral("[\\r\\n]")));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            section = line.mid(1, line.indexOf(QLatin1Char(']')) - 1);
        } else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0 && pairs.size() < 64) {
            pairs.emplace_back(section, line.left(eq));
        }
    }
    return pairs;
}

// The rules the file writer checks before it writes.
bool writable(const QString& section, const QString& key) {
    const QString trimmedKey = key.trimmed();
    return !section.trimmed().isEmpty() && !trimmedKey.isEmpty() && !key.contains(QLatin1Char('=')) &&
           !section.contains(QLatin1Char(']')) && !trimmedKey.startsWith(QLatin1Char(';')) &&
           !trimmedKey.startsWith(QLatin1Char('['));
}

[[noreturn]] void fail(const char* what, const QString& section, const QString& key, const QString& value) {
    std::fprintf(stderr, "%s: section [%s] key [%s] value [%s]\n", what, qPrintable(section), qPrintable(key),
                 qPrintable(value));
    std::abort();
}

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int ansiPage = data.PickValueInArray(kAnsiPages);
    const QString section = asciiText(data, 24);
    const QString key = asciiText(data, 24);
    const QString value = asciiText(data, 32);
    const std::string rest = data.ConsumeRemainingBytesAsString();
    const QByteArray file(rest.data(), static_cast<qsizetype>(rest.size()));

    const IniDocument doc = IniDocument::fromBytes(file, ansiPage);
    doc.value(section, key);
    doc.hasKeyExact(section, key);
    if (!writable(section, key))
        return 0;

    const QByteArray written = doc.withValue(section, key, value);
    const IniDocument after = IniDocument::fromBytes(written, ansiPage);
    // A write that replaces the only bytes that are not UTF-8 leaves a file
    // that reads as UTF-8 from then on; every other byte is still kept, but
    // the values can no longer be compared as text.
    const bool sameEncoding = after.encoding() == doc.encoding();
    if (!sameEncoding &&
        (doc.encoding() != platform::IniEncoding::Ansi || after.encoding() != platform::IniEncoding::Utf8))
        fail("encoding changed", section, key, value);
    bool found = false;
    const QString readBack = after.value(section, key, &found);
    const QString trimmed = value.trimmed();
    const bool quoted = trimmed.size() >= 2 && (trimmed.front() == u'"' || trimmed.front() == u'\'') &&
                        trimmed.back() == trimmed.front();
    if (!found || (!quoted && readBack != trimmed))
        fail("value not read back as written", section, key, value);
    if (!sameEncoding)
        return 0;
    for (const auto& [otherSection, otherKey] : namedPairs(file)) {
        if (sameName(otherSection, section) && sameName(otherKey, key))
            continue;
        bool before = false, now = false;
        const QString old = doc.value(otherSection, otherKey, &before);
        if (before && (after.value(otherSection, otherKey, &now) != old || !now))
            fail("another value changed", otherSection, otherKey, old);
    }
    return 0;
}
