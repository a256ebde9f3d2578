// Every dialog of the folder is registered under its class name and is made
// without printer traffic, box or window, as the start-up windows are.
#include "DialogFixture.h"
#include "ParameterDialogs.h"

TEST_F(DialogFixture, EveryParameterDialogIsMadeQuietlyUnderItsClassName) {
    expectQuietCreation(&RegisterParameterDialogs, QStringLiteral("ZW-R655"));
}
