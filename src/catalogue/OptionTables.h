#pragma once
// Option value tables of the settings dialogs: each builder fills a
// KeyTextList with rows key "=" text, the key being what the printer reads or
// writes and the text what the combo box shows. Texts are taken from the
// current language when the table is built; rows depend on the selected model,
// its capability flags and permission values. Nothing is kept between calls.
//
// Every builder returns at once for a null list. Unless said otherwise it
// clears the list first.
#include <QString>
#include <QStringList>

using KeyTextList = QStringList;

// "esc" or "cpcl", set by a parameter dialog from the printer's reply before
// it builds the code page table; empty at start.
extern QString CodePageProtocol;

// Wi-Fi name and password length limits of the selected model; `defaultLen`
// applies when no flag names a limit.
int GetWifiStaNameMaxLen(int defaultLen);
int GetWifiApNameMaxLen(int defaultLen);
int GetWifiApPwdMinLen(int defaultLen);
int GetWifiStaPwdMinLen(int defaultLen);

void FillWifiStaAuthList(KeyTextList* list);
void FillWifiApAuthList(KeyTextList* list);
void FillBtMultiLinkList(KeyTextList* list);
// With ProtocolTypeTwoRows off it does not clear: it only appends the rows
// that the permission values allow.
void FillProtocolTypeList(KeyTextList* list);
void FillStandbyTimeList(KeyTextList* list);
void FillShutdownTimeList(KeyTextList* list);
// Kind 3 leaves out key 1.
void FillPaperTypeRows(KeyTextList* list, int kind);
void FillPaperTypeListDefault(KeyTextList* list);
void FillPaperTypeList3(KeyTextList* list);
void FillPaperTypeList02(KeyTextList* list);
void FillPaperTypeListExt(KeyTextList* list);
void FillPaperTypeListExt2(KeyTextList* list);
void FillEmulationList(KeyTextList* list);
// The next three append without clearing.
void FillMenuLanguageList(KeyTextList* list);
void FillYNLanguageList(KeyTextList* list);
void FillTwoOptionList(KeyTextList* list);
void FillPhotoelectricList(KeyTextList* list);
void FillDensityList(KeyTextList* list);
void FillDensityList2(KeyTextList* list);
void FillCodePageList(KeyTextList* list);
void FillPrintDensityList(KeyTextList* list);
void FillRfidReadAreaList(KeyTextList* list);
void FillFileLoadMethodList(KeyTextList* list);

// Single keys and texts, by row number.
QString GetWifiAuthKey(int n);       // n = 0..8
QString GetWifiAuthText(int n);      // "n:" and the mode's text
QString GetWifiApAuthKey(int n);     // n = 0..8
QString GetWifiApAuthText(int n);    // short list: "0:" off for 0, "1:" on for the others
QString GetProtocolTypeKey(int n);   // n = 0, 1
QString GetProtocolTypeText(int n);  // n = 0, 1
QString GetPaperTypeKey(int n);      // n = 0..2
QString GetPaperTypeText(int n);     // n = 0..2
QString GetRfidReadAreaKey(int n);   // n = 0..3
QString GetRfidReadAreaText(int n);  // n = 0..3
QString GetFileLoadMethodKey(int n); // n = 0, 1
QString GetFileLoadMethodText1();    // the first method's text without its suffix
QString GetFileLoadMethodUtf8Text(); // the UTF-8 method's row text

