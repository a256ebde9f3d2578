/*
 * Sends the typed text to the printer as one job with CR LF line ends and extra feed lines. The
 * print button goes through RunPrintJob to printText, which reads the text box and opens a port
 * for that job alone.
 */
#include "FormPrintTextEsc.h"

#include "CmdText.h"
#include "Global.h"
#include "PortSession.h"
#include "PrintTextJobs.h"
#include "PrintTextSending.h"
#include "SettingsFiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmPrinterText_ESC::TfrmPrinterText_ESC(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmPrinterText_ESC"));
    lblContent = new QLabel(this);
    lblContent->setObjectName(QStringLiteral("lblContent"));
    txtPrintText = new QTextEdit(this);
    txtPrintText->setObjectName(QStringLiteral("txtPrintText"));
    txtPrintText->setAcceptRichText(false);
    btnPrint = new QPushButton(this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnClose = new QPushButton(this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblContent);
    layout->addWidget(txtPrintText, 1);
    layout->addLayout(buttons);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmPrinterText_ESC::btnPrintClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // Needs all widgets to exist. Captions are set once here, so an open window takes a new
    // language only when InitLanguage is called again.
    InitLanguage();
}

void TfrmPrinterText_ESC::InitLanguage() {
    setWindowTitle(LangText("FormMain_Mobile_btnPrintText"));
    lblContent->setText(LangText("FormPrintTextLabel_lblContent"));
    btnPrint->setText(LangText("FormTempletManage_btnPrint"));
    btnClose->setText(LangText("_Close"));
}

void TfrmPrinterText_ESC::btnPrintClick() {
    RunPrintJob([this] { printText(); });
}

// The text is converted in a fixed order: line ends first, then the feed lines, and the conversion
// to bytes last, because the earlier steps work on characters.
void TfrmPrinterText_ESC::printText() {
    PortSession port(PortSession::kOperation);
    // If the port does not open, the print stops here with nothing sent.
    if (!port.open())
        return;
    CmdClearInput();
    // Five line ends push the last line past the tear bar.
    WritePrintJobOrReport(port,
                          AnsiJobBytes(WithFeedLines(WithCrLfLineEnds(txtPrintText->toPlainText()), 5)));
}
