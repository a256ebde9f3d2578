/*
 * Selects the K655's behaviour through the options handed to the shared Wi-Fi text dialog; the
 * constructor body itself does nothing.
 */
#include "FormWifiSetting_Mobile_ZW_K655.h"

TfrmWifiSetting_Mobile_ZW_K655::TfrmWifiSetting_Mobile_ZW_K655()
    : WifiTextDialog({.className = "TfrmWifiSetting_Mobile_ZW_K655",
                      .readButton = "btnRead",
                      .writeButton = "btnSet",
                      .pollRounds = 2,
                      .eofReads = true,
                      .emptyModeKept = true,
                      .wifiPortButtons = true}) {}
