#pragma once
// Which dialog the main window's buttons open for the selected model: plain
// functions of the model names and the model lists, so the rules can be
// checked without a window or a printer. The first rule that holds wins.
//
// M is the printer model (gPrinterModel), F the feature model (gFeatureModel).
// "followed by a comma" tests M + "," anywhere in a list; "framed" tests
// "," + name + "," in it.
#include <QString>

#include <functional>

// The [ParameterSet] list of a printer-type key, such as "K355_ParameterSetting"
// (the main window answers from its Ini_ lists or reads the file at the click).
using ModelListLookup = std::function<QString(const QString& key)>;
// TZorvVar::IsFtnSupported: true when the model is in the feature's list,
// which it hands back for the developer message.
using FeatureTest = std::function<bool(const QString& featureKey, QString& modelList)>;

struct DialogChoice {
    int value = 0;       // SetParaSetType / WifiSetType; 0 for the other choices
    QString dialogClass; // empty: no dialog opens
    bool toTop = false;  // BringFormToTop before showing
    // Developer mode: the model list of the chosen rule for ShowDebugPrinterMessage
    // (kind 1 with the list, kind 2 with an empty text, 0 no message).
    QString debugList;
    int debugKind = 0;
};

struct ParaSetInputs {
    QString model;
    QString featureModel;
    ModelListLookup lists;
};

// SetParaSetType: 16, 17, 1 to 14 by the model lists, 15 when none holds.
DialogChoice ChooseParaSetDialog(const ParaSetInputs& in);
// Rules 16 and 17 are tried before the developer-mode empty dialog is shown;
// true when one of them chose the dialog.
bool IsParaSetSpecialRule(int value);

struct WifiInputs {
    QString model;
    ModelListLookup lists;
    FeatureTest featureSupported;
    int permWifiKind = 0; // Perm_0103510004
};

// WifiSetType: 1, 2, 5, 3, 4 (the default). After dialog 1 the handler ends.
DialogChoice ChooseWifiDialog(const WifiInputs& in);

// The test-text button: the first two rules need the printer's command set
// (key 312) before the dialog is known.
enum class TestTextRule { CommandSetTwo, CommandSetFourFiveSeven, ByProtocol };
TestTextRule TestTextRuleFor(const QString& model);
// The dialog for the rule, the command set read (0 when unread) and
// gPrinterProtocol; empty when the rule opens nothing for that answer.
QString ChooseTestTextDialog(TestTextRule rule, int commandSet, int printerProtocol);

DialogChoice ChooseFontDialog(const QString& model, const ModelListLookup& lists);
DialogChoice ChooseImageDialog(const QString& model);
DialogChoice ChooseRfidDialog(const QString& featureModel);
