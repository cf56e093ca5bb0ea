#pragma once

// The names of the measured figures, shared by their benchmarks and the final table, and the
// functions that register each group of benchmarks.
namespace Figure {
inline constexpr const char* BareQuery = "Floor/BareQuery";
inline constexpr const char* DrawPlain = "Graph/DrawGraph/plain";
inline constexpr const char* DrawColoured = "Graph/DrawGraph/coloured";
inline constexpr const char* SettingsLoad = "Settings/LoadGraphSettings";
inline constexpr const char* Minimal = "Floor/MinimalProgram";
inline constexpr const char* MinimalText = "Floor/MinimalProgramWithText";
inline constexpr const char* RoundTripSurfacePlain = "RoundTrip/surface/plain";
inline constexpr const char* RoundTripSurfaceColoured = "RoundTrip/surface/coloured";
inline constexpr const char* RoundTripBuriedPlain = "RoundTrip/buried/plain";
inline constexpr const char* RoundTripBuriedColoured = "RoundTrip/buried/coloured";
inline constexpr const char* ConnectionAndQuery = "Parts/ConnectionAndQuery";
inline constexpr const char* DatabasePart = "Parts/DatabasePart";
inline constexpr const char* StartUp = "StartUp/ombrix";
inline constexpr const char* PreviewFour = "Output/PreviewOfFourWindows";
inline constexpr const char* ExportFour = "Output/ExportOfFourWindows";
inline constexpr const char* OwnSoilAllCases = "OwnSoils/LoamLikeAllCases";
inline constexpr const char* OwnSoilProgressGap = "OwnSoils/LongestProgressGap";
// Figures measured in turn with their floors (bench/PairedRuns.h), named figure:floor.
inline constexpr const char* PairConnectionAndQuery = "Paired/ConnectionAndQuery:BareQuery";
inline constexpr const char* PairDatabasePart = "Paired/DatabasePart:BareQuery";
inline constexpr const char* PairBareQueryOpen = "Paired/BareQueryOnOpenConnection:BareQuery";
inline constexpr const char* PairScaledRoundTrip = "Paired/RoundTrip100x:RoundTrip";
inline constexpr const char* PairScaledBareQuery = "Paired/BareQuery100x:BareQuery";
inline constexpr const char* PairOwnSoil = "Paired/OwnSoilRoundTrip:RoundTrip";
inline constexpr const char* PairBesideOwnSoils = "Paired/RoundTripBesideOwnSoils:RoundTrip";
inline constexpr const char* PairStartUpText = "Paired/StartUp:MinimalProgramWithText";
inline constexpr const char* PairStartUp = "Paired/StartUp:MinimalProgram";
inline constexpr const char* ScenarioLoam24h = "Scenario/Loam24h";
inline constexpr const char* ScenarioStepHour = "Scenario/StepToAnotherHour";
inline constexpr const char* ScenarioWindowStep = "Scenario/WindowStepToAnotherHour";
inline constexpr const char* ScenarioLayeredWindowStep = "Scenario/LayeredWindowStepToAnotherHour";
inline constexpr const char* ScenarioDocument96h = "Scenario/Document96h";
inline constexpr const char* ScenarioRowDocument24h = "Scenario/RowDocument24h";
} // namespace Figure

// Counters of the process figures: peak resident memory in KiB at a probe point.
namespace Counter {
inline constexpr const char* PeakKiB = "peak_KiB";
inline constexpr const char* PeakStartedKiB = "peak_after_startup_KiB";
inline constexpr const char* PeakFourKiB = "peak_four_windows_KiB";
// Counters of the paired figures: the medians of the figure's and the floor's seconds, and
// the median of their ratios.
inline constexpr const char* PairFigure = "figure_s";
inline constexpr const char* PairFloor = "floor_s";
inline constexpr const char* PairRatio = "ratio";
inline constexpr const char* DocumentKiB = "document_KiB";
} // namespace Counter

void registerFloorBenchmarks();
void registerRoundTripBenchmarks();
void registerStartupBenchmarks();
void registerOutputBenchmarks();
void registerScenarioBenchmarks();
void registerOwnSoilBenchmarks();
