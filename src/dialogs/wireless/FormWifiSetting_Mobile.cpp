/*
 * The constructor only hands the base dialog its settings: the two button names, six poll rounds
 * and three switches, all off.
 */
#include "FormWifiSetting_Mobile.h"

T_frmWifiSetting_Mobile::T_frmWifiSetting_Mobile()
    : WifiTextDialog({.className = "T_frmWifiSetting_Mobile",
                      .readButton = "btnSet",
                      .writeButton = "btnClose",
                      .pollRounds = 6,
                      .eofReads = false,
                      .emptyModeKept = false,
                      .wifiPortButtons = false}) {}
