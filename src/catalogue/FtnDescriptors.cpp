/*
 * Builds and owns the current model identity descriptor and applies feature flags to it.
 * CreateFtnAByModel finds the caption's row in kKinds, hands a fresh descriptor to gCurFtnA,
 * clears it and runs the row's routines, which fill in names, USB tests and match results.
 * TFtnABase forwards its Init methods and ApplyMode to that row, and a null row or routine leaves
 * the fields untouched. The order matters, because Clear wipes what the routines write and some
 * later routines copy fields set by earlier ones.
 */
#include "FtnDescriptors.h"

#include "DeveloperMode.h"
#include "FormHelpers.h"
#include "FtnModelLists.h"
#include "ModelNames.h"
#include "ProgramState.h"
#include "StartUp.h"

// Sole owner of the current descriptor; GetCurFtnA and CreateFtnAByModel hand out plain pointers
// into it that must not be deleted.
std::unique_ptr<TFtnABase> gCurFtnA;
std::unique_ptr<TASetFtnA> gASetFtnA;

// A descriptor kind: the caption it is made for and the operations it adds
// to the plain descriptor (null where it adds nothing).
struct FtnADescriptorKind {
    const char* className;
    // A function rather than a stored string, so the caption is obtained at the moment
    // CreateFtnAByModel compares it.
    QString (*madeFor)();
    void (*initModelNames)(TFtnABase&);
    void (*initMatchRules)(TFtnABase&);
    void (*initExtraIds)(TFtnABase&);
    void (*initExtraMatch)(TFtnABase&);
    void (*applyMode)(TFtnABase&);
};

