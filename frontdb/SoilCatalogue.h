#pragma once

#include "physics/SoilLayer.h"
#include "physics/VanGenuchtenMualem.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One soil of the catalogue: its descriptive columns and hydraulic parameters (Ks in cm/h).
struct SoilRecord {
    QString name, texture, classification;
    double clayPercent = 0;
    VanGenuchtenParameters parameters;
    // A layered soil (an own soil): the layers below the surface soil of `parameters`, and
    // the name of the soil those are of (empty when they were typed).
    std::vector<SoilLayer> layers;
    QString surfaceSoil;
    // The air-entry head (cm; 0: the standard functions) chosen for the soil's own parameters;
    // none: the database's rule by n (SoilModel).
    std::optional<double> airEntryHead;
};

// A soil catalogue file: comma-separated text (UTF-8 or any text with a byte-order mark, any
// line ends), optional '#' comment lines naming the source of the data, the header line, then
// one soil a line with Ks in cm/day. Fields may be quoted as spreadsheets write them.
class SoilCatalogue {
public:
    // Throws std::runtime_error naming the file and line on bad input.
    static SoilCatalogue load(const QString& path);
    static QString defaultPath();
    static const QStringList& header();
    // "" when the parameters describe a soil, else what is wrong with them.
    static QString problem(const VanGenuchtenParameters& parameters);
    // The soil of that name, ignoring case, or nullptr.
    const SoilRecord* find(const QString& name) const;

    QString path;
    std::vector<SoilRecord> soils;
    // The comment lines joined, or a note that the file names no source.
    QString source;
};
