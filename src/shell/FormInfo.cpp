/*
 * Reads a few identity values from the printer and shows them as caption and value pairs placed by
 * hand. The constructor builds hidden labels and shows the rows that the model's list allows;
 * showing the window then opens the port and runs one query per value. A query gives nothing, a
 * cut text or a whole text, and a presenter may still refuse a whole one, which is how a row ends
 * as unanswered, unusable or filled. Faults are gathered over the rows and reported together. The
 * port session is a member, so it outlasts the reading and ends in done() or with the window.
 */
#include "FormInfo.h"

#include "CmdText.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PrinterStateReplies.h"
#include "ReadFaults.h"
#include "SettingsFiles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <optional>
#include <string>

namespace {

// Looks at gPrinterModel anew on each call, so the model must not change between ArrangeRows and
// readValues, or rows and queries would no longer match.
bool Listed(QLatin1String list) {
    return IsModelFollowedByComma(gPrinterModel, list);
}

// What a query brought: nullopt when nothing (or an empty text) came;
// cut, a text that came without the zero byte that ends it.
struct InfoReply {
    QString text;
    bool cut = false;
};

// An empty text counts as no answer unless it was cut: ("", false) gives nullopt, while ("", true)
// stays a reply, so its row reads as unusable and the later queries still run.
std::optional<InfoReply> Answered(const QString& text, bool cut = false) {
    if (text.isEmpty() && !cut)
        return std::nullopt;
    return InfoReply{text, cut};
}

std::optional<InfoReply> GetValue(const char* name) {
    const std::string quoted = std::string("\"") + name + "\"";
    // For a network port the reply also tells whether its end arrived; on other ports a cut text
    // cannot be recognized and passes as whole.
    if (gPortName.contains("NET,")) {
        const GetValText reply = CmdGetValTextReply(quoted, 100);
        return reply.came ? Answered(reply.text, !reply.ended) : std::nullopt;
    }
    return Answered(CmdGetValReply(quoted).value_or(QString()));
}

// The mileage as the printer counts it (tenths of an inch) in meters, or as
// read for the models that count meters themselves; nullopt for a reply that
// is no count.
std::optional<QString> MileageLabel(const QString& reply) {
    if (Listed(FtnListInfoMileageAsRead))
        return reply.trimmed() + "m";
    // A text that does not parse gives nullopt here, which readValues shows as unusable, not as
    // unanswered.
    const auto count = ParseMileageCount(reply);
    if (!count)
        return std::nullopt;
    return MileageMetersText(*count, false) + "m";
}

// Drops the first character whatever it is: "A123" becomes "123". A reply of one character becomes
// an empty label and is not counted as a fault.
QString WithoutFirst(const QString& reply) {
    return reply.mid(1);
}

// One row of the window: its labels, the query and how a reply is shown
// (nullopt: the reply cannot be the value).
struct InfoQuery {
    QLabel* caption;
    QLabel* value;
    // Talks to the printer when called, so filling the list of queries sends nothing yet.
    std::function<std::optional<InfoReply>()> ask;
    std::function<std::optional<QString>(const QString&)> present;
};

} // namespace

TForm14::TForm14(QWidget* parent) : QDialog(parent) {
    setObjectName("TForm14");
    pnlPrinterInformation = new QWidget(this);
    pnlPrinterInformation->setObjectName("pnlPrinterInformation");
    // Labels moved by hand give the panel no size of its own. The fourth row starts at 85, so a
    // height of 110 holds it.
    pnlPrinterInformation->setMinimumSize(420, 110);
    // The value labels stay empty until their row is read: a layout
    // placeholder would pass for the printer's data.
    lblPrinterName = makeLabel("lblPrinterName");
    lblPrinterName1 = makeLabel("lblPrinterName1");
    lblSerialNo = makeLabel("lblSerialNo");
    lblSerialNo1 = makeLabel("lblSerialNo1");
    lblPrinterVersion = makeLabel("lblPrinterVersion");
    lblPrinterVersion1 = makeLabel("lblPrinterVersion1");
    lblMileage = makeLabel("lblMileage");
    lblMileage1 = makeLabel("lblMileage1");
    btnClose = new QPushButton(this);
    btnClose->setObjectName("btnClose");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlPrinterInformation);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
    connect(btnClose, &QPushButton::clicked, this, &TForm14::btnCloseClick);

    InitLanguage();
    ApplyFormFont(this);
    // Comes after the texts and the font, because a label outside a layout takes its size from
    // them when it is made visible.
    ArrangeRows();
}

// A window destroyed without closing still gives the port back, its session
// going with it.
TForm14::~TForm14() = default;

