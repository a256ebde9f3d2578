#pragma once
// Registers the command console and the three test-text dialogs in the
// dialog factory under their class names.
void RegisterConsoleAndPrintTextDialogs();
