/*
 * Translates a query for SQLite, runs it and copies the whole result into a record set. The
 * columns are appended before any row is read, because each cell is converted by its column's type
 * code as well as by the storage class SQLite reports for it. Errors quote the query as the caller
 * wrote it, not the translated text, and rows copied before a failure stay in the target.
 */
#include "platform/database/AdoQuery.h"

#include "platform/core/NumberedError.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/AdoTypes.h"
#include "platform/database/DatabaseFile.h"
#include "platform/database/JetSql.h"
#include "platform/database/StepBudget.h"

#include <QDateTime>
#include <memory>
#include <sqlite3.h>

namespace {
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

QString context(const QString& sql, const QString& file) {
    return QStringLiteral("query \"%1\" on '%2'").arg(sql, file);
}

// SQLite can hold a whole number as an integer even where the column is meant for fractions, so 5
// in a Currency column becomes 5.0 here. Any nonzero Boolean, -1 included, becomes true. In other
// columns a number beyond the int range, such as 3000000000, stays 64 bits wide, so the variant
// type can differ from row to row.
QVariant integerValue(sqlite3_stmt* statement, int column, int type) {
    const qint64 number = sqlite3_column_int64(statement, column);
    if (type == AdoType::Boolean)
        return number != 0;
    if (type == AdoType::Currency || type == AdoType::Double || type == AdoType::Single)
        return static_cast<double>(number);
    if (number >= INT_MIN && number <= INT_MAX)
        return static_cast<int>(number);
    return number;
}

// Text in a date column that is not a valid ISO date is passed on as text, not dropped. The same
// goes for numeric columns, where a decimal too precise for a double arrives as text.
QVariant textValue(sqlite3_stmt* statement, int column, int type) {
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                          sqlite3_column_bytes(statement, column));
    if (type == AdoType::Date) {
        const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
        if (moment.isValid())
            return moment;
    }
    return text;
}

// The value of one cell as the column's type code wants it; SQL NULL becomes a null variant.
QVariant cellValue(sqlite3_stmt* statement, int column, int type) {
    // SQLite types each cell, not each column, so the storage class has to be asked for every row.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return integerValue(statement, column, type);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
        return textValue(statement, column, type);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default:
        return {};
    }
}
} // namespace

void AdoQuery::run(AdoRecordset& target, sqlite3* database, const QString& sql,
                   const QString& file) {
    sqlite3_stmt* raw = nullptr;
    const QString engineText = engineSql(sql, context(sql, file));
    const int prepared =
        sqlite3_prepare_v2(database, engineText.toUtf8().constData(), -1, &raw, nullptr);
    // Ownership is taken before the result is checked, so the statement is finalized on every way
    // out, exceptions included.
    Statement statement(raw);
    if (prepared != SQLITE_OK)
        raiseSqliteError(database, prepared, context(sql, file));
    const int columns = sqlite3_column_count(raw);
    for (int c = 0; c < columns; ++c) {
        // A computed column has no declared type: SQLite returns a null pointer, which fromUtf8
        // turns into a null string for the lookup.
        const AdoColumnType type =
            columnTypeFromDeclaration(QString::fromUtf8(sqlite3_column_decltype(raw, c)));
        target.appendField(QString::fromUtf8(sqlite3_column_name(raw, c)), type.Type,
                           type.DefinedSize);
    }
    const StepBudget budget(database);
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(raw)) == SQLITE_ROW) {
        QVector<QVariant> row(columns);
        for (int c = 0; c < columns; ++c)
            row[c] = cellValue(raw, c, target.m_columns.at(c).type);
        target.m_rows.append(row);
    }
    // Tested ahead of the general check so that a spent budget gets its own message; the last
    // step's SQLite code becomes the error number.
    if (budget.spent())
        throw NumberedError(stepped, QStringLiteral("The query ran too long and was stopped: "
                                                    "the file may be damaged (%1)")
                                         .arg(context(sql, file)));
    if (stepped != SQLITE_DONE)
        raiseSqliteError(database, stepped, context(sql, file));
}
