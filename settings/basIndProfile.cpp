#include "settings/basIndProfile.h"

#include "platform/core/NumberText.h"
#include "platform/core/PrivateProfile.h"
#include "platform/core/Rounding.h"
#include "platform/core/TimeSteps.h"
#include "platform/core/UserFolders.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

namespace {

const QString GraphSection = QStringLiteral("Graph Settings");
const QString SoilSection = QStringLiteral("LVSoil Settings");
const QString RecentSection = QStringLiteral("Recent Scenarios");
constexpr qint16 RecentPathBuffer = 32000; // characters of an encoded path
constexpr qint16 GraphTextBuffer = 10;
constexpr qint16 SoilTextBuffer = 20;
constexpr qint16 SoilSectionBuffer = 1000;

GraphSettings defaultGraphSettings() {
    GraphSettings settings;
    settings.AutoScaleX = 0;
    settings.AutoScaleY = 0;
    settings.MaxX = 1.5f;
    settings.MaxY = 1.5f;
    settings.XDecPlaces = 1;
    settings.YDecPlaces = 1;
    settings.BackOn = 0;
    settings.EmitterDepth = 0.25f;
    settings.MaxSim = 6;
    for (int i = 1; i <= MostTimeSteps; ++i)
        settings.Color[i] = i - 1;
    settings.Width = 1.5f;
    settings.TimeScale = QStringLiteral("LOG");
    settings.EqualScale = 0;
    settings.AxisTitles = 0;
    settings.Units = UnitSystem::Metric;
    return settings;
}

// The layout written when the section is missing.
LVSoilSettings newSoilSettings() {
    return LVSoilSettings{{0.25f, 0.3f, 0.2f, 0.12f, 0.13f}, 6825, 4200};
}

// The sizes read when the section exists without them.
constexpr qint16 SoilDefaultWidth = 6495;
constexpr qint16 SoilDefaultHeight = 2535;

QString colorKey(int index) {
    return QStringLiteral("Color%1").arg(index);
}

QString columnKey(int index) {
    return QStringLiteral("C%1").arg(index + 1);
}

template <typename T> T fittingOr(qint64 value, T defaultValue) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return defaultValue;
    return static_cast<T>(value);
}

// Reads a text through the private-profile layer into a buffer of bufferSize NULs; a return
// of cutCount means the text filled the buffer.
template <typename Read> QVariant readBuffered(qint16 bufferSize, qint32 cutCount, Read read) {
    QByteArray buffer(qMax<qint16>(bufferSize, 0), '\0');
    const qint32 count = read(buffer);
    if (count == cutCount)
        return QVariant::fromValue(ProfileErrorValue{});
    return QString::fromLatin1(buffer.left(count));
}

// The key-level reads on a file read once: a section's keys are all read from one reading of
// the file, each by the rules of the routine of the same name.
template <typename T>
T readInteger(const QString& section, const QString& key, T defaultValue,
              const ProfileFile& profile) {
    return fittingOr(GetPrivateProfileIntA(section, key, defaultValue, profile), defaultValue);
}

QVariant readString(const QString& section, const QString& key, qint16 bufferSize,
                    const QString& defaultText, const ProfileFile& profile) {
    return readBuffered(bufferSize, bufferSize - 1, [&](QByteArray& buffer) {
        return GetPrivateProfileStringA(section, key, defaultText, buffer, profile);
    });
}

// A text key; a value that fills the buffer gives the default.
QString readText(const QString& section, const QString& key, qint16 bufferSize,
                 const QString& defaultText, const ProfileFile& profile) {
    const QVariant text = readString(section, key, bufferSize, defaultText, profile);
    return IsProfileError(text) ? defaultText : text.toString();
}