QLabel* TForm14::makeLabel(const char* name) {
    auto* label = new QLabel(pnlPrinterInformation);
    label->setObjectName(QString::fromLatin1(name));
    label->setVisible(false);
    return label;
}

void TForm14::InitLanguage() {
    setWindowTitle(LangText("lblPrinterInformation"));
    lblPrinterName->setText(LangText("FormPrinterManage_lblPrinterName"));
    lblSerialNo->setText(LangText("lblSerialNo"));
    lblPrinterVersion->setText(LangText("lblPrinterVersion"));
    lblMileage->setText(LangText("lblMileage"));
    btnClose->setText(LangText("_Close"));
}

void TForm14::PlaceRow(QLabel* label, QLabel* value) {
    // Counted before use, so the rows start at 10, 35, 60 and 85. Nothing sets the count back:
    // ArrangeRows is meant for one call per window.
    ++RowCount;
    RowControls = {label, value};
    const int top = RowCount * 25 - 15;
    label->move(8, top);
    value->move(189, top);
    label->setVisible(true);
    value->setVisible(true);
}

void TForm14::ArrangeRows() {
    if (Listed(FtnListInfoAllValues)) {
        PlaceRow(lblPrinterName, lblPrinterName1);
        PlaceRow(lblSerialNo, lblSerialNo1);
        PlaceRow(lblPrinterVersion, lblPrinterVersion1);
        PlaceRow(lblMileage, lblMileage1);
    } else if (Listed(FtnListInfoSerialByKey)) {
        PlaceRow(lblSerialNo, lblSerialNo1);
        PlaceRow(lblPrinterVersion, lblPrinterVersion1);
    } else if (Listed(FtnListInfoVersionMileage)) {
        PlaceRow(lblPrinterVersion, lblPrinterVersion1);
        PlaceRow(lblMileage, lblMileage1);
    }
}

void TForm14::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (opening_.opens(event))
        FormShow();
}

void TForm14::FormShow() {
    try {
        port_.emplace(PortSession::kOnceOpened);
        if (!port_->open())
            return;
        // Cleared before the first query, so that bytes left from an earlier exchange are not
        // taken for its answer.
        CmdClearInput();
        readValues();
    } catch (const std::exception& error) {
        // Qt does not support exceptions leaving an event handler, and this runs inside showEvent,
        // so a failure ends here as a box.
        ShowErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

void TForm14::readValues() {
    const auto asRead = [](const QString& reply) { return std::optional<QString>(reply); };
    std::vector<InfoQuery> queries;
    if (Listed(FtnListInfoAllValues)) {
        queries.push_back(
            {lblPrinterName, lblPrinterName1, [] { return GetValue("printer"); }, WithoutFirst});
        queries.push_back({lblSerialNo, lblSerialNo1, [] { return GetValue("serial_no"); }, WithoutFirst});
    } else if (Listed(FtnListInfoSerialByKey)) {
        const auto serialByKey = [] {
            QString serial;
            CmdGetKeyText(1, 1, 32, serial);
            return Answered(serial);
        };
        queries.push_back({lblSerialNo, lblSerialNo1, serialByKey, asRead});
    }
    // Version and mileage are asked by lists of their own, not by the branch that placed the rows.
    // A model's entries must agree in both, or a shown row stays empty.
    if (Listed(FtnListInfoFirmware))
        queries.push_back(
            {lblPrinterVersion, lblPrinterVersion1, [] { return GetValue("printer_version"); }, asRead});
    if (Listed(FtnListInfoMileage))
        queries.push_back({lblMileage, lblMileage1, [] { return GetValue("mileage"); }, MileageLabel});

    ReadFaults faults;
    for (const InfoQuery& query : queries) {
        // If the second of four queries brings nothing, the third and fourth are marked unanswered
        // without being sent, which spares a wait for each.
        const std::optional<InfoReply> reply = faults.anyUnanswered() ? std::nullopt : query.ask();
        // A cut text is not presented at all: "123" left of "12345" would look like a valid value.
        const std::optional<QString> shown = reply && !reply->cut ? query.present(reply->text) : std::nullopt;
        if (shown) {
            query.value->setText(*shown);
        } else if (!reply) {
            query.value->setText(LangText("FormInfo_NoAnswer"));
            faults.noAnswer(query.caption->text());
        } else {
            query.value->setText(LangText("FormInfo_Unusable"));
            faults.unusable(query.caption->text());
        }
        query.value->adjustSize(); // the rows are placed by hand, without a layout
    }
    faults.show();
}

void TForm14::btnCloseClick() {
    close();
}

void TForm14::done(int result) {
    // The Close button, the title bar and Escape all arrive here through reject(). The port is
    // released before the base class reports the end, so code that runs after the dialog finds it
    // free.
    port_.reset();
    QDialog::done(result);
}
