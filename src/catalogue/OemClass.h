#pragma once
// The edition profile: what differs between the maker's own edition and the
// editions sold under other brands. The main window reads the protocol list
// pairs, the caption version, the printer model list and the name map; the
// application-state object owns the one profile and reads its user-data folder.
#include <QString>
#include <QStringList>

#include <array>

class TOemClass {
public:
    TOemClass() = default;
    virtual ~TOemClass() = default;
    TOemClass(const TOemClass&) = delete;
    TOemClass& operator=(const TOemClass&) = delete;

    // Sets the edition's identity and makes its user-data folder; the base
    // edition has none. Called once, after ToolType and OemCo are written.
    virtual void InitIdentity() {}
    // Gives ExtraText; an edition calls it once, while it is made.
    virtual QString GetExtraText() const { return {}; }

    // The internal model name of an edition model name: the value of the
    // first NameMap line whose name part equals `name` exactly. Not found:
    // `found` false and `mapped` the name itself.
    void FindMappedPrtName(const QString& name, bool& found, QString& mapped) const;

    // Makes <data folder>/<EditionCode>/OcUserData/ and sets UserDataDir to
    // it, also when a folder could not be made (UserDataError then says which).
    // A blank code or GUID makes no folder and leaves UserDataDir empty.
    void CreateUserDataFolder();

    // A protocol model list as the main window applies it: mode 2 the
    // edition's list, mode 3 the file's value, a comma and the edition's list,
    // any other mode the file's value.
    static QString MergeModelList(int mode, const QString& fileValue, const QString& editionList);

    QString ToolType; // "Mobile" or "Label"
    QString OemCo;    // the edition key
    int TsplListMode = 1;
    QString TsplList;
    int EscListMode = 1;
    QString EscList;
    int CpclListMode = 1;
    QString CpclList;
    int ZplListMode = 1;
    QString ZplList;
    int ShowOwnVersion = 0; // 1: the caption shows Version
    QString Version;
    int ReservedFlag = 0;
    QString BrandText;
    QString ExtraText;
    int PrtListMode = 0; // 0 standard list, 1 PrtList only, 2 standard list then PrtList
    QStringList PrtList;
    int NameMapMode = 0; // 0 PrinterMap.ini, 1 NameMap only, 2 PrinterMap.ini then NameMap
    QStringList NameMap; // "edition name=internal name"
    QString PathSep = QStringLiteral("/");
    QString EditionGuid;
    QString EditionCode;
    QString UserDataDir;   // ends with PathSep
    QString UserDataError; // the folder that could not be made; empty when all went well
    std::array<int, 12> ReservedInts{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
};