namespace {

// The identifier is captured by value, so the test stays valid in the descriptor long after this
// call returns.
FtnAPredicate UsbTest(int id) {
    return [id](const QString& devicePath) { return IsUsbIdInPath(id, devicePath); };
}

void SetNames(TFtnABase& d, const QString& baseName, const QString& groupName) {
    d.BaseModelName = baseName;
    d.GroupName = groupName;
}

// The common rule set of the variant descriptors: rule 1 leads to the base
// model, rules 2 and 2b to the group name, the fallback to the base model.
void SetVariantRules(TFtnABase& d, const QString& baseModel, const QString& groupName,
                     const QString& listModel, const QString& rule1Models, const QString& rule2Models) {
    // All three identifier texts are filled here, before Rule1UsbId and Rule2UsbId copy the first
    // two, so these kinds do not depend on InitModelNames for them.
    d.UsbIdText1 = UsbIdText(1);
    d.UsbIdText2 = UsbIdText(2);
    d.UsbIdText3 = UsbIdText(3);
    d.BaseModelText = baseModel;
    d.RuleGroupName1 = groupName;
    d.RuleGroupName2 = groupName;
    d.OemModelName = listModel;
    d.FallbackName = d.BaseModelText;
    d.Rule1Models = rule1Models;
    d.Rule1Match = UsbTest(1);
    d.Rule1Result = d.BaseModelText;
    d.Rule1UsbId = d.UsbIdText1;
    d.Rule2Models = rule2Models;
    d.Rule2Match = UsbTest(2);
    d.Rule2Result = d.RuleGroupName1;
    d.Rule2UsbId = d.UsbIdText2;
    // Rule 2b has no model list or result of its own; it only adds identifier 3 as another way for
    // rule 2 to succeed.
    d.Rule2bMatch = UsbTest(3);
}

// Two rules by identifiers 1 and 2, recording the first two identifier
// fields (left empty by the kinds that do not fill them).
void SetTwoRules(TFtnABase& d, const QString& listModel, const QString& fallback, const QString& rule1Models,
                 const QString& rule1Result, const QString& rule2Models, const QString& rule2Result) {
    // Rule1UsbId and Rule2UsbId are copies of whatever UsbIdText1 and UsbIdText2 hold now, so a
    // kind that wants them filled must set those texts in InitModelNames. TFtnA_LX25 does; for
    // TFtnA_TheKarvel_F7 and TFtnA_TheF7BT the copies are empty, while the tests still use
    // identifiers 1 and 2.
    d.OemModelName = listModel;
    d.FallbackName = fallback;
    d.Rule1Models = rule1Models;
    d.Rule1Match = UsbTest(1);
    d.Rule1Result = rule1Result;
    d.Rule1UsbId = d.UsbIdText1;
    d.Rule2Models = rule2Models;
    d.Rule2Match = UsbTest(2);
    d.Rule2Result = rule2Result;
    d.Rule2UsbId = d.UsbIdText2;
}

// The rows have static storage, so the kind pointer a descriptor keeps stays valid for its whole
// life. The routines are lambdas without captures, which lets them convert to plain function
// pointers; everything they need must come from the descriptor or from globals.
const FtnADescriptorKind kKinds[] = {
    {"TFtnA_LX25", PrtName_LX25,
     [](TFtnABase& d) {
         SetNames(d, PrtName_F7_01_(), PrtName_F7_TagVariant());
         // Set with the names because both the match rules and the extra identifiers copy these
         // texts afterwards.
         d.UsbIdText1 = UsbIdText(1);
         d.UsbIdText2 = UsbIdText(2);
     },
     [](TFtnABase& d) {
         SetTwoRules(d, PrtName_LX25(), PrtName_F7_TagVariant(), FtnListIdRule1_LX25, PrtName_NX93(),
                     FtnListIdRule2_LX25, PrtName_F7_TagVariant());
     },
     [](TFtnABase& d) {
         d.ExtraIdList = FtnListLX25ExtraId;
         d.ExtraUsbId1 = d.UsbIdText1;
         d.ExtraUsbId2 = d.UsbIdText2;
     },
     [](TFtnABase& d) {
         d.ExtraMatch1Models = FtnListLX25ExtraMatch1;
         d.ExtraMatch1 = UsbTest(1);
         d.ExtraMatch1Result = PrtName_NX93();
         d.ExtraMatch2Models = FtnListLX25ExtraMatch2;
         d.ExtraMatch2 = UsbTest(2);
         d.ExtraMatch2Result = PrtName_F7_TagVariant();
     },
     nullptr},
    {"TFtnA_TheNB985", PrtName_NB985,
     [](TFtnABase& d) { SetNames(d, PrtName_NB985(), PrtName_F7_TagVariant()); },
     [](TFtnABase& d) {
         SetVariantRules(d, PrtName_NB985(), PrtName_F7_TagVariant(), PrtName_NB985(), FtnListIdRule1_NB985,
                         FtnListIdRule2_NB985);
     },
     nullptr, nullptr, nullptr},
    {"TFtnA_TheYM981", PrtName_YM981,
     [](TFtnABase& d) { SetNames(d, PrtName_Q98(), PrtName_F7_TagVariant()); }, [](TFtnABase&) {}, nullptr,
     nullptr, nullptr},
    {"TFtnA_TheQX_Q98", PrtName_QX_Q98,
     [](TFtnABase& d) { SetNames(d, PrtName_Q98(), PrtName_F7_TagVariant()); },
     [](TFtnABase& d) {
         SetVariantRules(d, PrtName_Q98(), PrtName_F7_TagVariant(), PrtName_QX_Q98(), FtnListIdRule1_QX_Q98,
                         FtnListIdRule2_QX_Q98);
     },
     nullptr, nullptr, nullptr},
    {"TFtnA_TheQX_Q98BT", PrtName_QX_Q98BT,
     [](TFtnABase& d) { SetNames(d, PrtName_Q98(), PrtName_F7_TagVariant()); },
     [](TFtnABase& d) {
         SetVariantRules(d, PrtName_Q98(), PrtName_Q68BT(), PrtName_QX_Q98BT(), FtnListIdRule1_QX_Q98BT,
                         FtnListIdRule2_QX_Q98BT);
     },
     nullptr, nullptr, nullptr},
    {"TFtnA_TheF7", PrtName_F7, [](TFtnABase& d) { SetNames(d, PrtName_F7_01_(), PrtName_F7_TagVariant()); },
     [](TFtnABase& d) {
         // This kind has no USB tests: both rules stay empty and only the fallback is set. Its
         // mode numbers come later from ApplyMode.
         d.OemModelName = PrtName_F7();
         d.FallbackName = PrtName_F7_TagVariant();
     },
     nullptr, nullptr,
     [](TFtnABase& d) {
         // Both numbers are written on each call, so an earlier mode cannot linger. With the tag
         // variant selected the code is "2", giving ModeNum1 = 2 and ModeNum2 = 0; with F7(01) it
         // is "1", giving 0 and 1; any other selection gives 0 and 0.
         const QString code = d.GetModelTypeCode();
         d.ModeNum1 = code == QLatin1String("2") ? 2 : 0;
         d.ModeNum2 = code == QLatin1String("1") ? 1 : 0;
     }},
    {"TFtnA_TheKarvel_F7", PrtName_Karvel_F7,
     [](TFtnABase& d) { SetNames(d, PrtName_F7_01_(), PrtName_F7_TagVariant()); },
     [](TFtnABase& d) {
         // Rule 1 leads to F7(01) by identifier 1; rule 2 and the fallback both lead to the tag
         // variant.
         SetTwoRules(d, PrtName_Karvel_F7(), PrtName_F7_TagVariant(), FtnListIdRule1_Karvel_F7,
                     PrtName_F7_01_(), FtnListIdRule2_Karvel_F7, PrtName_F7_TagVariant());
     },
     nullptr, nullptr, nullptr},
    {"TFtnA_TheNV98BT", PrtName_NV98BT,
     [](TFtnABase& d) { SetNames(d, PrtName_Q98BT(), PrtName_F7_TagVariant()); },
     [](TFtnABase& d) {
         SetVariantRules(d, PrtName_Q98BT(), PrtName_F7_TagVariant(), PrtName_NV98BT(), FtnListIdRule1_NV98BT,
                         FtnListIdRule2_NV98BT);
     },
     nullptr, nullptr, nullptr},
    {"TFtnA_TheF7BT", PrtName_F7BT,
     [](TFtnABase& d) { SetNames(d, PrtName_F7BT_01_TagVariant(), PrtName_Q68BT()); },
     [](TFtnABase& d) {
         SetTwoRules(d, PrtName_F7BT(), PrtName_Q68BT(), FtnListIdRule1_F7BT, PrtName_F7BT_01_TagVariant(),
                     FtnListIdRule2_F7BT, PrtName_Q68BT());
     },
     nullptr, nullptr, nullptr},
    {"TFtnA_TheNV98", PrtName_NV98,
     [](TFtnABase& d) { SetNames(d, PrtName_NX93(), PrtName_F7_TagVariant()); },
     [](TFtnABase& d) {
         SetVariantRules(d, PrtName_NX93(), PrtName_F7_TagVariant(), PrtName_NV98(), FtnListIdRule1_NV98,
                         FtnListIdRule2_NV98);
     },
     nullptr, nullptr, nullptr},
    {"TFtnA_TheGV_GJ885D", PrtName_GV_GJ885D,
     [](TFtnABase& d) { SetNames(d, PrtName_Q98(), PrtName_Q68BT()); },
     [](TFtnABase& d) {
         SetVariantRules(d, PrtName_Q98(), PrtName_Q68BT(), PrtName_GV_GJ885D(), FtnListIdRule1_GV_GJ885D,
                         FtnListIdRule2_GV_GJ885D);
     },
     nullptr, nullptr, nullptr},
    // Rule 1 applies to no caption; rule 2 to every caption.
    {"TFtnA_TheGV_GJ885X", PrtName_GV_GJ885X,
     [](TFtnABase& d) { SetNames(d, PrtName_Q98(), PrtName_F7_TagVariant()); },
     [](TFtnABase& d) {
         SetVariantRules(d, PrtName_Q98(), PrtName_F7_TagVariant(), PrtName_GV_GJ885X(), QString(),
                         QString());
         // Needed because the model list passed for rule 2 is empty. SetVariantRules does not
         // touch this field, and Clear has set it to false before.
         d.Rule2AnyModel = true;
     },
     nullptr, nullptr, nullptr},
};

} // namespace

