// Every dialog of the folder is registered under its class name and is made
// without printer traffic, box or window, as the start-up windows are.
#include "DialogFixture.h"
#include "WirelessDialogs.h"

TEST_F(DialogFixture, EveryWirelessDialogIsMadeQuietlyUnderItsClassName) {
    expectQuietCreation(&RegisterWirelessDialogs, QStringLiteral("ZW-R655"));
}
