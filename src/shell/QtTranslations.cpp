/*
 * Keeps at most one Qt translator installed. The former one is removed before anything is checked,
 * so a bad id or a failed load leaves none in use.
 */
#include "QtTranslations.h"

#include "ProgramState.h"
#include "SystemLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The translator is a child of the application object; when that goes first, this pointer turns
// null and the removal does nothing.
QPointer<QTranslator> gQtTranslator;

void removeQtTranslator() {
    if (!gQtTranslator)
        return;
    QCoreApplication::removeTranslator(gQtTranslator);
    delete gQtTranslator;
}

} // namespace

bool LoadQtTranslations(const QString& langId) {
    removeQtTranslator();
    QCoreApplication* app = QCoreApplication::instance();
    bool isNumber = false;
    const QString localeName = platform::LocaleNameForLangId(langId.trimmed().toInt(&isNumber));
    // Text that is no number was looked up as 0 above; isNumber discards that result.
    if (!app || !isNumber || localeName.isEmpty())
        return false;
    auto* translator = new QTranslator(app);
    if (!translator->load(QLocale(localeName), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    gQtTranslator = translator;
    return true;
}

namespace {
const bool kStateResettable =
    platform::RegisterStateReset(platform::StateLayer::Shell, [] { removeQtTranslator(); });
} // namespace
