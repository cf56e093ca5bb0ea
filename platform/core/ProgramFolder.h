#pragma once

#include <QString>

// The folder that holds everything the program reads beside itself (the database, the help
// file, the logo, the texts). Found from the executable's folder (findProgramFolder); tests
// and tools may point it elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);

// Where the program's files are, seen from an executable's folder: the folder itself when it
// holds trickle.mdb (the program in its build folder, or a folder copied whole), else the
// installed share folder of its prefix (bin/../share/ombrix), else the build's program folder
// beside the tools' folder (tools/../ombrix). The executable's folder when none holds the
// database, so that its absence is reported there.
QString findProgramFolder(const QString& executableFolder);

// Whether the folder is the installed share folder of the executable's prefix: the system's
// package tools own it, so the program writes nothing there.
bool isInstalledProgramFolder(const QString& folder, const QString& executableFolder);

// Turns a Windows-style name relative to the program folder ("\trickle.mdb",
// "\help\ombrix.chm") into a native path under the program folder.
QString programPath(const QString& windowsRelativeName);

// Maps a Windows-style path (backslashes) to the native form.
QString nativePathFromWindowsText(const QString& windowsPath);
