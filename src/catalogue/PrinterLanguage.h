#pragma once
// The command language and the paper width of the selected printer
// (gPrinterModel). Both test the model name followed by "," anywhere in a
// list, so a model whose name ends a listed name also matches.
#include <QLatin1String>
#include <QString>

extern const QLatin1String PaperWidth48Models;
extern const QLatin1String PaperWidth72Models;
extern const QLatin1String PaperWidth56Extra;
extern const QLatin1String PaperWidth80Extra;

// gPrinterProtocol from the first language group that lists the model, in
// the order TSPL (1), ESC/POS (0), CPCL (3), ZPL (4); ESC/POS when none does.
void DetectPrinterLanguage();

// The paper width in millimetres: "72" ("720" in debug mode) for
// [ParameterSet] FTN_PaperWidth_1, then "48", "72", "56", "80", "108" by
// their lists, else "48". Each key is read only when its step is reached.
QString GetPaperWidthText();
