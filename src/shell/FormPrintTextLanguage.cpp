/*
 * Fills a language combo from two comma lists of the language file and turns the selected index
 * into a code page number, which the print code uses to encode its text.
 */
#include "FormPrintTextLanguage.h"

#include "FormHelpers.h"
#include "Global.h"
#include "SettingsFiles.h"
#include "TextHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

PrintTextLanguageGroup::PrintTextLanguageGroup(QCheckBox* box, QComboBox* combo) : box_(box), combo_(combo) {}

void PrintTextLanguageGroup::fill() {
    const QString names = LangText("FormPrintText_cmbLanguage_Item");
    codes_ = SplitText(LangText("FormPrintText_cmbLanguage_ItemCode"), QStringLiteral(","));
    // Refilling must not reach the combo's listeners as a choice by the user.
    const QSignalBlocker blocker(combo_);
    combo_->clear();
    if (!names.isEmpty())
        combo_->addItems(SplitText(names, QStringLiteral(",")));
    combo_->setCurrentIndex(-1);
    combo_->setEnabled(box_->isChecked());
}

void PrintTextLanguageGroup::onBoxClicked() {
    combo_->setEnabled(box_->isChecked());
    if (box_->isChecked() && combo_->currentIndex() < 0 && combo_->count() > 0) {
        const QSignalBlocker blocker(combo_);
        combo_->setCurrentIndex(0);
    }
}

std::optional<int> PrintTextLanguageGroup::chosenCodePage() const {
    const int index = combo_->currentIndex();
    // A name without a code at its index yields no code page, as does an unticked box.
    if (!box_->isChecked() || index < 0 || index >= codes_.size())
        return std::nullopt;
    bool ok = false;
    const int code = codes_[index].trimmed().toInt(&ok);
    // A code that is no number is treated like no choice.
    if (!ok)
        return std::nullopt;
    return code;
}

bool IsPrintTextLanguageDisabled() {
    return IsInCommaList(gPrinterModel, ReadFilesIni(gPrinterTypeListFile, QStringLiteral("ParameterSet"),
                                                     QStringLiteral("Q68_PrintTextLanguageDisable")));
}
