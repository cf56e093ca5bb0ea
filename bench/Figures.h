#pragma once

// The names of the measured figures, shared by their benchmarks and the final table, and the
// functions that register each group of benchmarks.
namespace Figure {
inline constexpr const char* BareQuery = "Floor/BareQuery";
inline constexpr const char* BareQueryOpen = "Floor/BareQueryOnOpenConnection";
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
inline constexpr const char* ScaledRoundTrip = "Scale/RoundTrip100x";
inline constexpr const char* ScaledBareQuery = "Scale/BareQuery100x";
inline constexpr const char* StartUp = "StartUp/ombrix";
inline constexpr const char* PreviewFour = "Output/PreviewOfFourWindows";
inline constexpr const char* ExportFour = "Output/ExportOfFourWindows";
inline constexpr const char* RoundTripOwnSoil = "OwnSoils/RoundTrip/own";
inline constexpr const char* RoundTripBesideOwnSoils = "OwnSoils/RoundTrip/bundled";
inline constexpr const char* OwnSoilAllCases = "OwnSoils/LoamLikeAllCases";
inline constexpr const char* OwnSoilProgressGap = "OwnSoils/LongestProgressGap";
} // namespace Figure

// Counters of the process figures: peak resident memory in KiB at a probe point.
namespace Counter {
inline constexpr const char* PeakKiB = "peak_KiB";
inline constexpr const char* PeakStartedKiB = "peak_after_startup_KiB";
inline constexpr const char* PeakFourKiB = "peak_four_windows_KiB";
} // namespace Counter

void registerFloorBenchmarks();
void registerRoundTripBenchmarks();
void registerStartupBenchmarks();
void registerOutputBenchmarks();
void registerOwnSoilBenchmarks();
