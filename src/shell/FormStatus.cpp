/*
 * Asks the selected printer for its state over a port opened for that one exchange and lists the
 * answer as text. The constructor builds the window and runs the first refresh itself; the button
 * repeats it. A refresh empties the box, opens the port, lets readStateKeys choose the query by
 * the model list that holds gPrinterModel, and looks up a text for each key it gets back.
 */
#include "FormStatus.h"

#include "CmdText.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterLib.h"
#include "PrinterStateReplies.h"
#include "SettingsFiles.h"
#include "Waits.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <array>
#include <exception>

namespace {

// Writes the query, waits and reads the answer of the given size.
bool QueryRaw(const BArr& query, BArr& answer) {
    gLastSdkResult = PrtWriteData(query.data(), static_cast<std::int32_t>(query.size()));
    // The printer gets 100 ms to answer, as there is one read and no second try.
    SleepMs(100);
    std::int32_t count = 0;
    gLastSdkResult = PrtReadData(answer.data(), static_cast<std::int32_t>(answer.size()), count);
    // A short answer counts as failure: 3 bytes of 4 give false, and callers decode the buffer
    // only after true.
    return gLastSdkResult == 0 && count == static_cast<std::int32_t>(answer.size());
}

} // namespace

TForm15::TForm15(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm15");
    lblPrinterStatus = new QLabel(this);
    lblPrinterStatus->setObjectName("lblPrinterStatus");
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName("RichEdit1");
    RichEdit1->setReadOnly(true);
    btnRefresh = new QPushButton(this);
    btnRefresh->setObjectName("btnRefresh");
    btnClose = new QPushButton(this);
    btnClose->setObjectName("btnClose");

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblPrinterStatus, 0, 0, 1, 2);
    layout->addWidget(RichEdit1, 1, 0, 1, 2);
    layout->addWidget(btnRefresh, 2, 0);
    layout->addWidget(btnClose, 2, 1);

    connect(btnRefresh, &QPushButton::clicked, this, &TForm15::btnRefreshClick);
    connect(btnClose, &QPushButton::clicked, this, &TForm15::btnCloseClick);

    InitLanguage();
    ApplyFormFont(this);
    // The query runs inside the constructor, so gPrinterModel and gPortName must be set before the
    // window is created, and creation lasts as long as the exchange.
    btnRefreshClick();
}

void TForm15::InitLanguage() {
    setWindowTitle(LangText("Lang_PrinterState"));
    lblPrinterStatus->setText(LangText("Lang_State"));
    btnRefresh->setText(LangText("FormTempletManage_btnRefresh"));
    btnClose->setText(LangText("Lang_Word_Close"));
}

void TForm15::appendLine(const QString& text) {
    RichEdit1->insertPlainText(text + "\r\n");
}

// Needs an open port. The lists are tried in order and the first match decides the query. The keys
// are assigned only when Read is returned.
TForm15::StateRead TForm15::readStateKeys(QStringList& keys) {
    const QString& model = gPrinterModel;
    if (IsModelFollowedByComma(model, FtnListStatusReply)) {
        std::array<std::uint8_t, kPrinterStatusReplySize> reply{};
        const int waitMs = gPortName.contains("NET,") ? 600 : 100;
        const int count =
            CmdGetValRaw("\"printer_status\"", reply.data(), static_cast<int>(reply.size()), waitMs);
        // The decoder takes the whole reply array, so a partial reply is not passed on.
        if (count != kPrinterStatusReplySize)
            return StateRead::Failed;
        keys = PrinterStatusReplyKeys(reply);
        return StateRead::Read;
    }
    if (IsModelFollowedByComma(model, FtnListStatusFourBytes)) {
        // The buffer size is also the number of bytes QueryRaw demands.
        BArr status(4);
        if (!QueryRaw({0x1D, 0x61, 0x01}, status))
            return StateRead::Failed;
        keys = FourByteStatusKeys(status);
        return StateRead::Read;
    }
    if (IsModelFollowedByComma(model, FtnListStatusOneByte)) {
        BArr status(1);
        if (!QueryRaw({0x1B, 0x68}, status))
            return StateRead::Failed;
        keys = OneByteStatusKeys(status[0]);
        return StateRead::Read;
    }
    return StateRead::NotAsked;
}

void TForm15::btnRefreshClick() {
    RichEdit1->clear();
    // Each refresh opens the port for itself; the result of its close is kept.
    PortSession port(
        {.opening = PortSession::Opening::OnceOpened, .results = PortSession::Results::TrafficAndClose});
    try {
        if (port.open()) {
            CmdClearInput();
            QStringList keys;
            const StateRead read = readStateKeys(keys);
            if (read == StateRead::Failed)
                appendLine(gErr_ReadData);
            for (const QString& key : keys)
                appendLine(LangText(key));
            // Failed and NotAsked leave the list empty too, so an empty list means the normal
            // state only after a successful read.
            if (read == StateRead::Read && keys.isEmpty())
                appendLine(LangText("Lang_State_Normal"));
        }
    } catch (const std::exception& error) {
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    }
    // Stands after the try block so that it also runs when the exchange threw.
    port.close();
}

void TForm15::btnCloseClick() {
    close();
}
