/*
 * Reads the printed length by one of two routes, picked by the model list: a getval query answered
 * in text, or a binary query answered in four bytes. GetPrinterMileage sets the defaults, opens a
 * port session when asked, then hands over to one reader. Both readers expect an open port and
 * write value only after the reply has been converted, so a failure leaves "0" with the reason in
 * errorText.
 */
#include "PrinterMileage.h"

#include "CmdText.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "PortFailureText.h"
#include "PortSession.h"
#include "PrinterLib.h"
#include "PrinterStateReplies.h"
#include "Waits.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

QString ErrorCode(int code) {
    return QStringLiteral("Error Code:") + QString::number(code);
}

// getval "mileage" in tenths of an inch, shown with two decimals.
bool ReadMileageText(QString& value, QString& errorText) {
    int count = 0;
    QString reply;
    PrtGetVal("\"mileage\"", count, reply);
    if (reply.isEmpty()) {
        errorText = ErrorCode(gLastSdkResult);
        return false;
    }
    const auto mileage = ParseMileageCount(reply);
    if (!mileage) {
        errorText = gErr_ReadData;
        return false;
    }
    value = MileageMetersText(*mileage, true);
    return true;
}

// The ESC/POS counter: 1D 67 32 00 14 00, four bytes back.
bool ReadCounter(QString& value, QString& errorText) {
    static const std::array<std::uint8_t, 6> query{0x1D, 0x67, 0x32, 0x00, 0x14, 0x00};
    gLastSdkResult = PrtWriteData(query.data(), static_cast<std::int32_t>(query.size()));
    if (gLastSdkResult != 0) {
        errorText = ErrorCode(gLastSdkResult);
        return false;
    }
    // The answer is fetched by a separate read, so the printer gets 20 ms between the two calls.
    SleepMs(20);
    std::array<std::uint8_t, 4> answer{};
    std::int32_t count = 0;
    gLastSdkResult = PrtReadData(answer.data(), static_cast<std::int32_t>(answer.size()), count);
    if (gLastSdkResult != 0) {
        errorText = ErrorCode(gLastSdkResult);
        return false;
    }
    // A short answer would be read as a wrong length: the count needs all four bytes.
    const std::size_t got =
        count > 0 ? std::min<std::size_t>(static_cast<std::size_t>(count), answer.size()) : 0;
    // A count of 2 passes a two-byte span, a negative count an empty one, and a count above 4 is
    // cut to 4, so the span stays inside the array.
    const auto meters = CounterMeters(std::span(answer.data(), got));
    if (!meters) {
        errorText = gErr_ReadData;
        return false;
    }
    value = QString::number(*meters);
    return true;
}

} // namespace

bool GetPrinterMileage(bool openClose, QString& value, QString& errorText) {
    value = QStringLiteral("0");
    errorText.clear();
    // Without openClose the caller holds the port.
    std::optional<PortSession> port;
    // The session lives in the function's scope, not in this block, so the port stays open until
    // the reader chosen below has finished.
    if (openClose) {
        port.emplace(
            PortSession::Rule{.opening = PortSession::Opening::Fresh, .report = PortSession::Report::None});
        if (!port->open()) {
            errorText = PortFailureText(PortStep::Open, port->openResult());
            return false;
        }
    }
    return IsModelFollowedByComma(gPrinterModel, FtnListMileageText) ? ReadMileageText(value, errorText)
                                                                     : ReadCounter(value, errorText);
}
