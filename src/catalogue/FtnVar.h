#pragma once
// The model lists of three features that come from the printer-type file
// rather than from the built-in lists, and the check, for the "Mobile_RUVO"
// edition, that the printer-type file holds what that edition expects.
#include <QLatin1String>
#include <QString>

// The print-text models of the "Mobile_RUVO" edition.
extern const QLatin1String RuvoPrintTextModels;

class TFTNVar {
public:
    // All three lists start empty, which lists no model.
    QString RestoreFEscModels;
    QString SetBtFunModels;
    QString PrintTextModels;

    // Fills the lists, then, in the "Mobile_RUVO" edition, shows one message
    // for each [ParameterSet] key whose value differs from what the edition
    // expects. Reads go through ReadFilesIni.
    void LoadMobileFtnVars();
};
