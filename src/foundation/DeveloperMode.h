#pragma once
// Developer and tester machines are recognised by marker files whose mere
// presence counts; they unlock the debug mode, the diagnostic logs and the
// test-only pages. The marker paths can be replaced for tests.
#include <QString>

// On when the developer chose it at start (gDebugMode) or, from the first call
// on, when the developer marker and the second marker both exist; once on it
// stays on for the run.
bool IsDebugMode();
bool DevMarkerExists();
// The second marker lies in the program folder.
bool SecondMarkerExists();
// The tester's marker.
bool RealDeviceMarkerExists();
// The first of the two pieces the tester's marker path is joined from.
QString GetRealMarkerPrefix();
// Put in front of the caption of a test-only page.
QString GetDebugTag();

// The program folder with a trailing separator.
QString GetExeDir();
QString GetPathSep();

// The debug folders below the developer folder, created on demand in debug
// mode; outside it each gives kNoDebugFolder and creates nothing.
QString GetDebugBaseDir();
QString GetDebugLogDir();
QString GetDebugLogFile();

// Names no usable folder: the stand-in for every debug folder outside debug mode.
inline const QString kNoDebugFolder = QStringLiteral("x/x\\x");

struct DeveloperMarkerPaths {
    QString devFolder;    // the developer folder, with a trailing "/"
    QString devMarker;    // the developer marker file
    QString secondMarker; // full path of the second marker
    QString realPrefix;   // the tester's marker: prefix + name
    QString realName;
};

// The paths in force; the real ones unless a test set others.
DeveloperMarkerPaths GetDeveloperMarkerPaths();
// Replaces the marker paths (tests); ResetDeveloperMarkerPaths restores the real ones.
void SetDeveloperMarkerPaths(const DeveloperMarkerPaths& paths);
void ResetDeveloperMarkerPaths();
