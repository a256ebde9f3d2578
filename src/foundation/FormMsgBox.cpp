/*
 * Shows a text in a read-only memo above a panel with two buttons, placed by hand without layouts.
 * The constructor creates the controls, connects the buttons, sizes and centres the window and
 * then sets the captions; the caller supplies the text through SetMessage. Each resize event leads
 * to FormResize, which alone decides the final positions.
 */
#include "FormMsgBox.h"

#include "ConstLang.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {
constexpr int kPanelHeight = 41;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 9;
constexpr int kButtonGap = 64;
} // namespace

TfrmFormMsgBox::TfrmFormMsgBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFormMsgBox"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    mmoInfo = new QPlainTextEdit(this);
    mmoInfo->setObjectName(QStringLiteral("mmoInfo"));
    mmoInfo->setReadOnly(true);
    mmoInfo->setFrameShape(QFrame::NoFrame);
    mmoInfo->setBackgroundRole(QPalette::Button);
    QPalette memoPalette = mmoInfo->palette();
    // The memo paints its text area with the Base colour, so Base is given the button colour to
    // make it blend with the window.
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    mmoInfo->setPalette(memoPalette);

    pnlB = new QFrame(this);
    pnlB->setObjectName(QStringLiteral("pnlB"));
    pnlB->setFrameShape(QFrame::NoFrame);
    btnOk = new QPushButton(pnlB);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // The left positions here and for Cancel are provisional; FormResize moves both buttons and
    // keeps their top and size.
    btnOk->setGeometry(14, kButtonTop, kButtonWidth, kButtonHeight);
    btnCancel = new QPushButton(pnlB);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(95, kButtonTop, kButtonWidth, kButtonHeight);
    connect(btnOk, &QPushButton::clicked, this, &TfrmFormMsgBox::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmFormMsgBox::btnCancelClick);

    // The size must be set before the move, since rect() supplies the half width and height that
    // centre the window.
    resize(380, 75);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormCreate();
}

void TfrmFormMsgBox::FormCreate() {
    InitLanguage();
}

void TfrmFormMsgBox::InitLanguage() {
    // Without a language table the captions stay as they are and the window still works.
    if (!gConstLang)
        return;
    setWindowTitle(gConstLang->MSG_Title_Message);
    btnOk->setText(gConstLang->OK);
    btnCancel->setText(gConstLang->Cancel);
}

void TfrmFormMsgBox::SetMessage(const QString& text) {
    mmoInfo->setPlainText(text);
}

void TfrmFormMsgBox::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

// The memo fills what the bottom panel leaves; the two buttons are centred
// in the panel with a fixed gap between them.
void TfrmFormMsgBox::FormResize() {
    const int w = width();
    pnlB->setGeometry(0, height() - kPanelHeight, w, kPanelHeight);
    mmoInfo->setGeometry(0, 0, w, height() - kPanelHeight);
    // At a width of 380 this is (380 - 150 - 64) / 2 = 83, which puts Cancel at 83 + 75 + 64 =
    // 222.
    const int left = (w - 2 * btnOk->width() - kButtonGap) / 2;
    btnOk->move(left, btnOk->y());
    btnCancel->move(left + btnOk->width() + kButtonGap, btnCancel->y());
}

void TfrmFormMsgBox::btnOkClick() {
    // Closing a visible dialog rejects it, so exec() returns Rejected for OK as well as for Cancel
    // and the caller cannot tell them apart.
    close();
}

void TfrmFormMsgBox::btnCancelClick() {
    close();
}
