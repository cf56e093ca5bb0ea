/*
 * Builds a made-up SQLite database, the same on each call, for tests to start the program on.
 * writeSimulationDatabase fills the lookup tables of soils, flow rates and times, then has
 * writeDataTable compute three surface and three buried tables from one formula. Soil, flow and
 * hour numbers count from 1 in lookup and data tables alike, which ties their rows together. A
 * statement that fails in run ends the test process, so no test goes on with half a database.
 */
#include "tests/shell/SimulationDatabase.h"

#include <QtGlobal>
#include <cmath>
#include <sqlite3.h>
#include <string>

namespace {
constexpr int Flows = 3;
constexpr int Hours = 12;

void run(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        qFatal("test database: %s", message);
    }
}

void writeDataTable(sqlite3* db, const std::string& name, bool buried, double wetness) {
    run(db, "CREATE TABLE [" + name + "] (ID INTEGER, SoilType INTEGER, FlowRate INTEGER, " +
                "Time INTEGER, " +
                (buried ? "r REAL, zplus REAL, zminus REAL)" : "z REAL, r REAL)"));
    int id = 0;
    for (int soil = 1; soil <= simulationSoilNames().size(); ++soil)
        for (int flow = 1; flow <= Flows; ++flow)
            for (int hour = 1; hour <= Hours; ++hour) {
                // Grows with the root of hour times flow and shrinks with the soil number: soil 1,
                // flow 1, hour 4 at wetness 0.20 gives 0.20 * 2 / 5 = 0.08, so z is 0.104 and a
                // buried zminus 0.048.
                const double spread = wetness * std::sqrt(hour * flow) / (4.0 + soil);
                const std::string r = std::to_string(spread);
                const std::string z = std::to_string(spread * 1.3);
                const std::string prefix = "INSERT INTO [" + name + "] VALUES (" +
                                           std::to_string(++id) + "," + std::to_string(soil) + "," +
                                           std::to_string(flow) + "," + std::to_string(hour) + ",";
                // The INSERT names no columns, so the values must follow the order of CREATE TABLE
                // above: r first when buried, z first at the surface.
                run(db,
                    prefix +
                        (buried ? r + "," + z + "," + std::to_string(spread * 0.6) : z + "," + r) +
                        ")");
            }
}
} // namespace

QStringList simulationSoilNames() {
    return {"Sand", "Clay Loam", "Fine Sandy Loam Over Weathered Granite Subsoil"};
}

void writeSimulationDatabase(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        qFatal("test database: cannot create %s", qPrintable(path));
    // One transaction for everything: without it SQLite would commit each of the several hundred
    // inserts on its own, which is slow.
    run(db, "BEGIN");
    run(db, "CREATE TABLE SoilTypeData (SoilTypeNo INTEGER, Name TEXT(50), Texture TEXT(50), "
            "[Clay (%)] REAL, [Soil Classification] TEXT(50))");
    const QStringList names = simulationSoilNames();
    for (int soil = 0; soil < names.size(); ++soil)
        run(db, "INSERT INTO SoilTypeData VALUES (" + std::to_string(soil + 1) + ",'" +
                    names[soil].toStdString() + "','Texture " + std::to_string(soil + 1) + "'," +
                    std::to_string(10 * (soil + 1)) + ",'Class " + std::to_string(soil + 1) + "')");
    run(db, "CREATE TABLE FlowRateData (FlowRateNo INTEGER, FlowRate REAL)");
    // 2 << flow gives the rates 4, 8 and 16.
    for (int flow = 1; flow <= Flows; ++flow)
        run(db, "INSERT INTO FlowRateData VALUES (" + std::to_string(flow) + "," +
                    std::to_string(2 << flow) + ")");
    run(db, "CREATE TABLE TimeData (ID INTEGER, Time INTEGER)");
    for (int hour = 1; hour <= Hours; ++hour)
        run(db, "INSERT INTO TimeData VALUES (" + std::to_string(hour) + "," +
                    std::to_string(hour) + ")");
    const struct {
        const char* suffix;
        double wetness;
    } waters[] = {{"c", 0.20}, {"c6", 0.25}, {"c3", 0.30}};
    for (const auto& water : waters) {
        writeDataTable(db, std::string("SurfaceData-") + water.suffix, false, water.wetness);
        writeDataTable(db, std::string("BuriedData-") + water.suffix, true, water.wetness);
    }
    run(db, "COMMIT");
    sqlite3_close(db);
}
