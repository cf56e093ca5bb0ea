/*
 * Wraps SQLite's prepare, bind, step and column calls so that a failure becomes an exception
 * carrying the caller's context text. Values are bound before the first next, and value reads the
 * row that the last successful next reached. The free functions build on this, except runSqlite,
 * which uses sqlite3_exec because it accepts several statements in one text.
 */
#include "soils/SqliteStatement.h"

#include "platform/core/NumberedError.h"
#include "platform/database/DatabaseFile.h"
#include "platform/database/StepBudget.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(sqlite3* connection, const QString& sql, const QString& context)
    : m_connection(connection), m_context(context), m_stepsLeft(StepBudget::DefaultSteps) {
    // Only the first statement of the text is compiled; with no tail pointer given, anything after
    // it is ignored.
    const int rc =
        sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &m_statement, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the statement is released
        // here; finalizing null does nothing.
        sqlite3_finalize(m_statement);
        raiseSqliteError(connection, rc, context);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::bind(int position, const QVariant& value) {
    int rc = SQLITE_OK;
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        rc = sqlite3_bind_null(m_statement, position);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
        rc = sqlite3_bind_int64(m_statement, position, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(m_statement, position, value.toDouble());
        break;
    default:
        // The UTF-8 bytes are a temporary that ends with this call, so SQLITE_TRANSIENT makes
        // SQLite take its own copy. Types not listed above are bound as their text.
        rc = sqlite3_bind_text(m_statement, position, value.toString().toUtf8().constData(), -1,
                               SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK)
        raiseSqliteError(m_connection, rc, m_context);
    return *this;
}

bool SqliteStatement::next() {
    // The steps left are carried from call to call, so the limit covers the whole statement and
    // not each row.
    const StepBudget budget(m_connection, m_stepsLeft);
    const int rc = sqlite3_step(m_statement);
    m_stepsLeft = budget.left();
    // Tested before rc, so that a statement out of steps gets this message and not SQLite's
    // general one.
    if (budget.spent())
        throw NumberedError(rc, QStringLiteral("The query ran too long and was stopped: the file "
                                               "may be damaged (%1)")
                                    .arg(m_context));
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        raiseSqliteError(m_connection, rc, m_context);
    return false;
}

void SqliteStatement::run() {
    // Any rows are read and dropped; stepping to the end makes sure the statement has finished.
    while (next()) {
    }
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(m_statement);
}

QVariant SqliteStatement::value(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, column);
    case SQLITE_NULL:
        return {};
    // Blobs come through here as well and are read as UTF-8 text.
    default:
        return QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    }
}

void runSqlite(sqlite3* connection, const QString& sql, const QString& context) {
    char* message = nullptr;
    const int rc = sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // The message text is not used, as the error is raised from the connection, but SQLite
    // allocated it and it must be freed; freeing null is harmless.
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        raiseSqliteError(connection, rc, context);
}

QStringList tableColumns(sqlite3* connection, const QString& schema, const QString& table,
                         const QString& context) {
    SqliteStatement columns(connection,
                            QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2)"), context);
    columns.bind(1, table).bind(2, schema);
    QStringList names;
    while (columns.next())
        names << columns.value(0).toString();
    return names;
}

QString quotedIdentifier(const QString& name) {
    QString inner = name;
    // The name a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}
