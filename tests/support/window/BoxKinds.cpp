/*
 * Collects the box titles of both language sections into one list per kind, then compares each
 * shown message box with them. The title decides which icon is wanted, and a box with another icon
 * yields one readable line. Titles and boxes are passed in, so no state is kept between calls.
 */
#include "BoxKinds.h"

#include "IniFile.h"

namespace {

const char* IconName(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical:
        return "error";
    case QMessageBox::Warning:
        return "warning";
    case QMessageBox::Information:
        return "information";
    case QMessageBox::Question:
        return "question";
    case QMessageBox::NoIcon:
        break;
    }
    return "no";
}

// The icon the title asks for; NoIcon for a title of no kind.
QMessageBox::Icon IconOfTitle(const QString& title, const BoxTitles& titles) {
    // The lists are tried from error down to information, so a title found in two of them counts
    // as the more serious kind.
    if (titles.error.contains(title))
        return QMessageBox::Critical;
    if (titles.warning.contains(title))
        return QMessageBox::Warning;
    if (titles.information.contains(title))
        return QMessageBox::Information;
    return QMessageBox::NoIcon;
}

bool IsKindIcon(QMessageBox::Icon icon) {
    return icon == QMessageBox::Critical || icon == QMessageBox::Warning || icon == QMessageBox::Information;
}

} // namespace

BoxTitles BoxTitlesOf(const QString& file) {
    BoxTitles titles;
    for (const char* section : {"1033", "2052"}) {
        titles.error << platform::IniReadString(file, section, "_MSG_Title_Error", {});
        titles.warning << platform::IniReadString(file, section, "_MSG_Title_Warn", {});
        titles.information << platform::IniReadString(file, section, "_MSG_Title_Message", {});
    }
    return titles;
}

QStringList BoxesBreakingTheKindRule(const std::vector<BoxTestHook::Shown>& shown, const BoxTitles& titles) {
    QStringList broken;
    for (const BoxTestHook::Shown& box : shown) {
        const BoxRequest& request = box.request;
        // Boxes of other kinds and questions are left out before any title is looked up.
        if (request.kind != BoxKind::Message || request.icon == QMessageBox::Question)
            continue;
        const QMessageBox::Icon wanted = IconOfTitle(request.title, titles);
        // A title of no kind allows only an icon of no kind: a critical icon under such a title is
        // reported, and so is a missing icon under an error title.
        if (wanted == request.icon || (wanted == QMessageBox::NoIcon && !IsKindIcon(request.icon)))
            continue;
        broken << QStringLiteral("%1 icon under \"%2\": %3")
                      .arg(QLatin1String(IconName(request.icon)), request.title, request.text);
    }
    return broken;
}