// A float key stored as text; a value that fills the buffer, is not a number or does not
// fit a float gives the default.
float readFloat(const QString& section, const QString& key, qint16 bufferSize, float defaultValue,
                const ProfileFile& profile) {
    const QString text = readText(section, key, bufferSize, floatText(defaultValue), profile);
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return defaultValue;
    const float value = static_cast<float>(*number);
    return std::isfinite(value) ? value : defaultValue;
}

// The keys of one section with their value texts, in the order they are written. A section
// is saved in one replacement of the file, so that a crash while saving leaves the settings
// as they were or as they are after the save, never half of each.
using ProfileEntries = QList<std::pair<QString, QString>>;

// What the graph can draw, for values a hand-edited file may hold. The options dialog offers
// narrower ranges; any value inside these is drawn as stored.

// An axis maximum in metres. A range of 0 or less has no scale; the span of a millimetre to a
// kilometre is far beyond any wetted zone, and outside it the picture holds nothing to read
// (the scale overflows near 0, the bulbs shrink to a dot and the labels to exponents far up).
bool usableMaximum(float metres) {
    return metres >= 0.001f && metres <= 1000.0f;
}

// A buried emitter lies in the ground, not above it.
bool usableDepth(float metres) {
    return metres >= 0.0f;
}

// Lines are drawn whole pixels wide, halves to even: at least one pixel (a width of 0 draws no
// line), and at most a width that still leaves the plot of the smallest graph (some 150 by 170
// pixels) open rather than filled.
bool usableLineWidth(float width) {
    constexpr double WidestLine = 20;
    const double pixels = roundHalfEven(width);
    return pixels >= 1 && pixels <= WidestLine;
}

bool usableDecimalPlaces(qint16 places) {
    return places >= 0;
}

// An RGB value: red + 256 x green + 65536 x blue, each from 0 to 255.
bool usableColor(qint32 color) {
    return color >= 0 && color <= 0xFFFFFF;
}

template <typename T> T drawableOr(T value, bool (*usable)(T), T defaultValue) {
    return usable(value) ? value : defaultValue;
}

void readGraphSettings(GraphSettings& settings, const ProfileFile& profile) {
    const GraphSettings d = defaultGraphSettings();
    const QString& s = GraphSection;
    settings.AutoScaleX = readInteger<qint16>(s, "AutoScaleX", d.AutoScaleX, profile);
    settings.AutoScaleY = readInteger<qint16>(s, "AutoScaleY", d.AutoScaleY, profile);
    settings.MaxX = readFloat(s, "MaxX", GraphTextBuffer, d.MaxX, profile);
    settings.MaxY = readFloat(s, "MaxY", GraphTextBuffer, d.MaxY, profile);
    settings.XDecPlaces = readInteger<qint16>(s, "XDecPlaces", d.XDecPlaces, profile);
    settings.YDecPlaces = readInteger<qint16>(s, "YDecPlaces", d.YDecPlaces, profile);
    settings.BackOn = readInteger<qint16>(s, "BackOn", d.BackOn, profile);
    settings.EmitterDepth = readFloat(s, "EmitterDepth", GraphTextBuffer, d.EmitterDepth, profile);
    const qint16 maxSim = readInteger<qint16>(s, "MaxSim", d.MaxSim, profile);
    settings.MaxSim = maxSim >= 1 && maxSim <= MostTimeSteps ? maxSim : d.MaxSim;
    for (int i = 1; i <= MostTimeSteps; ++i)
        settings.Color[i] = readInteger<qint32>(s, colorKey(i), d.Color[i], profile);
    settings.Width = readFloat(s, "Width", GraphTextBuffer, d.Width, profile);
    settings.TimeScale = readText(s, "TimeScale", GraphTextBuffer, d.TimeScale, profile);
    settings.EqualScale = readInteger<qint16>(s, "EqualScale", d.EqualScale, profile);
    settings.AxisTitles = readInteger<qint16>(s, "AxisTitles", d.AxisTitles, profile);
    const QString units = DisplayUnits::settingsText(d.Units);
    settings.Units =
        DisplayUnits::fromSettingsText(readText(s, "Units", GraphTextBuffer, units, profile))
            .value_or(d.Units);
}

