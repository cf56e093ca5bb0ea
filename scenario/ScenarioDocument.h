#pragma once

#include "physics/Scenario.h"
#include "scenario/ScenarioInputs.h"

#include <QString>

#include <stdexcept>

// A document that cannot be read or written; the message names the file and the reason.
class DocumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scenario document (.ombrix): an SQLite file holding the inputs, the soil's parameters,
// the results of every hour and the water-content fields (compressed, in single precision),
// so that opening it draws without computing, whatever soils exist by then.
class ScenarioDocument {
public:
    static constexpr int formatVersion = 1;

    ScenarioInputs inputs;
    ScenarioResult result;

    // Writes a temporary file beside `path` and renames it over `path` once complete: a failed
    // save leaves the old file as it was. Throws DocumentError.
    void save(const QString& path) const;
    // Refuses a file of a newer format and a damaged one. Throws DocumentError.
    static ScenarioDocument open(const QString& path);
};
