#pragma once
// The 45 named editions as table rows, and the edition profile made from one.
#include "OemClass.h"

#include <QString>

#include <memory>
#include <vector>

// When a printer list entry is offered.
enum class OemEntryCondition {
    Always,
    DevMarker,        // the developer marker file exists
    RealDeviceMarker, // the test marker file exists
    Programmer,       // the programmer role is on
};

struct OemPrtEntry {
    const char* name;
    OemEntryCondition when = OemEntryCondition::Always;
};

// One edition: the values its profile takes over from the base profile.
struct OemEditionRow {
    const char* className;
    const char* toolType;
    const char* oemCo;
    const char* editionCode;
    const char* editionGuid;
    int showOwnVersion = 0;
    int prtListMode = 0;
    int nameMapMode = 0;
    int listMode = 1; // the same for the four protocol lists
    const char* version = "";
    std::vector<OemPrtEntry> prtList;
    std::vector<const char*> nameMap;
    const char* tsplList = "";
    const char* escList = "";
    const char* cpclList = "";
    const char* zplList = "";
    // ExtraText is "--" and this language text as loaded when the profile is made.
    const QString* extraTextLang = nullptr;
    int reservedFlag = 0;
    std::vector<int> reservedIntsSet; // 1-based numbers of the reserved integers set to 1
};

// In the order in which the factory tests them.
const std::vector<OemEditionRow>& OemEditionRows();

// The row whose tool type and edition key both equal the pair exactly; null
// when none does.
const OemEditionRow* FindOemEditionRow(const QString& toolType, const QString& oemCo);

class TOemEdition : public TOemClass {
public:
    explicit TOemEdition(const OemEditionRow& row);

    void InitIdentity() override;
    QString GetExtraText() const override;

    const OemEditionRow& row() const { return row_; }

private:
    const OemEditionRow& row_;
};

// The profile for the pair: its edition, or a plain TOemClass when the pair
// names none. ToolType, OemCo and the identity are not set yet.
std::unique_ptr<TOemClass> MakeOemProfile(const QString& toolType, const QString& oemCo);
