/*
 * Builds the bytes of a font test print. The typed text is split into lines, then one of two
 * builders writes the job, chosen by whether the model follows its command set or its command
 * language. A builder either fills the job text or returns the characters it refuses; after a
 * refusal nothing is encoded. The finished text is turned into UTF-8 or ANSI bytes in one place at
 * the end.
 */
#include "FontTestJob.h"

#include "AnsiText.h"

#include <QStringList>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// What would end a quoted TSPL field, and what starts a ZPL command.
const QString kTsplRefused = QStringLiteral("\" CR LF");
const QString kZplRefused = QStringLiteral("^ ~");

bool HasLineBreak(const QString& text) {
    return text.contains(u'\r') || text.contains(u'\n');
}

bool HasZplCommand(const QString& text) {
    return text.contains(u'^') || text.contains(u'~');
}

QString MemoryPrefix(const FontTestRequest& request) {
    if (request.byCommandSet)
        return request.ram ? QStringLiteral("R:") : QStringLiteral("E:");
    return request.ram ? QStringLiteral("R_") : QStringLiteral("E_");
}

// Only an empty field is replaced; anything typed goes into the SIZE command as it stands.
QString SizeOrTen(const QString& typed) {
    return typed.isEmpty() ? QStringLiteral("10") : typed;
}

FontTestJob Refuse(const QString& characters) {
    return {{}, characters};
}

// The job text of the models that follow the printer's command set.
FontTestJob ByCommandSet(const FontTestRequest& request, const QStringList& lines, QString& job) {
    const QString name = request.fontName;
    switch (request.commandSet) {
    case 0: {
        // The lines are checked before any text is built, since a caret or tilde inside a field
        // would start a command of its own.
        for (const QString& line : lines)
            if (HasZplCommand(line))
                return Refuse(kZplRefused);
        job = "^XA" + kCrLf;
        if (request.utf8)
            job += "^CI28" + kCrLf;
        // The label grows with the text: three lines give 3 * 54 + 100 = 262 dots, with the fields
        // at 10, 64 and 118.
        job += "^LL" + QString::number(lines.size() * 54 + 100);
        for (int i = 0; i < lines.size(); ++i)
            job += "^FO0," + QString::number(10 + 54 * i) + "^A@N,50,50," + MemoryPrefix(request) + name +
                   "^FD" + lines[i] + "^FS" + kCrLf;
        job += "^XZ" + kCrLf;
        break;
    }
    case 1:
        job = "! 0 200 200 320 1" + kCrLf;
        // Lines are 30 dots apart from 32 on: 32, 62, 92.
        for (int i = 0; i < lines.size(); ++i)
            job += "T E_" + name + " 24 24 0 " + QString::number(32 + 30 * i) + " " + lines[i] + kCrLf;
        job += "FORM" + kCrLf + "PRINT" + kCrLf;
        break;
    case 2:
        // ESC @ resets the printer first. Of the four line ends the first closes the last text
        // line and the others feed paper.
        job = QStringLiteral("\x1b@") + lines.join(kCrLf) + kCrLf + kCrLf + kCrLf + kCrLf;
        break;
    // An unknown command set leaves the job empty without a refusal, so the caller gets no bytes
    // and no refused characters.
    default:
        break;
    }
    return {};
}

// The job text of the other models, by their command language.
FontTestJob ByProtocol(const FontTestRequest& request, const QStringList& lines, QString& job) {
    // The lines are joined again with CR LF, so a text of two or more lines holds a line break and
    // TSPL refuses it, even when the second line is empty.
    const QString text = lines.join(kCrLf);
    switch (request.protocol) {
    case 3:
        // The T line carries one line: what follows a line end would be read as commands.
        job = "! 0 20 20 60 1" + kCrLf + "T 9 0 8 8 " + lines.first() + kCrLf + "FORM" + kCrLf + "PRINT" +
              kCrLf;
        break;
    case 1:
        if (request.fontName.contains(u'"') || HasLineBreak(request.fontName) || text.contains(u'"') ||
            HasLineBreak(text))
            return Refuse(kTsplRefused);
        job = "SIZE " + SizeOrTen(request.width) + " mm," + SizeOrTen(request.height) + " mm" + kCrLf +
              "CLS" + kCrLf + "TEXT 10,10,\"" + request.fontName + "\",0,48,48,\"" + text + "\"" + kCrLf +
              "PRINT 1,1" + kCrLf;
        break;
    case 4:
        // Line breaks pass here, unlike in TSPL; just the two command characters are refused.
        if (HasZplCommand(text))
            return Refuse(kZplRefused);
        job = "^XA" + kCrLf + "^A@N,50,50," + MemoryPrefix(request) + request.fontName + kCrLf +
              "^FO100,100" + kCrLf + "^FD" + text + "^FS" + kCrLf + "^XZ" + kCrLf;
        break;
    default:
        job = text + kCrLf;
        break;
    }
    return {};
}

} // namespace

FontTestJob BuildFontTestJob(const FontTestRequest& request) {
    // Every line end counts; the part after the last one is a line, even when empty.
    const QStringList lines = QString(request.text).remove(u'\r').split(u'\n');
    QString job;
    FontTestJob result =
        request.byCommandSet ? ByCommandSet(request, lines, job) : ByProtocol(request, lines, job);
    // Returning here leaves the bytes empty, so a refused job carries nothing to send.
    if (!result.refused.isEmpty())
        return result;
    if (request.utf8) {
        const QByteArray bytes = job.toUtf8();
        result.bytes.assign(bytes.begin(), bytes.end());
    } else {
        const std::string bytes = AnsiFromText(job);
        result.bytes.assign(bytes.begin(), bytes.end());
    }
    return result;
}
