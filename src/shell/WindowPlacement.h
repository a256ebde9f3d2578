#pragma once
// Windows open where the user can see the whole of them: a dialog that sets
// its texts and font while it is being shown is laid out again before it
// appears, a dialog nothing placed is centred over the main window, and no
// window reaches past the screen, also when it grows later.
class QWidget;

// Moves the window, as little as needed, so that it lies within the
// available area of its screen (its top-left corner when it is larger).
void KeepOnScreen(QWidget* window);

// Installs the placement for every dialog of the application (once).
void InstallWindowPlacement();
