#pragma once

#include "platform/core/DisplayUnits.h"
#include "platform/core/TimeSteps.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>

// The settings file Quellan.ini, in the settings folder (beside the program, or the user's
// configuration folder for an installed program: settingsFolder()): the sections "Graph
// Settings" and "LVSoil Settings" and the key-level routines they are read and written with.
// The file is opened anew on every call; nothing is cached.

// The in-memory image of the section "Graph Settings".
struct GraphSettings {
    qint16 AutoScaleX = 0;
    qint16 AutoScaleY = 0;
    float MaxX = 0;
    float MaxY = 0;
    qint16 XDecPlaces = 0;
    qint16 YDecPlaces = 0;
    qint16 BackOn = 0;
    float EmitterDepth = 0;
    qint16 MaxSim = 0;
    // Indexes 1 to MostTimeSteps are stored; 0 is never read or written.
    std::array<qint32, MostTimeSteps + 1> Color{};
    float Width = 0;
    QString TimeScale;
    // Added later, off by default: the keys "EqualScale", "AxisTitles" and "Units" are
    // written only once they differ from their defaults or the file holds them, so that a
    // file of a user who never changes them stays as it was.
    qint16 EqualScale = 0; // 1: a metre across is a metre down
    qint16 AxisTitles = 0; // 1: each axis titled with its unit
    UnitSystem Units = UnitSystem::Metric;
};

// The in-memory image of the section "LVSoil Settings".
struct LVSoilSettings {
    std::array<float, 5> C{}; // column widths as fractions of the list's width, keys C1 to C5
    qint16 Width = 0;         // window size in twips
    qint16 Height = 0;
};

// The failure marker of ReadProfileString and ReadProfileSection: an error value standing in
// for a text that did not fit the reading buffer.
struct ProfileErrorValue {
    qint32 Number = 1;
};
Q_DECLARE_METATYPE(ProfileErrorValue)

bool IsProfileError(const QVariant& value);

// The settings file's path, built anew on each call.
QString SettingsPath();

// Told the outcome of every save of the settings file, with the file's path, so that the
// user hears of a failed one; one observer for the program, none by default.
using SettingsSaveObserver = std::function<void(const QString& file, bool saved)>;
void setSettingsSaveObserver(SettingsSaveObserver observer);

// Key-level routines.
// The value's text, or a ProfileErrorValue when it fills the buffer of bufferSize characters.
QVariant ReadProfileString(const QString& section, const QString& key, qint16 bufferSize,
                           const QString& defaultText, const QString& file);
// The section's "key=value" entries, each ended by a NUL; "" for a missing or empty section;
// a ProfileErrorValue when the section fills the buffer.
QVariant ReadProfileSection(const QString& section, qint16 bufferSize, const QString& file);
bool SettingsFileExists(const QString& fullPath);

// The four section operations; each returns its status text: "", or for a save that failed
// (a read-only folder, a full disc; the loads save the defaults into a missing file) a text
// naming the file. The record is filled either way.
[[nodiscard]] QString LoadGraphSettings(GraphSettings& settings);
[[nodiscard]] QString SaveGraphSettings(const GraphSettings& settings);
[[nodiscard]] QString LoadLVSoilSettings(LVSoilSettings& settings);
[[nodiscard]] QString SaveLVSoilSettings(const LVSoilSettings& settings);

// The scenario documents opened or saved last, newest first: at most MostRecentScenarios,
// in the section "Recent Scenarios" as the keys "File1" onward, each path percent-encoded
// UTF-8 (the file keeps one byte a character). Loading reads no file that is not there and
// writes nothing; saving writes every key, empty ones past the last path.
constexpr int MostRecentScenarios = 6;
QStringList LoadRecentScenarios();
[[nodiscard]] QString SaveRecentScenarios(const QStringList& paths);

// The settings as the graph draws them: a stored value the graph cannot draw (a hand-edited
// file, say) is replaced by its default, so that a maximum of 0 or a line 500 pixels wide
// cannot leave the picture blank or filled. Other values, also those beyond the ranges the
// options dialog offers, are drawn as stored. The file keeps what it holds.
GraphSettings DrawableGraphSettings(const GraphSettings& settings);
