#pragma once
// The language group the two test-text dialogs share: a check box that
// enables a combo of language names, and the code page number behind each
// name. Both lists come from the language file, index for index.
#include <QString>
#include <QStringList>

#include <optional>

class QCheckBox;
class QComboBox;

class PrintTextLanguageGroup {
public:
    PrintTextLanguageGroup(QCheckBox* box, QComboBox* combo);

    // Refills the names and codes from "FormPrintText_cmbLanguage_Item" and
    // "_ItemCode" of the current language; nothing is selected.
    void fill();
    // The box enables the combo; ticking it selects the first name when none is.
    void onBoxClicked();
    // The code page of the chosen name while the box is ticked.
    std::optional<int> chosenCodePage() const;
    const QStringList& codes() const { return codes_; }

private:
    QCheckBox* box_;
    QComboBox* combo_;
    QStringList codes_;
};

// The selected model's test text may not pick a language ([ParameterSet]
// Q68_PrintTextLanguageDisable).
bool IsPrintTextLanguageDisabled();
