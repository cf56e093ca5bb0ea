#include "soils/OwnSoilsLink.h"

#include "platform/core/NumberedError.h"
#include "soils/BundledDatabase.h"
#include "soils/OwnSoilsCheck.h"
#include "soils/OwnSoilsFile.h"
#include "soils/SqliteStatement.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QtEndian>
#include <sqlite3.h>

namespace {

const QString Schema = QStringLiteral("own");
const QString Context = QStringLiteral("joining the own soils database");

// A file as it stands: an SQLite database counts its changes in its header, so a change
// within the same instant is seen too.
struct FileState {
    QString path;
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    quint32 changes = 0;

    static FileState of(const QString& path) {
        const QFileInfo info(path);
        FileState state{path, info.isFile(), info.size(), info.lastModified(), 0};
        QFile file(path);
        if (state.exists && file.open(QIODevice::ReadOnly) && file.seek(24)) {
            const QByteArray counter = file.read(4);
            if (counter.size() == 4)
                state.changes = qFromBigEndian<quint32>(counter.constData());
        }
        return state;
    }
    bool operator==(const FileState&) const = default;
};

struct Joining {
    FileState own, bundled;
    bool usable = false;
    QMap<QString, QString> views; // the SQL that creates each table's view
};

struct LinkState {
    std::optional<Joining> last;
    QString seenPath; // where an own-soils database was during this run
    bool missingTold = false;
    OwnSoilsLink::NoticeHandler notice;
};

LinkState& state() {
    static LinkState link;
    return link;
}

void tell(const QString& text) {
    if (state().notice)
        state().notice(text);
    else
        qWarning("%s", qPrintable(text));
}

// The own rows come first in the view and the bundled ones last: the engine gives a view's
// columns the declared types of its last part, and the program's queries order their rows
// themselves. The names come from the first part, so each own column is named there.
QString viewOf(const QString& table, const QStringList& bundledColumns,
               const QStringList& ownColumns, const OwnSoilsVerdict& verdict) {
    QStringList theirs, mine;
    for (const QString& column : bundledColumns) {
        const QString name = quotedIdentifier(column);
        theirs << name;
        mine << (ownColumns.contains(column, Qt::CaseInsensitive) ? name : QStringLiteral("NULL")) +
                    QStringLiteral(" AS ") + name;
    }
    QString hidden;
    if (!verdict.hiddenSoils.isEmpty()) {
        QStringList numbers;
        for (qint64 number : verdict.hiddenSoils)
            numbers << QString::number(number);
        hidden = QStringLiteral(" WHERE %1 NOT IN (%2)")
                     .arg(table == QLatin1String("SoilTypeData") ? QStringLiteral("SoilTypeNo")
                                                                 : QStringLiteral("SoilType"),
                          numbers.join(QLatin1Char(',')));
    }
    const QString name = quotedIdentifier(table);
    return QStringLiteral("CREATE TEMP VIEW %1 AS SELECT %2 FROM %3.%1%4 UNION ALL SELECT %5 "
                          "FROM main.%1;")
        .arg(name, mine.join(QLatin1Char(',')), Schema, hidden, theirs.join(QLatin1Char(',')));
}

QMap<QString, QString> viewsFor(const BundledDatabase& bundled, const OwnSoilsVerdict& verdict) {
    QMap<QString, QString> views;
    for (const QString& table : BundledDatabase::soilTables())
        if (bundled.columns.contains(table))
            views[table] =
                viewOf(table, bundled.columns.value(table), verdict.columns.value(table), verdict);
    return views;
}

// A program adding a soil writes the file for a moment: a query waits for it this long.
constexpr int BusyMilliseconds = 5000;

void attach(sqlite3* connection, const QString& path) {
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    SqliteStatement attach(connection, QStringLiteral("ATTACH DATABASE ?1 AS own"), Context);
    attach.bind(1, path).run();
}

void detach(sqlite3* connection) {
    runSqlite(connection, QStringLiteral("DETACH DATABASE own"), Context);
}

// After a failure: no view and no own database stay on the connection.
void leaveOut(sqlite3* connection) {
    try {
        runSqlite(connection, QStringLiteral("ROLLBACK TO own_soils; RELEASE own_soils;"), Context);
    } catch (const NumberedError&) {
        // no views were being made
    }
    try {
        detach(connection);
    } catch (const NumberedError&) {
        // it was not attached
    }
}

// Checks the attached database against the bundled one and prepares its views; tells the
// user what does not fit.
Joining judge(sqlite3* connection, const FileState& own, const FileState& bundledFile) {
    Joining joining{own, bundledFile, false, {}};
    BundledDatabase bundled;
    try {
        bundled = BundledDatabase::read(connection, bundledFile.path);
    } catch (const NumberedError&) {
        return joining; // the bundled database's own failure shows in the query itself
    }
    const OwnSoilsVerdict verdict = OwnSoilsVerdict::check(connection, Schema, bundled);
    const QString notice = verdict.notice(own.path);
    if (!notice.isEmpty())
        tell(notice);
    joining.usable = verdict.usable();
    if (joining.usable)
        joining.views = viewsFor(bundled, verdict);
    return joining;
}

} // namespace

