#pragma once

#include "frontdb/SoilCatalogue.h"
#include "soils/BundledDatabase.h"

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

struct BuildResult;

// One of the user's own soils: its number (from 1001) and its record.
struct OwnSoil {
    qint64 number = 0;
    SoilRecord record;
};

// A soil's name that the rules refuse or that another soil has: the caller may ask for another.
class RefusedName : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The user's own-soils database: lists, adds, recomputes, duplicates, removes, exports and
// imports soils. Every change is one SQLite transaction, so a failure, or a process killed
// half-way, leaves the file as it was; a new file appears whole, by a rename. A database that
// is damaged or does not fit the bundled one is never changed. Errors are std::exception with
// a message naming the file.
class OwnSoilsStore {
public:
    OwnSoilsStore(QString ownPath, BundledDatabase bundled);
    // The program's: its own-soils database (OwnSoilsFile) beside the bundled trickle.mdb of
    // its folder. Raises a NumberedError when the bundled database cannot be read.
    static OwnSoilsStore ofProgram();

    const QString& path() const { return m_path; }
    const BundledDatabase& bundled() const { return m_bundled; }

    // The own soils in number order; none when the file does not exist.
    std::vector<OwnSoil> list() const;
    // The own soil of that name (compared as OwnSoilRules::nameKey); throws when none has it.
    OwnSoil soil(const QString& name) const;
    // Throws when the soil breaks a rule of OwnSoilRules, another soil, bundled or own (other
    // than the one it replaces), has its name (compared as OwnSoilRules::nameKey; then
    // RefusedName), or the database could not take it: a name that is not a regular file or
    // a new file in a folder that may be written.
    void requireAcceptable(const SoilRecord& soil,
                           std::optional<qint64> replacing = std::nullopt) const;
    // Throws RefusedName when the rules refuse the name or another soil has it.
    void requireFreeName(const QString& name) const;
    // Stores the computed soil (the one soil of the build) under the next free number, which
    // it returns.
    qint64 add(const BuildResult& computed);
    // Stores the computed soil in place of the own soil of that number, which it keeps: its
    // old rows go in the transaction that brings the new ones. Throws when no own soil has
    // the number.
    void replace(qint64 number, const BuildResult& computed);
    // Stores a copy of the own soil under the new name and the next free number, which it
    // returns.
    qint64 duplicate(const QString& name, const QString& newName);
    // Throws when no own soil has the name.
    void remove(const QString& name);

    // Writes the own soil to a soil file (SoilFile) at `file`, replacing it whole.
    void exportSoil(const QString& name, const QString& file) const;
    // Stores the soil of a soil file under `name` (its own name, or another when that one is
    // taken) and the next free number, which it returns. Throws when the file is refused
    // (SoilFile::read), and RefusedName when the name is.
    qint64 importSoil(const QString& file, const QString& name);

private:
    void requireWritable(const SoilRecord& soil) const;
    qint64 create(const BuildResult& computed);
    qint64 storeComputed(const BuildResult& computed, std::optional<qint64> replacing);
    void createEmptyFrom(const QString& file);

    QString m_path;
    BundledDatabase m_bundled;
};
