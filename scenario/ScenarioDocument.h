#pragma once

#include "physics/RowScenario.h"
#include "physics/Scenario.h"
#include "scenario/ScenarioInputs.h"

#include <QString>

#include <stdexcept>

// A document that cannot be read or written; the message names the file and the reason.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scenario document (.ombrix): an SQLite file holding the inputs, the parameters of the soil
// and of the layers below it, the results of every hour and the water-content fields
// (compressed, in single precision), so that opening it draws without computing, whatever
// soils exist by then. A document carries the oldest format that holds it: 1 for a uniform
// soil (whose layers' table, when there is one, is not read), 2 for a layered one, 3 for a
// buried emitter whose dripper is not the default one (older formats had that dripper), 4
// for an emitter row or a line source; a program reads its own format and the older ones.
class ScenarioDocument {
public:
    static constexpr int formatVersion = 4;
    static constexpr int uniformFormat = 1; // the first format, of uniform soils alone
    static constexpr int layeredFormat = 2;
    static constexpr int dripperFormat = 3;
    static constexpr int emittersFormat = 4; // a row of emitters, or a line source

    ScenarioInputs inputs;
    // An emitter row's result holds the hours' half-widths across the row at the emitter as
    // their radii, and no fields of its own: those are the row's.
    ScenarioResult result;
    RowResult row; // of an emitter row: its extents, its fields and the hour its bulbs meet

    // The document of a computed row: its fields in the steps the file keeps (so that a saved
    // row draws as computed), and its result as the hours of a single emitter read it, r the
    // half-width across the row at the emitter.
    static ScenarioDocument ofRow(ScenarioInputs inputs, RowResult row);

    // Writes a temporary file beside `path` and renames it over `path` once complete: a failed
    // save leaves the old file as it was. Throws DocumentError.
    void save(const QString& path) const;
    // Refuses a file of a newer format and a damaged one. Throws DocumentError.
    static ScenarioDocument open(const QString& path);
};
