/*
 * Turns the collected medians into a table of fixed rows. Each entry of Rows names what to look
 * up, what to compare it with and the goal. cellsOf resolves an entry through valueOf, or hands it
 * to pairCells when it names a paired figure, and verdict judges the result before printLine
 * writes it. A figure that failed or did not run puts its reason in the median column, and the
 * table goes on.
 */
#include "bench/MedianTable.h"

#include "bench/Figures.h"
#include "bench/MedianReporter.h"

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

namespace {

// One side of a comparison: a figure's median time or one of its counters, less another
// figure's median time when the measure is what one part adds to another.
struct Measure {
    // The name the figure was registered under. valueOf needs it set; only a row's floor, or the
    // value of a row with a pair, may leave it null.
    const char* figure = nullptr;
    // Null means the median time in seconds; otherwise the counter's value is taken as it stands.
    const char* counter = nullptr;
    // When this is set the result is a difference of times and the counter is not looked at.
    const char* less = nullptr;
};

// Below is strict, so a value equal to the limit misses; the two AtMost goals accept equality.
enum class GoalKind { None, Below, RatioAtMost, SizeAtMost };

// The entries of Rows are filled by position, so a new field belongs at the end, and fields left
// out take the defaults given here.
struct Row {
    const char* label;
    Measure value{};
    Measure floor{};         // no figure: the constant floor below, or no floor at all
    double floorSeconds = 0; // a fixed floor in seconds
    const char* floorLabel = "";
    GoalKind goal = GoalKind::None;
    double limit = 0; // seconds for Below, a ratio for RatioAtMost, KiB for SizeAtMost
    // A paired figure (bench/PairedRuns.h) that gives the median and the ratio in place of the
    // two measures: the median of the ratios of runs made in turn.
    const char* pair = nullptr;
};

// About 16.667 ms, one picture at 60 per second.
constexpr double Frame = 1.0 / 60.0;
// Counters are in KiB but size goals are in decimal megabytes: 1 MB is 976.5625 KiB, so the 20 MB
// goal is kept as 19531.25.
constexpr double KiBPerMB = 1e6 / 1024;

// Rows are printed in this order; a label with two leading spaces belongs to the row above it.
const Row Rows[] = {
    {"ShowGraph, surface, plain", {Figure::RoundTripSurfacePlain}, {}, Frame, "one frame"},
    {"ShowGraph, surface, coloured",
     {Figure::RoundTripSurfaceColoured},
     {},
     Frame,
     "one frame",
     GoalKind::Below,
     1e-3},
    {"ShowGraph, buried, plain", {Figure::RoundTripBuriedPlain}, {}, Frame, "one frame"},
    {"ShowGraph, buried, coloured",
     {Figure::RoundTripBuriedColoured},
     {},
     Frame,
     "one frame",
     GoalKind::Below,
     1e-3},
    {"  connection and query",
     {},
     {},
     0,
     "bare query",
     GoalKind::None,
     0,
     Figure::PairConnectionAndQuery},
    {"  dataset copy (database part less the above)",
     {Figure::DatabasePart, nullptr, Figure::ConnectionAndQuery}},
    {"  database part: connection, query, copy",
     {},
     {},
     0,
     "bare query",
     GoalKind::RatioAtMost,
     3,
     Figure::PairDatabasePart},
    {"  settings load", {Figure::SettingsLoad}, {}, Frame, "one frame"},
    {"  DrawGraph alone, plain", {Figure::DrawPlain}, {}, Frame, "one frame"},
    {"  DrawGraph alone, coloured", {Figure::DrawColoured}, {}, Frame, "one frame"},
    {"bare query: open, query, close (sqlite3)", {Figure::BareQuery}},
    {"bare query on an open connection",
     {},
     {},
     0,
     "bare query",
     GoalKind::None,
     0,
     Figure::PairBareQueryOpen},
    {"ShowGraph, 100x database (surface, coloured)",
     {},
     {},
     0,
     "bundled database",
     GoalKind::RatioAtMost,
     1.2,
     Figure::PairScaledRoundTrip},
    {"bare query, 100x database",
     {},
     {},
     0,
     "bundled database",
     GoalKind::None,
     0,
     Figure::PairScaledBareQuery},
    // The floor that counts is the minimal program showing a line of text: every program that
    // shows text pays for the font system. The bare minimal program is shown beside it.
    {"start-up to the end of step 7",
     {},
     {},
     0,
     "minimal, with text",
     GoalKind::RatioAtMost,
     1.5,
     Figure::PairStartUpText},
    {"  the same", {}, {}, 0, "minimal program", GoalKind::None, 0, Figure::PairStartUp},
    {"peak memory after start-up",
     {Figure::StartUp, Counter::PeakStartedKiB},
     {Figure::MinimalText, Counter::PeakKiB},
     0,
     "minimal, with text",
     GoalKind::RatioAtMost,
     1.5},
    {"  the same",
     {Figure::StartUp, Counter::PeakStartedKiB},
     {Figure::Minimal, Counter::PeakKiB},
     0,
     "minimal program"},
    {"peak memory with four windows",
     {Figure::StartUp, Counter::PeakFourKiB},
     {Figure::MinimalText, Counter::PeakKiB},
     0,
     "minimal, with text",
     GoalKind::RatioAtMost,
     1.5},
    {"  the same",
     {Figure::StartUp, Counter::PeakFourKiB},
     {Figure::Minimal, Counter::PeakKiB},
     0,
     "minimal program"},
    // The user's own soils: drawing one through the joining views, a bundled soil beside
    // them, and computing every case of a new soil on all cores with its progress.
    {"ShowGraph of an own soil (surface, coloured)",
     {},
     {},
     0,
     "bundled soil",
     GoalKind::RatioAtMost,
     1.2,
     Figure::PairOwnSoil},
    {"ShowGraph of a bundled soil beside own soils",
     {},
     {},
     0,
     "without own soils",
     GoalKind::None,
     0,
     Figure::PairBesideOwnSoils},
    {"every case of a loam-like own soil, all cores",
     {Figure::OwnSoilAllCases},
     {},
     0,
     "",
     GoalKind::Below,
     30},
    {"  longest wait between two moves of its progress",
     {Figure::OwnSoilProgressGap},
     {},
     0,
     "",
     GoalKind::Below,
     1},
    {"scenario: loam, 2 L/h, 4 h watering, 24 h, one core",
     {Figure::ScenarioLoam24h},
     {},
     0,
     "",
     GoalKind::Below,
     2},
    {"  scenario picture stepped to another hour",
     {Figure::ScenarioStepHour},
     {},
     Frame,
     "one frame",
     GoalKind::Below,
     Frame},
    {"  scenario window stepped: outlines, map, paint",
     {Figure::ScenarioWindowStep},
     {},
     Frame,
     "one frame",
     GoalKind::Below,
     Frame},
    {"  the same, loam over sand from 0.3 m",
     {Figure::ScenarioLayeredWindowStep},
     {},
     Frame,
     "one frame",
     GoalKind::Below,
     Frame},
    {"  document of the same over 96 h",
     {Figure::ScenarioDocument96h, Counter::DocumentKiB},
     {},
     0,
     "",
     GoalKind::SizeAtMost,
     20 * KiBPerMB},
    {"  document of an emitter row, 0.3 m apart, 24 h",
     {Figure::ScenarioRowDocument24h, Counter::DocumentKiB}},
    {"print preview of four windows", {Figure::PreviewFour}, {}, 0, "", GoalKind::Below, 0.1},
    {"data export of four windows (save dialog answered)", {Figure::ExportFour}},
    {"minimal program: start to first paint", {Figure::Minimal}},
    {"minimal program: peak memory", {Figure::Minimal, Counter::PeakKiB}},
    {"minimal program with a line of text: start to paint", {Figure::MinimalText}},
    {"minimal program with a line of text: peak memory", {Figure::MinimalText, Counter::PeakKiB}},
};

std::string formatSeconds(double seconds) {
    char text[32];
    // 0.00025 gives "250.0 us", 0.0125 gives "12.500 ms" and 30 gives "30.000 s". A limit of
    // exactly 1e-3 is already shown as "1.000 ms". A negative difference takes this first branch
    // whatever its size.
    if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.1f us", seconds * 1e6);
    else if (seconds < 1)
        std::snprintf(text, sizeof text, "%.3f ms", seconds * 1e3);
    else
        std::snprintf(text, sizeof text, "%.3f s", seconds);
    return text;
}

std::string formatMeasure(const Measure& measure, double value) {
    if (!measure.counter)
        return formatSeconds(value);
    char text[32];
    // Takes the counter to be in KiB, as those named in Rows are: 51200 gives "50.0 MiB".
    std::snprintf(text, sizeof text, "%.1f MiB", value / 1024);
    return text;
}

std::string formatRatio(double ratio) {
    char text[32];
    // Small ratios get a third decimal, so 0.015 stays readable, while 1.2 is shown as "1.20".
    std::snprintf(text, sizeof text, ratio < 0.1 ? "%.3f" : "%.2f", ratio);
    return text;
}

// The measure's value, or nothing with the reason in why.
std::optional<double> valueOf(const MedianReporter& medians, const Measure& measure,
                              std::string& why) {
    const Median* median = medians.find(measure.figure);
    if (!median) {
        why = "not run";
        return std::nullopt;
    }
    // Checked before any number is used, because a failed figure may still hold its default of 0
    // seconds.
    if (!median->error.empty()) {
        why = "failed: " + median->error;
        return std::nullopt;
    }
    if (measure.less) {
        // The inner measure has only a figure, so this recurses once; its reason for failing comes
        // back through why. With medians of 2.0 ms and 1.5 ms the row shows 0.5 ms.
        const std::optional<double> less = valueOf(medians, {measure.less}, why);
        if (!less)
            return std::nullopt;
        return median->seconds - *less;
    }
    if (!measure.counter)
        return median->seconds;
    const auto counter = median->counters.find(measure.counter);
    // The figure ran but did not set this counter, so the counter's name is given as the reason.
    if (counter == median->counters.end()) {
        why = "no " + std::string(measure.counter);
        return std::nullopt;
    }
    return counter->second;
}

std::string goalText(const Row& row) {
    switch (row.goal) {
    case GoalKind::Below:
        return "< " + formatSeconds(row.limit);
    case GoalKind::RatioAtMost:
        return "ratio <= " + formatRatio(row.limit);
    case GoalKind::SizeAtMost:
        // Turns the limit back into megabytes: 19531.25 / 976.5625 gives "<= 20 MB". The cast
        // drops a fraction, so limits should be whole megabytes.
        return "<= " + std::to_string(int(row.limit / KiBPerMB)) + " MB";
    case GoalKind::None:
        break;
    }
    return "";
}

std::string verdict(const Row& row, double value, std::optional<double> ratio) {
    switch (row.goal) {
    case GoalKind::Below:
        return value < row.limit ? "met" : "MISSED";
    case GoalKind::RatioAtMost:
        // Without a usable floor there is no ratio, so the goal can be called neither met nor
        // missed.
        if (!ratio)
            return "?";
        return *ratio <= row.limit ? "met" : "MISSED";
    case GoalKind::SizeAtMost:
        return value <= row.limit ? "met" : "MISSED";
    case GoalKind::None:
        break;
    }
    return "";
}

// The order of the fields is the order of the columns; the header line and the line of dashes are
// filled by position too.
struct Cells {
    std::string label, median, floor, ratio, goal, result;
};

// The cells of a row whose median and ratio come from a paired figure.
Cells pairCells(const MedianReporter& medians, const Row& row) {
    Cells cells{row.label, "", row.floorLabel, "", goalText(row), ""};
    std::string why;
    // This counter is in seconds, so it is formatted as a time below and not through
    // formatMeasure, which would show any counter as MiB.
    const std::optional<double> value = valueOf(medians, {row.pair, Counter::PairFigure}, why);
    const std::optional<double> ratio = valueOf(medians, {row.pair, Counter::PairRatio}, why);
    // Both lookups share why; they ask for the same figure, so when it failed or did not run both
    // give the same reason. The goal stays in the row and the result stays empty.
    if (!value || !ratio) {
        cells.median = why;
        return cells;
    }
    cells.median = formatSeconds(*value);
    // Not the quotient of the two medians. Turns of 2/1, 3/3 and 10/2 have ratios 2, 1 and 5, so
    // the median is 2, while the medians 3 and 2 would give 1.5.
    cells.ratio = formatRatio(*ratio);
    cells.result = verdict(row, *value, ratio);
    return cells;
}

Cells cellsOf(const MedianReporter& medians, const Row& row) {
    if (row.pair)
        return pairCells(medians, row);
    Cells cells{row.label, "", row.floorLabel, "", goalText(row), ""};
    std::string why;
    const std::optional<double> value = valueOf(medians, row.value, why);
    if (!value) {
        cells.median = why;
        return cells;
    }
    cells.median = formatMeasure(row.value, *value);
    std::optional<double> floor;
    // A floor that cannot be found leaves the ratio empty; its reason is not printed, and a ratio
    // goal then shows "?".
    if (row.floor.figure)
        floor = valueOf(medians, row.floor, why);
    else if (row.floorSeconds > 0)
        floor = row.floorSeconds;
    std::optional<double> ratio;
    // Guards the division. Value and floor must share a unit: 76800 KiB over 51200 KiB is 1.50 and
    // just meets a limit of 1.5, and 8.333 ms against one frame is 0.50.
    if (floor && *floor > 0) {
        ratio = *value / *floor;
        cells.ratio = formatRatio(*ratio);
    }
    // A row without a floor passes an empty ratio, which matters only to a RatioAtMost goal.
    cells.result = verdict(row, *value, ratio);
    return cells;
}

void printLine(std::ostream& out, const Cells& cells) {
    // The columns take 113 characters and the bars, spaces and line end 20 more, so a normal line
    // is 133 long. The widths are minimums: a long failure text pushes the later columns to the
    // right.
    char line[256];
    std::snprintf(line, sizeof line, "| %-52s | %12s | %-22s | %7s | %-14s | %-6s |\n",
                  cells.label.c_str(), cells.median.c_str(), cells.floor.c_str(),
                  cells.ratio.c_str(), cells.goal.c_str(), cells.result.c_str());
    out << line;
}

} // namespace

void printMedianTable(const MedianReporter& medians, int cores, std::ostream& out) {
    out << "Medians of each figure's repetitions, ratios from the same run (of a figure measured "
           "in turn with its floor: the median of the ratios of the turns); "
        << cores << " cores.\n";
    printLine(out, {"figure", "median", "compared with", "ratio", "goal", "result"});
    // The dashes repeat the widths in printLine's format and have to change with them; under the
    // header they make the output a Markdown table.
    printLine(out, {std::string(52, '-'), std::string(12, '-'), std::string(22, '-'),
                    std::string(7, '-'), std::string(14, '-'), std::string(6, '-')});
    for (const Row& row : Rows)
        printLine(out, cellsOf(medians, row));
}
