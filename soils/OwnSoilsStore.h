#pragma once

#include "frontdb/SoilCatalogue.h"
#include "soils/BundledDatabase.h"

#include <QString>
#include <vector>

struct BuildResult;

// One of the user's own soils: its number (from 1001) and its record.
struct OwnSoil {
    qint64 number = 0;
    SoilRecord record;
};

// The user's own-soils database: lists, adds and removes soils. Every change is one SQLite
// transaction of that file alone, so a failure, or a process killed half-way, leaves the file
// as it was; a new file appears whole. Nothing else is written beside it or in a temporary
// folder: a new soil's rows come from memory. A database that is damaged or does not fit the
// bundled one is never changed. Errors are std::exception with a message naming the file.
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
    // Throws when the soil breaks a rule of OwnSoilRules, another soil, bundled or own, has
    // its name (compared as OwnSoilRules::nameKey), or the database could not take it: a
    // name that is not a regular file or a new file in a folder that may be written, or a
    // folder without room for it.
    void requireAcceptable(const SoilRecord& soil) const;
    // Stores the computed soil (the one soil of the build) under the next free number, which
    // it returns.
    qint64 add(const BuildResult& computed);
    // Throws when no own soil has the name.
    void remove(const QString& name);

private:
    void requireWritable(const SoilRecord& soil) const;
    qint64 create(const BuildResult& computed);
    qint64 merge(const BuildResult& computed);

    QString m_path;
    BundledDatabase m_bundled;
};