OwnSoilsLink::Route OwnSoilsLink::route(qint64 soil, const QString& bundledFile) {
    if (soil > 0 && soil < OwnSoilsFile::FirstSoilNumber)
        return Route::Bundled;
    const LinkState& link = state();
    if (soil <= 0 || !link.last || !link.last->usable)
        return Route::Joined;
    const bool known = link.last->own == FileState::of(OwnSoilsFile::path()) &&
                       link.last->bundled == FileState::of(bundledFile);
    return known ? Route::Own : Route::Joined;
}

void OwnSoilsLink::setNoticeHandler(NoticeHandler handler) {
    state().notice = std::move(handler);
}

void OwnSoilsLink::join(sqlite3* connection, const QString& bundledFile, const QString& sql) {
    LinkState& link = state();
    OwnSoilsFile::rollBackInterruptedWrite(OwnSoilsFile::path());
    const FileState own = FileState::of(OwnSoilsFile::path());
    if (!own.exists) {
        const bool wasThere = link.seenPath == own.path;
        if (wasThere && !link.missingTold)
            tell(QCoreApplication::translate(
                     "OwnSoilsLink",
                     "The own soils database '%1' is missing. Only the bundled soils "
                     "are listed.")
                     .arg(own.path));
        link.missingTold = wasThere;
        link.last.reset();
        return;
    }
    link.seenPath = own.path;
    link.missingTold = false;
    // The tables the query names: only their views are made ("SurfaceData-c" is also found
    // in a query of "SurfaceData-c6", which costs one view more).
    QStringList tables;
    for (const QString& table : BundledDatabase::soilTables())
        if (sql.contains(table, Qt::CaseInsensitive))
            tables << table;
    if (tables.isEmpty())
        return;
    const FileState bundled = FileState::of(bundledFile);
    const bool known = link.last && link.last->own == own && link.last->bundled == bundled;
    try {
        attach(connection, own.path);
        if (!known)
            link.last = judge(connection, own, bundled);
        if (!link.last->usable) {
            detach(connection);
            return;
        }
        // All views or none: the connection never holds a view without its own rows.
        QString views;
        for (const QString& table : tables)
            views += link.last->views.value(table);
        runSqlite(connection,
                  QStringLiteral("SAVEPOINT own_soils;") + views +
                      QStringLiteral("RELEASE own_soils;"),
                  Context);
    } catch (const NumberedError& error) {
        leaveOut(connection);
        if (!known)
            tell(QCoreApplication::translate(
                     "OwnSoilsLink", "The own soils database '%1' cannot be read (%2). Only the "
                                     "bundled soils are listed.")
                     .arg(own.path, error.description()));
        link.last = Joining{own, bundled, false, {}};
    }
}
