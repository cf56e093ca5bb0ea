#pragma once

#include <QString>

// Where the program writes the user's own files. A program run from a folder it may write
// keeps them there, beside itself: the settings file, and the export dialog starts in the
// folder's data folder. An installed program (its files in an installed share folder), or one
// whose folder it may not write, keeps them in the user's own folders instead: the settings
// file in the configuration folder, the user's data in the data folder (both
// "<XDG folder>/ombrix"), and the export dialog starts in the documents folder. The files
// keep the same format and rules wherever they are.

// Whether the user's files are kept beside the program.
bool userFilesBesideProgram();
// The rule itself, for a program folder and whether it is an installed share folder.
bool userFilesBesideProgram(const QString& programFolder, bool installed);

// The folder of the settings file; a user folder is created when missing.
QString settingsFolder();
// The folder of the user's own data (their own soils, say); created when missing.
QString userDataFolder();
// The folder the export dialog starts in (the home folder when there is no documents folder).
QString exportStartFolder();