// The keys added after the first 21, each with its text and its default's text.
struct LaterKey {
    const char* key;
    QString text;
    QString defaultText;
};

QList<LaterKey> laterKeys(const GraphSettings& settings) {
    const GraphSettings d = defaultGraphSettings();
    return {
        {"EqualScale", QString::number(settings.EqualScale), QString::number(d.EqualScale)},
        {"AxisTitles", QString::number(settings.AxisTitles), QString::number(d.AxisTitles)},
        {"Units", DisplayUnits::settingsText(settings.Units), DisplayUnits::settingsText(d.Units)}};
}

// A later key is written when it holds other than its default, or when the file has it
// already (so that switching an option off again is saved).
void appendLaterKeys(ProfileEntries& entries, const GraphSettings& settings, const QString& file) {
    const ProfileFile profile = ReadPrivateProfile(file);
    for (const LaterKey& later : laterKeys(settings))
        if (later.text != later.defaultText ||
            profile.value(GraphSection.toLatin1(), QByteArray(later.key)))
            entries.append({QLatin1String(later.key), later.text});
}

// Each save's outcome goes to the observer; a failed one gives the status text naming the file.
SettingsSaveObserver& saveObserver() {
    static SettingsSaveObserver observer;
    return observer;
}

QString saved(qint32 written, const QString& file) {
    const bool ok = written != 0;
    if (saveObserver())
        saveObserver()(file, ok);
    return ok ? QString() : QStringLiteral("The settings could not be saved to %1").arg(file);
}

QString writeGraphSettings(const GraphSettings& settings, const QString& file) {
    ProfileEntries entries{{"AutoScaleX", QString::number(settings.AutoScaleX)},
                           {"AutoScaleY", QString::number(settings.AutoScaleY)},
                           {"MaxX", floatText(settings.MaxX)},
                           {"MaxY", floatText(settings.MaxY)},
                           {"XDecPlaces", QString::number(settings.XDecPlaces)},
                           {"YDecPlaces", QString::number(settings.YDecPlaces)},
                           {"BackOn", QString::number(settings.BackOn)},
                           {"EmitterDepth", floatText(settings.EmitterDepth)},
                           {"MaxSim", QString::number(settings.MaxSim)}};
    for (int i = 1; i <= MostTimeSteps; ++i)
        entries.append({colorKey(i), QString::number(settings.Color[i])});
    entries.append({"Width", floatText(settings.Width)});
    entries.append({"TimeScale", settings.TimeScale});
    appendLaterKeys(entries, settings, file);
    return saved(WritePrivateProfileStrings(GraphSection, entries, file), file);
}

void readSoilSettings(LVSoilSettings& settings, const ProfileFile& profile) {
    const LVSoilSettings d = newSoilSettings();
    for (int i = 0; i < 5; ++i)
        settings.C[i] = readFloat(SoilSection, columnKey(i), SoilTextBuffer, d.C[i], profile);
    settings.Height = readInteger<qint16>(SoilSection, "Height", SoilDefaultHeight, profile);
    settings.Width = readInteger<qint16>(SoilSection, "Width", SoilDefaultWidth, profile);
}

QString writeSoilSettings(const LVSoilSettings& settings, const QString& file) {
    ProfileEntries entries;
    for (int i = 0; i < 5; ++i)
        entries.append({columnKey(i), floatText(settings.C[i])});
    entries.append({"Height", QString::number(settings.Height)});
    entries.append({"Width", QString::number(settings.Width)});
    return saved(WritePrivateProfileStrings(SoilSection, entries, file), file);
}

} // namespace

bool IsProfileError(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<ProfileErrorValue>();
}

QString SettingsPath() {
    return settingsFolder() + QStringLiteral("/Quellan.ini");
}

