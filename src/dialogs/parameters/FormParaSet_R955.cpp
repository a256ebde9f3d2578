/*
 * Builds a fixed-size window of captioned controls in one constructor and connects no signals.
 * Only the protocol list gets entries; the other combo boxes stay empty, and no value is read,
 * checked or written here.
 */
#include "FormParaSet_R955.h"

#include "ConstLang.h"
#include "DialogControls.h"
#include "Global.h"
#include "ParaMessages.h"
#include "SettingsFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window cannot grow, so a longer caption or an added row has to fit into these 405 x 310
// pixels.
const QSize kFormSize(405, 310);

// Limits only the number of characters; what kind of characters they are is not checked.
QLineEdit* MakeEdit(QWidget* parent, const char* name, int maxLength) {
    auto* edit = MakeNamed<QLineEdit>(parent, name);
    edit->setMaxLength(maxLength);
    return edit;
}

} // namespace

T_frmParaSet_R955::T_frmParaSet_R955() {
    setObjectName(QStringLiteral("T_frmParaSet_R955"));
    setWindowTitle(LangText("_ParaSet"));
    txtBTPWD = MakeEdit(this, "txtBTPWD", 4);
    // Typed characters show as masks, while text() still returns the real PIN.
    txtBTPWD->setEchoMode(QLineEdit::Password);
    chkSimplePairing = MakeNamed<QCheckBox>(this, "chkSimplePairing");
    chkSimplePairing->setText(LangText("FormParaSet_WLJ3_chkSimplePairing"));
    cmbDensity = MakeNamed<QComboBox>(this, "cmbDensity");
    cmbPaperType = MakeNamed<QComboBox>(this, "cmbPaperType");
    cmbCoverPositioning = MakeNamed<QComboBox>(this, "cmbCoverPositioning");
    cmbStandBy = MakeNamed<QComboBox>(this, "cmbStandBy");
    cmbPowerDown = MakeNamed<QComboBox>(this, "cmbPowerDown");
    cmbProtocolType = MakeNamed<QComboBox>(this, "cmbProtocolType");
    // The entries carry no data, so only their position tells them apart: CPCL is 0 and ESC is 1.
    cmbProtocolType->addItems({QStringLiteral("CPCL"), QStringLiteral("ESC")});
    // Two characters admit numbers up to 99; no range is set on either feed field.
    txtFirstPageFeed = MakeEdit(this, "txtFirstPageFeed", 2);
    txtFeedAfterLocation = MakeEdit(this, "txtFeedAfterLocation", 2);
    btnSet = MakeNamed<QPushButton>(this, "btnSet");
    btnSet->setText(gSet);
    btnClose = MakeNamed<QPushButton>(this, "btnClose");
    btnClose->setText(gClose);

    auto* rows = new QFormLayout;
    rows->addRow(LangText("_BTPWD"), txtBTPWD);
    rows->addRow(QString(), chkSimplePairing);
    rows->addRow(LangText("FormParaSet_R655_lblDensity"), cmbDensity);
    rows->addRow(LangText("FormParaSet_R655_lblPaperType"), cmbPaperType);
    rows->addRow(LangText("FormParaSet_R955_lblCoverPositioning"), cmbCoverPositioning);
    rows->addRow(LangText("FormParaSet_R655_lblStandBy"), cmbStandBy);
    rows->addRow(LangText("FormParaSet_WLG36_lblPowerDown"), cmbPowerDown);
    // The constant texts may not be loaded yet; the row then gets an empty caption instead of a
    // null access.
    rows->addRow(gConstLang ? gConstLang->Lang_Word_ProtocolType : QString(), cmbProtocolType);
    rows->addRow(LangText("FormParaSet_R655_lblFirstPageFeed"), txtFirstPageFeed);
    rows->addRow(LangText("FormParaSet_R655_lblFeedAfterLocation"), txtFeedAfterLocation);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    // Passing the dialog installs this as its layout, so the nested row and button layouts are
    // owned through it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addLayout(buttons);
    setFixedSize(kFormSize);
}
