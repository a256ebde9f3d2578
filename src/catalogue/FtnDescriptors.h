#pragma once
// Model identity descriptors: for a list caption whose model is sold in
// hardware variants, the USB identifiers, the names a match leads to and up to
// three match rules that the USB identification applies to the device paths
// of the attached printers. One descriptor is current at a time (gCurFtnA).
//
// The twelve descriptor kinds (TFtnA_LX25, TFtnA_TheNB985, ...) are rows of a
// table rather than classes: a TFtnABase carries its kind, whose routines
// stand in for the overridden operations.
#include <QString>
#include <array>
#include <functional>
#include <memory>

// A test of a device path; empty when unset.
using FtnAPredicate = std::function<bool(const QString& devicePath)>;

struct FtnADescriptorKind;

class TFtnABase {
public:
    TFtnABase() = default;
    explicit TFtnABase(const FtnADescriptorKind* kind) : kind_(kind) {}

    // "TFtnABase" or the name of the descriptor kind.
    QString ClassName() const;

    // Resets every field once after construction or Invalidate.
    void Clear();
    void Invalidate() { Initialised = false; }

    void InitModelNames();
    void InitMatchRules();
    void InitExtraIds();
    void InitExtraMatch();
    void ApplyMode(const QString& printerName);

    // "1" when the selected model is F7(01), "2" when it is the F7 tag
    // variant, else "0".
    QString GetModelTypeCode() const;

    bool Initialised = false;
    QString UsbIdText1;
    QString UsbIdText2;
    QString UsbIdText3;
    QString BaseModelText;
    QString RuleGroupName1;
    QString RuleGroupName2;
    QString OemModelName; // the list caption the fallback compares with
    QString FallbackName;
    QString Rule1Models;
    bool Rule1AnyModel = false;
    FtnAPredicate Rule1Match;
    QString Rule1Result;
    QString Rule1UsbId;
    QString Rule2Models;
    bool Rule2AnyModel = false;
    FtnAPredicate Rule2Match;
    QString Rule2Result;
    QString Rule2UsbId;
    FtnAPredicate Rule2bMatch; // tried when rule 2 applies but its test fails
    QString ExtraIdList;
    QString ExtraUsbId1;
    QString ExtraUsbId2;
    QString ExtraMatch1Models;
    FtnAPredicate ExtraMatch1;
    QString ExtraMatch1Result;
    QString ExtraMatch2Models;
    FtnAPredicate ExtraMatch2;
    QString ExtraMatch2Result;
    QString BaseModelName;
    QString GroupName;
    std::array<bool, 7> FtnFlags{};
    QString SelExtraName;
    QString SelModelName;
    QString SelPrinterName;
    int ModeNum1 = 0;
    int ModeNum2 = 0;

private:
    const FtnADescriptorKind* kind_ = nullptr;
};

// Applies the feature flags to a descriptor and maps variant names to the
// base names the map-name lookup uses.
class TASetFtnA {
public:
    void ApplyFtnToObj(TFtnABase& descriptor, const QString& name) const;
    void ApplyFtnGroup1(TFtnABase& descriptor, const QString& name) const;
    void ApplyFtnGroup2(TFtnABase& descriptor, const QString& name) const;
    // F7 tag variant -> Q68, F7(01) -> F93, F7BT(01) tag variant -> F93,
    // Q68BT -> Q68; true with the mapped name, else false with name itself.
    bool MapPrtNameVariant(const QString& name, QString& result) const;
};

extern std::unique_ptr<TFtnABase> gCurFtnA;
extern std::unique_ptr<TASetFtnA> gASetFtnA;

void SetCurFtnA(std::unique_ptr<TFtnABase> descriptor);
void FreeCurFtnA();
TFtnABase* GetCurFtnA();
void CreateASetFtnA();
void FreeASetFtnA();

// Makes the descriptor of the caption current (a plain TFtnABase for a
// caption none of the twelve kinds is made for; names compare exactly) and
// initialises it: Invalidate, Clear, InitModelNames, InitMatchRules,
// InitExtraIds, InitExtraMatch.
TFtnABase* CreateFtnAByModel(const QString& name);

// Lets InitProgram create the first plain descriptor and gASetFtnA, and
// DoneProgram free them.
void InstallModelIdentityHooks();
