#include "UsbIdentify.h"

#include "DebugLog.h"
#include "FormHelpers.h"
#include "FtnDescriptors.h"
#include "FtnModelLists.h"
#include "Global.h"
#include "LangTextTable.h"
#include "ModelNames.h"
#include "OemClass.h"
#include "StartUp.h"
#include "UsbEnum.h"

#include <QDateTime>

namespace {

const QLatin1String kPrtNameSuffix(" ,PrtName:");
const QLatin1String kNoMatch("ERROR:PVID does not match this Printer! ");

// One value of the caption's identification record. A failed write is logged
// and otherwise ignored: the selection goes on.
class UsbCheckRecord {
public:
    explicit UsbCheckRecord(const QString& caption) {
        QString error;
        path_ = GetUsbVidPidResIni(caption, &error);
        gUsbCheckResIni = path_;
        if (!error.isEmpty())
            DebugLog(QStringLiteral("UsbVidPidCheck: ") + error);
    }

    void Write(const QString& key, const QString& value) const {
        QString error;
        if (path_.isEmpty() || !WriteIniString(path_, gUsbCheckResSection, key, value, &error))
            DebugLog(QStringLiteral("UsbVidPidCheck: ") + error);
    }

    // A rule matched: its identifier is also kept in gUsbCheckModel.
    void WriteMatch(const QString& usbId) const {
        gUsbCheckModel = usbId;
        WriteOutcome(usbId);
    }

    void WriteOutcome(const QString& text) const {
        Write(gUsbCheckResKeyStr, text);
        Write(gUsbCheckResKeyNo, QStringLiteral("1"));
    }

private:
    QString path_;
};

// The identification rules of our own, tried in order before the descriptor's.
struct UsbRule {
    const QLatin1String* admits; // a second list the caption must be in, or null
    const QLatin1String* models;
    int usbId;
    QString (*result)(); // null: the match ends the search without a model
    bool recordModel;    // the record names the model after the identifier
};

const UsbRule kRules[] = {
    {nullptr, &FtnListUsbIdRule1, 1, PrtName_ZW_R655, true},                   // A
    {nullptr, &FtnListUsbIdRule2, 4, PrtName_ZW_R655Q, true},                  // B
    {nullptr, &FtnListUsbIdRule3, 1, nullptr, false},                          // C
    {nullptr, &FtnListUsbIdRule4, 2, PrtName_Q98C, false},                     // D
    {&FtnListUsbIdRule7, &FtnListUsbIdRule5, 1, PrtName_F7_01_, false},        // E1
    {&FtnListUsbIdRule7, &FtnListUsbIdRule6, 2, PrtName_F7_TagVariant, false}, // E2
    {&FtnListUsbIdRule7, &FtnListUsbIdRule6, 3, PrtName_F7_TagVariant, false}, // E3
};

// The identifier expected for a caption, recorded beside the outcome.
struct ExpectedId {
    const QLatin1String* models;
    bool second; // "__Vpid2" rather than "__Vpid1"
    int usbId;
    QString (*model)();
};

const ExpectedId kExpectedIds[] = {
    {&FtnListUsbIdRule1, false, 1, PrtName_ZW_R655}, {&FtnListUsbIdRule2, true, 4, PrtName_ZW_R655Q},
    {&FtnListUsbIdRule3, false, 1, PrtName_Q98},     {&FtnListUsbIdRule4, true, 2, PrtName_Q98},
    {&FtnListUsbIdRule5, false, 1, PrtName_F7},      {&FtnListUsbIdRule6, true, 2, PrtName_F7},
};

bool RuleApplies(const UsbRule& rule, const QString& caption) {
    return (!rule.admits || IsInCommaList(caption, *rule.admits)) && IsInCommaList(caption, *rule.models);
}

// Our own rules on one device path; true on a match.
bool MatchOwnRules(const QString& caption, const QString& devicePath, const UsbCheckRecord& record,
                   QString& model, bool& found) {
    for (const UsbRule& rule : kRules) {
        if (!RuleApplies(rule, caption) || !IsUsbIdInPath(rule.usbId, devicePath))
            continue;
        if (rule.result) {
            model = rule.result();
            found = true;
        }
        const QString usbId = UsbIdText(rule.usbId);
        gUsbCheckModel = usbId;
        record.WriteOutcome(rule.recordModel ? usbId + kPrtNameSuffix + rule.result() : usbId);
        return true;
    }
    return false;
}

bool RuleListApplies(const QString& caption, const QString& models, bool anyModel) {
    return anyModel || IsInCommaList(caption, models);
}

QString DevicePathOf(int index) {
    std::string path;
    platform::UsbDevInfoVidPid(index, path);
    return QString::fromLatin1(path.data(), qsizetype(path.size()));
}

} // namespace

