// One change of language on the shipped language file: the 709 texts of the
// table and the common texts, as the main window reloads them.
#include "ConstLang.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ProgramContext.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LanguageSwitch(benchmark::State& state) {
    SetProgramFolder(QStringLiteral(ZORV_SOURCE_DIR));
    gFilesDir = QStringLiteral(ZORV_FILES_DIR "/");
    gLangFile = QStringLiteral("UtilityForMobileLanguage.ini");
    CreateConstLang();
    const QString languages[] = {QStringLiteral("1033"), QStringLiteral("2052")};
    int next = 0;
    for (auto _ : state) {
        gLangId = languages[next];
        next = 1 - next;
        gConstLang->LangId = gLangId;
        gConstLang->LoadTexts();
        LoadLangTexts();
        benchmark::DoNotOptimize(gLang_All_00910001_11);
    }
    FreeConstLang();
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

} // namespace