void setSettingsSaveObserver(SettingsSaveObserver observer) {
    saveObserver() = std::move(observer);
}

QVariant ReadProfileString(const QString& section, const QString& key, qint16 bufferSize,
                           const QString& defaultText, const QString& file) {
    return readString(section, key, bufferSize, defaultText, ReadPrivateProfile(file));
}

QVariant ReadProfileSection(const QString& section, qint16 bufferSize, const QString& file) {
    return readBuffered(bufferSize, bufferSize - 2, [&](QByteArray& buffer) {
        return GetPrivateProfileSectionA(section, buffer, file);
    });
}

bool SettingsFileExists(const QString& fullPath) {
    return QFileInfo(fullPath).isFile();
}

QString LoadGraphSettings(GraphSettings& settings) {
    const QString file = SettingsPath();
    if (SettingsFileExists(file)) {
        readGraphSettings(settings, ReadPrivateProfile(file));
        return QString();
    }
    const qint32 color0 = settings.Color[0];
    settings = defaultGraphSettings();
    settings.Color[0] = color0;
    return writeGraphSettings(settings, file);
}

QString SaveGraphSettings(const GraphSettings& settings) {
    return writeGraphSettings(settings, SettingsPath());
}

QString LoadLVSoilSettings(LVSoilSettings& settings) {
    const QString file = SettingsPath();
    const QVariant section = ReadProfileSection(SoilSection, SoilSectionBuffer, file);
    if (IsProfileError(section) || !section.toString().isEmpty()) {
        readSoilSettings(settings, ReadPrivateProfile(file));
        return QString();
    }
    settings = newSoilSettings();
    return writeSoilSettings(settings, file);
}

QString SaveLVSoilSettings(const LVSoilSettings& settings) {
    return writeSoilSettings(settings, SettingsPath());
}

QStringList LoadRecentScenarios() {
    const ProfileFile profile = ReadPrivateProfile(SettingsPath());
    QStringList paths;
    for (int i = 1; i <= MostRecentScenarios; ++i) {
        const QString text = readText(RecentSection, QStringLiteral("File%1").arg(i),
                                      RecentPathBuffer, QString(), profile);
        if (!text.isEmpty())
            paths.append(QString::fromUtf8(QByteArray::fromPercentEncoding(text.toLatin1())));
    }
    return paths;
}

QString SaveRecentScenarios(const QStringList& paths) {
    ProfileEntries entries;
    for (int i = 1; i <= MostRecentScenarios; ++i)
        entries.append({QStringLiteral("File%1").arg(i),
                        i <= paths.size() ? QString::fromLatin1(
                                                paths[i - 1].toUtf8().toPercentEncoding("/\\:.-_"))
                                          : QString()});
    const QString file = SettingsPath();
    return saved(WritePrivateProfileStrings(RecentSection, entries, file), file);
}

GraphSettings DrawableGraphSettings(const GraphSettings& settings) {
    const GraphSettings d = defaultGraphSettings();
    GraphSettings drawn = settings;
    drawn.MaxX = drawableOr(settings.MaxX, usableMaximum, d.MaxX);
    drawn.MaxY = drawableOr(settings.MaxY, usableMaximum, d.MaxY);
    drawn.EmitterDepth = drawableOr(settings.EmitterDepth, usableDepth, d.EmitterDepth);
    drawn.Width = drawableOr(settings.Width, usableLineWidth, d.Width);
    drawn.XDecPlaces = drawableOr(settings.XDecPlaces, usableDecimalPlaces, d.XDecPlaces);
    drawn.YDecPlaces = drawableOr(settings.YDecPlaces, usableDecimalPlaces, d.YDecPlaces);
    for (int i = 1; i <= MostTimeSteps; ++i)
        drawn.Color[i] = drawableOr(settings.Color[i], usableColor, d.Color[i]);
    return drawn;
}
