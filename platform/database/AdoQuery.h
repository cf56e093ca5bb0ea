#pragma once

#include <QString>

class AdoRecordset;
struct sqlite3;

// Runs one SQL text on a database handle and copies its columns (name, type code from the
// declared type, defined size) and rows into a record set. The text is in the database's own
// dialect, date literals between '#' characters included (see JetSql.h).
class AdoQuery {
public:
    static void run(AdoRecordset& target, sqlite3* database, const QString& sql,
                    const QString& file);
};
