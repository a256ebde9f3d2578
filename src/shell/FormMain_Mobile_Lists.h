#pragma once
// The main window's model lists: one per [ParameterSet] key of the
// printer-type file, named Ini_ + the key, refilled on every change of
// language. Read by the main window's button rules and dialog choice and by
// the code page dialog. Each is a comma-framed list as read.
#include <QString>

extern QString Ini_IsbtnTempletManage;
extern QString Ini_IsbtnHeadFeed;
extern QString Ini_NIsbtnSetCodepage;
extern QString Ini_NIsbtnPrintConfigInfo;
extern QString Ini_NIsbtnDownloadFont;
extern QString Ini_IsbtnDownloadImages;
extern QString Ini_K355_ParameterSetting;
extern QString Ini_K655_ParameterSetting;
extern QString Ini_WXL3_ParameterSetting;
extern QString Ini_WLJ3_ParameterSetting;
extern QString Ini_WLG36_ParameterSetting;
extern QString Ini_WLG3BT4_ParameterSetting;
extern QString Ini_WLG3LV_ParameterSetting;
extern QString Ini_WLG1_ParameterSetting;
extern QString Ini_G655_ParameterSetting;
extern QString Ini_R655_ParameterSetting;
extern QString Ini_R655S_ParameterSetting;
extern QString Ini_G655PRO_ParameterSetting;