QString TFtnABase::ClassName() const {
    return kind_ ? QLatin1String(kind_->className) : QStringLiteral("TFtnABase");
}

// Does nothing while Initialised is true, so a repeated call cannot wipe a descriptor in use;
// Invalidate has to come first to force a reset.
void TFtnABase::Clear() {
    if (Initialised)
        return;
    // The assignment replaces every member, kind_ included, so the kind is passed to the fresh
    // object; without it the descriptor would turn into a plain one and its Init methods would do
    // nothing. Initialised is set afterwards because the assignment also returns it to false.
    const FtnADescriptorKind* kind = kind_;
    *this = TFtnABase(kind);
    Initialised = true;
}

void TFtnABase::InitModelNames() {
    if (kind_ && kind_->initModelNames)
        kind_->initModelNames(*this);
}

void TFtnABase::InitMatchRules() {
    if (kind_ && kind_->initMatchRules)
        kind_->initMatchRules(*this);
}

void TFtnABase::InitExtraIds() {
    if (kind_ && kind_->initExtraIds)
        kind_->initExtraIds(*this);
}

void TFtnABase::InitExtraMatch() {
    if (kind_ && kind_->initExtraMatch)
        kind_->initExtraMatch(*this);
}

// The printer name is not used: the result depends on SelModelName, which has to be set before
// this call. Only TFtnA_TheF7 has a routine here, so for other kinds the mode numbers keep their
// values.
void TFtnABase::ApplyMode(const QString&) {
    if (kind_ && kind_->applyMode)
        kind_->applyMode(*this);
}

QString TFtnABase::GetModelTypeCode() const {
    if (SelModelName == PrtName_F7_01_())
        return QStringLiteral("1");
    if (SelModelName == PrtName_F7_TagVariant())
        return QStringLiteral("2");
    return QStringLiteral("0");
}

