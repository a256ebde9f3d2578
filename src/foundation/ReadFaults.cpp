/*
 * Gathers the items that failed during one read and turns them into a single message. Each report
 * raises its group's flag and adds the item's caption; text() then builds one part per raised
 * flag, and show() puts them in a box.
 */
#include "ReadFaults.h"

#include "FormHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

namespace {

void addName(QStringList& names, const QString& item) {
    const QString name = CaptionName(item);
    // A repeated or empty caption is left out, but the caller has already raised the flag, so the
    // failure still counts.
    if (!name.isEmpty() && !names.contains(name))
        names << name;
}

// The head line, then the items it concerns in the key's words.
QString faultLines(const QString& head, const char* itemsKey, const QStringList& items) {
    // When only unnamed items failed there is nothing to put in place of {0}, so the head line
    // stands alone.
    if (items.isEmpty())
        return head;
    QString line = LangText(itemsKey);
    return head + QLatin1Char('\n') + line.replace(QLatin1String("{0}"), items.join(QStringLiteral(", ")));
}

} // namespace

void ReadFaults::noAnswer(const QString& item) {
    anyUnanswered_ = true;
    addName(unanswered_, item);
}

void ReadFaults::unusable(const QString& item) {
    anyUnusable_ = true;
    addName(unusable_, item);
}

void ReadFaults::clear() {
    *this = ReadFaults();
}

QString ReadFaults::text() const {
    QStringList parts;
    if (anyUnanswered_)
        parts << faultLines(gErr_ReadData, LangKey("ReadFault_Unanswered"), unanswered_);
    if (anyUnusable_)
        parts << faultLines(gErr_Receive, LangKey("ReadFault_Unusable"), unusable_);
    return parts.join(QLatin1Char('\n'));
}

bool ReadFaults::show() const {
    if (empty())
        return false;
    ShowErrorBox(text());
    return true;
}