void CheckPrtNameByUsbId(const QString& caption, const QString& devicePath, bool& matched, QString& model,
                         bool& found, bool& ok, QString& message, bool allowFallback) {
    found = false;
    ok = true;
    message.clear();
    const TFtnABase* d = GetCurFtnA();
    if (matched || !d)
        return;
    const auto match = [&](const QString& result, const QString& usbId) {
        matched = found = true;
        model = result;
        UsbCheckRecord(caption).WriteMatch(usbId);
    };
    if (RuleListApplies(caption, d->Rule1Models, d->Rule1AnyModel) && d->Rule1Match &&
        d->Rule1Match(devicePath)) {
        match(d->Rule1Result, d->Rule1UsbId);
        return;
    }
    if (RuleListApplies(caption, d->Rule2Models, d->Rule2AnyModel)) {
        if (d->Rule2Match && d->Rule2Match(devicePath)) {
            match(d->Rule2Result, d->Rule2UsbId);
            return;
        }
        if (d->Rule2bMatch && d->Rule2bMatch(devicePath)) {
            match(d->RuleGroupName2, d->UsbIdText3);
            return;
        }
    }
    // The last device was seen and nothing matched: the caption stands for
    // its fallback model. Recorded as such, so the record tells it apart.
    if (allowFallback && !caption.isEmpty() && caption == d->OemModelName) {
        matched = found = true;
        model = d->FallbackName;
        gUsbCheckModel.clear(); // no identifier matched
        UsbCheckRecord(caption).WriteOutcome(QStringLiteral("FALLBACK") + kPrtNameSuffix + model);
    }
}

void CheckUsbPrinterVidPid(const QString& caption, QString& model, bool& found, bool& ok, QString& message) {
    found = false;
    ok = true;
    message.clear();
    if (!IsInCommaList(caption, FtnListUsbIdCheck))
        return;

    const UsbCheckRecord record(caption);
    bool matched = false;
    const int count = platform::UsbDevCount();
    for (int i = 0; i < count && !matched; ++i) {
        const QString devicePath = DevicePathOf(i);
        if (MatchOwnRules(caption, devicePath, record, model, found)) {
            matched = true;
            break;
        }
        CheckPrtNameByUsbId(caption, devicePath, matched, model, found, ok, message, i == count - 1);
    }

    if (!matched) {
        ok = false;
        message = gLang_All_00210272_11;
        record.Write(gUsbCheckResKeyStr, kNoMatch);
        record.Write(gUsbCheckResKeyNo, QStringLiteral("0"));
    }
    record.Write(gUsbCheckResKeyPrtName, caption);
    for (const ExpectedId& expected : kExpectedIds) {
        if (IsInCommaList(caption, *expected.models))
            record.Write(expected.second ? gUsbCheckResKeyVpid2 : gUsbCheckResKeyVpid1,
                         UsbIdText(expected.usbId) + kPrtNameSuffix + expected.model());
    }
    record.Write(gUsbCheckResKeyTime,
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss-zzz")));
}

void FillPrinterModelList(const TOemClass& oem, QStringList& list) {
    QStringList models;
    if (oem.PrtListMode != 1)
        models = LoadCompanyPrinterList();
    if (oem.PrtListMode == 1 || oem.PrtListMode == 2)
        models += oem.PrtList;
    // An edition may add a model the common list already offers: it is offered once.
    models.removeDuplicates();
    list = models;
    if (gDebugMode) {
        QString text = QStringLiteral("Test_PrtList____x:");
        for (const QString& name : models)
            text += QLatin1Char(',') + name;
        ShowInfoBox(text);
    }
}
