/*
 * Steps one fixed query to its end over a read-only sqlite3 connection and turns the outcome into
 * a text, empty on success. bareQuery wraps bareQueryOn in an open and a close of its own. A
 * caller that wants to keep the connection uses openBareDatabase with bareQueryOn and must close
 * the handle itself.
 */
#include "bench/BareQuery.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The simulation query of a new window's first case, as the program builds it.
constexpr char SimulationSql[] = "Select * from [SurfaceData-c] Where SoilType = 1 and "
                                 "FlowRate = 1 and Time <= 24 Order by Time";

// Runs the query and reads every value of every row; the number of rows, or -1.
int readAllRows(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, SimulationSql, -1, &statement, nullptr) != SQLITE_OK)
        return -1;
    int rows = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < columns; ++column) {
            // Text is fetched as text and any other type as a double; DoNotOptimize keeps the
            // compiler from dropping reads whose values are not used.
            if (sqlite3_column_type(statement, column) == SQLITE_TEXT)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
        }
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

sqlite3* openBareDatabase(const QString& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK) {
        // sqlite3 usually hands out a handle even when opening fails, so it has to be closed here
        // too.
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

QString bareQueryOn(sqlite3* db) {
    // A null connection, a failed prepare (-1) and an empty result (0) all give the same text.
    return db && readAllRows(db) > 0 ? QString()
                                     : QStringLiteral("the simulation query gave no rows");
}

QString bareQuery(const QString& path) {
    sqlite3* db = openBareDatabase(path);
    const QString error = bareQueryOn(db);
    sqlite3_close(db);
    return error;
}
