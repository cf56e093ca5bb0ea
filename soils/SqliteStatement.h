#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One prepared SQL statement on an SQLite connection, with its values bound by position and
// its rows read one by one. Failures raise a NumberedError naming what was being done; so
// does a statement that runs longer than the program's queries may (StepBudget).
class SqliteStatement {
public:
    SqliteStatement(sqlite3* connection, const QString& sql, const QString& context);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Binds a number, a text or a null (an invalid variant) to the parameter at position
    // (from 1).
    SqliteStatement& bind(int position, const QVariant& value);
    // Steps to the next row: false once there is none.
    bool next();
    // Runs a statement that returns no rows.
    void run();

    int columnCount() const;
    QVariant value(int column) const; // integers as qint64, reals as double, texts, nulls

private:
    sqlite3* m_connection;
    sqlite3_stmt* m_statement = nullptr;
    QString m_context;
    long long m_stepsLeft;
};

// Runs SQL text of one or more statements that return no rows.
void runSqlite(sqlite3* connection, const QString& sql, const QString& context);

// The column names of a table (or view) of one schema of the connection ("main", "own"...),
// in table order; empty when the schema has no such table.
QStringList tableColumns(sqlite3* connection, const QString& schema, const QString& table,
                         const QString& context);

// The first column of every row of a query, each converted to Value.
template <typename Value>
std::vector<Value> firstColumn(sqlite3* connection, const QString& sql, const QString& context) {
    SqliteStatement rows(connection, sql, context);
    std::vector<Value> values;
    while (rows.next())
        values.push_back(rows.value(0).value<Value>());
    return values;
}

// An SQL identifier in double quotes, any quote inside doubled.
QString quotedIdentifier(const QString& name);
