/*
 * Turns a row of the edition table into a profile object. MakeOemProfile looks the row up by tool
 * type and edition key, and the constructor copies its values into the base class fields. The
 * identity and its folder follow only when InitIdentity is called.
 */
#include "OemEditions.h"

#include "DeveloperMode.h"
#include "Global.h"

namespace {

bool EntryOffered(OemEntryCondition when) {
    switch (when) {
    case OemEntryCondition::DevMarker:
        return DevMarkerExists();
    case OemEntryCondition::RealDeviceMarker:
        return RealDeviceMarkerExists();
    case OemEntryCondition::Programmer:
        return gRoleProgrammer;
    case OemEntryCondition::Always:
        // Falls to the shared return below, so an unconditional entry is offered.
        break;
    }
    return true;
}

} // namespace

const OemEditionRow* FindOemEditionRow(const QString& toolType, const QString& oemCo) {
    // The first matching row wins, so the table order decides between rows with the same pair.
    for (const OemEditionRow& row : OemEditionRows()) {
        if (toolType == QLatin1String(row.toolType) && oemCo == QLatin1String(row.oemCo))
            return &row;
    }
    return nullptr;
}

// Only a reference to the row is kept, so the row must outlive the profile.
TOemEdition::TOemEdition(const OemEditionRow& row) : row_(row) {
    // Inside this constructor the virtual call reaches this class's own version, which needs row_
    // to be set already.
    ExtraText = GetExtraText();
    ShowOwnVersion = row.showOwnVersion;
    Version = QString::fromUtf8(row.version);
    ReservedFlag = row.reservedFlag;
    PrtListMode = row.prtListMode;
    for (const OemPrtEntry& entry : row.prtList) {
        // Conditional entries count as the machine stands when the profile is made.
        if (EntryOffered(entry.when))
            PrtList << QString::fromUtf8(entry.name);
    }
    NameMapMode = row.nameMapMode;
    for (const char* line : row.nameMap)
        NameMap << QString::fromUtf8(line);
    TsplListMode = EscListMode = CpclListMode = ZplListMode = row.listMode;
    TsplList = QString::fromUtf8(row.tsplList);
    EscList = QString::fromUtf8(row.escList);
    CpclList = QString::fromUtf8(row.cpclList);
    ZplList = QString::fromUtf8(row.zplList);
    // Numbers are 1-based: 12 sets ReservedInts[11]. A number outside 1 to 12 makes at() throw.
    for (int number : row.reservedIntsSet)
        ReservedInts.at(number - 1) = 1;
}

void TOemEdition::InitIdentity() {
    // Code and GUID must be set before the folder call, which returns early when either is blank.
    EditionGuid = QString::fromLatin1(row_.editionGuid);
    EditionCode = QString::fromLatin1(row_.editionCode);
    CreateUserDataFolder();
}

QString TOemEdition::GetExtraText() const {
    // The language text is read at the moment of the call; without one the result is empty, not a
    // bare "--".
    return row_.extraTextLang != nullptr ? QStringLiteral("--") + *row_.extraTextLang : QString();
}

std::unique_ptr<TOemClass> MakeOemProfile(const QString& toolType, const QString& oemCo) {
    if (const OemEditionRow* row = FindOemEditionRow(toolType, oemCo))
        return std::make_unique<TOemEdition>(*row);
    return std::make_unique<TOemClass>();
}
