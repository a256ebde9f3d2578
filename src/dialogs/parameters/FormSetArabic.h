#pragma once
// The Arabic shaping dialog: reads the printer's shaping mode (getval
// "arabic_mode") when it is shown and sets it (setval) on Set; the port is
// opened for each of the two and closed again.
#include "Bytes.h"
#include "DialogControls.h"

#include <QDialog>

#include <optional>

class QButtonGroup;
class QGroupBox;
class QPushButton;

// The mode in the printer's answer: a raw byte 0 to 3 or the digit "0" to
// "3"; nullopt for anything else.
std::optional<int> ArabicModeFromAnswer(const BArr& answer);

class T_frmSetArabic : public QDialog {
public:
    static constexpr int kModes = 4;

    T_frmSetArabic();

    QGroupBox* RadioGroup1 = nullptr;
    QPushButton* btnSet = nullptr;
    QPushButton* btnClose = nullptr;

    void FormShow();
    void InitLanguage();
    void btnSetClick();
    void btnCloseClick();

    // The mode selected, -1 for none.
    int selectedMode() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectMode(std::optional<int> mode);

    QButtonGroup* modes_ = nullptr;
    OpeningShow opening_;
};
