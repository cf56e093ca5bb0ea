#pragma once

#include <QString>

// The folder that holds the program and everything it reads beside itself.
// Defaults to the executable's folder; tests and tools may point it elsewhere.
QString programFolder();
void setProgramFolder(const QString& folder);

// Turns a Windows-style name relative to the program folder ("\trickle.mdb",
// "\help\ombrix.chm") into a native path under the program folder.
QString programPath(const QString& windowsRelativeName);

// Maps a Windows-style path (backslashes) to the native form.
QString nativePathFromWindowsText(const QString& windowsPath);