// The getters under the names the dialogs use.
inline QString GetWifiAuthKey0() {
    return GetWifiAuthKey(0);
}
inline QString GetWifiAuthKey1() {
    return GetWifiAuthKey(1);
}
inline QString GetWifiAuthKey2() {
    return GetWifiAuthKey(2);
}
inline QString GetWifiAuthKey3() {
    return GetWifiAuthKey(3);
}
inline QString GetWifiAuthKey4() {
    return GetWifiAuthKey(4);
}
inline QString GetWifiAuthKey5() {
    return GetWifiAuthKey(5);
}
inline QString GetWifiAuthKey6() {
    return GetWifiAuthKey(6);
}
inline QString GetWifiAuthKey7() {
    return GetWifiAuthKey(7);
}
inline QString GetWifiAuthKey8() {
    return GetWifiAuthKey(8);
}
inline QString GetWifiAuthText0() {
    return GetWifiAuthText(0);
}
inline QString GetWifiAuthText1() {
    return GetWifiAuthText(1);
}
inline QString GetWifiAuthText2() {
    return GetWifiAuthText(2);
}
inline QString GetWifiAuthText3() {
    return GetWifiAuthText(3);
}
inline QString GetWifiAuthText4() {
    return GetWifiAuthText(4);
}
inline QString GetWifiAuthText5() {
    return GetWifiAuthText(5);
}
inline QString GetWifiAuthText6() {
    return GetWifiAuthText(6);
}
inline QString GetWifiAuthText7() {
    return GetWifiAuthText(7);
}
inline QString GetWifiAuthText8() {
    return GetWifiAuthText(8);
}
inline QString GetWifiApAuthKey0() {
    return GetWifiApAuthKey(0);
}
inline QString GetWifiApAuthKey1() {
    return GetWifiApAuthKey(1);
}
inline QString GetWifiApAuthKey2() {
    return GetWifiApAuthKey(2);
}
inline QString GetWifiApAuthKey3() {
    return GetWifiApAuthKey(3);
}
inline QString GetWifiApAuthKey4() {
    return GetWifiApAuthKey(4);
}
inline QString GetWifiApAuthKey5() {
    return GetWifiApAuthKey(5);
}
inline QString GetWifiApAuthKey6() {
    return GetWifiApAuthKey(6);
}
inline QString GetWifiApAuthKey7() {
    return GetWifiApAuthKey(7);
}
inline QString GetWifiApAuthKey8() {
    return GetWifiApAuthKey(8);
}
inline QString GetWifiApAuthText0() {
    return GetWifiApAuthText(0);
}
inline QString GetWifiApAuthText1() {
    return GetWifiApAuthText(1);
}
inline QString GetWifiApAuthText2() {
    return GetWifiApAuthText(2);
}
inline QString GetWifiApAuthText3() {
    return GetWifiApAuthText(3);
}
inline QString GetWifiApAuthText4() {
    return GetWifiApAuthText(4);
}
inline QString GetWifiApAuthText5() {
    return GetWifiApAuthText(5);
}
inline QString GetWifiApAuthText6() {
    return GetWifiApAuthText(6);
}
inline QString GetWifiApAuthText7() {
    return GetWifiApAuthText(7);
}
inline QString GetWifiApAuthText8() {
    return GetWifiApAuthText(8);
}
inline QString GetProtocolTypeKey0() {
    return GetProtocolTypeKey(0);
}
inline QString GetProtocolTypeKey1() {
    return GetProtocolTypeKey(1);
}
inline QString GetProtocolTypeText0() {
    return GetProtocolTypeText(0);
}
inline QString GetProtocolTypeText1() {
    return GetProtocolTypeText(1);
}
inline QString GetPaperTypeKey0() {
    return GetPaperTypeKey(0);
}
inline QString GetPaperTypeKey1() {
    return GetPaperTypeKey(1);
}
inline QString GetPaperTypeKey2() {
    return GetPaperTypeKey(2);
}
inline QString GetPaperTypeText0() {
    return GetPaperTypeText(0);
}
inline QString GetPaperTypeText1() {
    return GetPaperTypeText(1);
}
inline QString GetPaperTypeText2() {
    return GetPaperTypeText(2);
}
inline QString GetRfidReadAreaKey0() {
    return GetRfidReadAreaKey(0);
}
inline QString GetRfidReadAreaKey1() {
    return GetRfidReadAreaKey(1);
}
inline QString GetRfidReadAreaKey2() {
    return GetRfidReadAreaKey(2);
}
inline QString GetRfidReadAreaKey3() {
    return GetRfidReadAreaKey(3);
}
inline QString GetRfidReadAreaText0() {
    return GetRfidReadAreaText(0);
}
inline QString GetRfidReadAreaText1() {
    return GetRfidReadAreaText(1);
}
inline QString GetRfidReadAreaText2() {
    return GetRfidReadAreaText(2);
}
inline QString GetRfidReadAreaText3() {
    return GetRfidReadAreaText(3);
}
inline QString GetFileLoadMethodKey0() {
    return GetFileLoadMethodKey(0);
}
inline QString GetFileLoadMethodKey1() {
    return GetFileLoadMethodKey(1);
}
