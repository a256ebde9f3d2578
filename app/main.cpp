// Program entry. Until the main window exists the program shows a plain
// window whose caption comes from the language file.
#include "ConstLang.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "StartUp.h"

#include <QApplication>
#include <QMainWindow>

namespace {

// The saved choice of language, else the start language.
QString StartLanguage() {
    const QString saved =
        ReadFilesIni(gLangFile, QStringLiteral("LanguageCollect"), QStringLiteral("SettingLanguageID"));
    return saved.isEmpty() ? GetStartLanguageId() : saved;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    gBuildKind = 1;
    InitProgram();
    CreateConstLang();

    gLangFile = QStringLiteral("UtilityForMobileLanguage.ini");
    InitAppPaths();
    gLangId = StartLanguage();

    QMainWindow window;
    window.setWindowTitle(ReadFilesIni(gLangFile, gLangId, QStringLiteral("FormMain_Mobile_Caption")) +
                          QStringLiteral("  ") +
                          ReadFilesIni(gLangFile, QStringLiteral("Global"), QStringLiteral("_Version")));
    window.resize(640, 480);
    window.show();
    const int result = app.exec();

    FreeConstLang();
    DoneProgram();
    return result;
}