void TASetFtnA::ApplyFtnToObj(TFtnABase& descriptor, const QString& name) const {
    ApplyFtnGroup1(descriptor, name);
    ApplyFtnGroup2(descriptor, name);
}

// The flag numbers count from 1 and the array from 0, so FtnListDescFlag5 fills flags[4]. This
// group writes six of the seven flags; flags[3] belongs to ApplyFtnGroup2, so both must run for a
// complete set.
void TASetFtnA::ApplyFtnGroup1(TFtnABase& descriptor, const QString& name) const {
    auto& flags = descriptor.FtnFlags;
    flags[0] = IsInCommaList(name, FtnListDescFlag1);
    // On a freshly cleared descriptor the kept value is false. On a reused one it can be true from
    // an earlier call, and it then stays true for a listed name even if the marker is gone.
    flags[1] = IsInCommaList(name, FtnListDescFlag2);
    // Flag 3 needs the test marker too; without it a listed name keeps the flag.
    if (!IsInCommaList(name, FtnListDescFlag3))
        flags[2] = false;
    else if (RealDeviceMarkerExists())
        flags[2] = true;
    flags[4] = IsInCommaList(name, FtnListDescFlag5);
    flags[5] = IsInCommaList(name, FtnListDescFlag6);
    flags[6] = IsInCommaList(name, FtnListDescFlag7);
}

void TASetFtnA::ApplyFtnGroup2(TFtnABase& descriptor, const QString& name) const {
    descriptor.FtnFlags[3] = IsInCommaList(name, FtnListDescFlag4);
}

// One step only: the mapped name is not looked up again. Two variants share each base name, so the
// mapping cannot be reversed.
bool TASetFtnA::MapPrtNameVariant(const QString& name, QString& result) const {
    const std::pair<QString, QString> variants[] = {
        {PrtName_F7_TagVariant(), PrtName_Q68()},
        {PrtName_F7_01_(), PrtName_F93()},
        {PrtName_F7BT_01_TagVariant(), PrtName_F93()},
        {PrtName_Q68BT(), PrtName_Q68()},
    };
    // Set before the search so that the caller gets a usable name even when the function returns
    // false.
    result = name;
    for (const auto& [variant, base] : variants) {
        if (name == variant) {
            result = base;
            return true;
        }
    }
    return false;
}

// Destroys the previous descriptor first, so pointers obtained earlier from GetCurFtnA or
// CreateFtnAByModel dangle after this call. Passing null leaves no current descriptor.
void SetCurFtnA(std::unique_ptr<TFtnABase> descriptor) {
    FreeCurFtnA();
    gCurFtnA = std::move(descriptor);
}

void FreeCurFtnA() {
    gCurFtnA.reset();
}

TFtnABase* GetCurFtnA() {
    return gCurFtnA.get();
}

// Keeps an existing object, so repeated calls are harmless.
void CreateASetFtnA() {
    if (!gASetFtnA)
        gASetFtnA = std::make_unique<TASetFtnA>();
}

void FreeASetFtnA() {
    gASetFtnA.reset();
}

// An unmatched caption leaves kind null; the descriptor is still created and cleared, and its Init
// calls then do nothing. The returned pointer is owned by gCurFtnA and lasts until the current
// descriptor is replaced or freed.
TFtnABase* CreateFtnAByModel(const QString& name) {
    const FtnADescriptorKind* kind = nullptr;
    for (const FtnADescriptorKind& candidate : kKinds) {
        if (name == candidate.madeFor()) {
            kind = &candidate;
            break;
        }
    }
    SetCurFtnA(std::make_unique<TFtnABase>(kind));
    TFtnABase* current = GetCurFtnA();
    // Makes the following Clear run whatever the state of the flag.
    current->Invalidate();
    current->Clear();
    // Names come before rules and extra identifiers because TFtnA_LX25 stores its identifier texts
    // here and the later steps copy them. ApplyMode is left out, since Clear has just emptied the
    // SelModelName it depends on.
    current->InitModelNames();
    current->InitMatchRules();
    current->InitExtraIds();
    current->InitExtraMatch();
    return current;
}

void InstallModelIdentityHooks() {
    // The first function creates and the second frees. The descriptor made here has no kind and
    // does not pass through Clear, so Initialised is still false.
    SetModelIdentityHooks({[] {
                               SetCurFtnA(std::make_unique<TFtnABase>());
                               CreateASetFtnA();
                           },
                           [] {
                               FreeCurFtnA();
                               FreeASetFtnA();
                           }});
}

namespace {
// After a reset both pointers are null, so GetCurFtnA returns null until a descriptor is created
// again.
const bool kStateResettable = platform::RegisterStateReset(platform::StateLayer::Catalogue, [] {
    FreeCurFtnA();
    FreeASetFtnA();
});
} // namespace
