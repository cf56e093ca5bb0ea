#pragma once

#include <QString>
#include <QStringList>

// A small simulation database with the tables and columns the program reads: three soils
// (the last with a name too wide for the soil label), three flow rates, times 1 to 12 hours
// and the six data tables with one row per soil, flow rate and hour.
void writeSimulationDatabase(const QString& path);

QStringList simulationSoilNames();
