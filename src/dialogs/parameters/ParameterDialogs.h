#pragma once
// Registers every dialog of this folder in the dialog factory under its class
// name. The program entry and the test programs call it before the main
// window is made; nothing else refers to the dialogs' classes directly.
void RegisterParameterDialogs();
