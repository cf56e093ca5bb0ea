/*
 * Holds a connection text and, while open, the handle of the database file it names. Setting the
 * text only stores it: provider and path are checked when databasePath() runs, which Open does
 * before it touches the handle, so a bad text leaves an earlier handle in place. State() and
 * handle() depend only on whether a handle is held.
 */
#include "platform/database/AdoConnection.h"

#include "platform/core/NumberedError.h"
#include "platform/core/ProgramFolder.h"

#include <QStringList>

namespace {
const QString JetProvider = QStringLiteral("Microsoft.Jet.OLEDB.4.0");
const QString DataSourceKey = QStringLiteral("Data Source=");

[[noreturn]] void refuse(const QString& why, const QString& connectionString) {
    throw NumberedError(
        ErrorNumbers::BadArguments,
        QStringLiteral("%1 in the connection text \"%2\"").arg(why, connectionString));
}

// An entry with no '=' or with nothing before it is skipped. Without a Provider entry the result
// is empty, which databasePath() then rejects.
QString providerOf(const QString& settings) {
    for (const QString& entry : settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals > 0 && entry.left(equals).trimmed().compare(QLatin1String("Provider"),
                                                               Qt::CaseInsensitive) == 0)
            return entry.mid(equals + 1).trimmed();
    }
    return {};
}
} // namespace

void AdoConnection::setConnectionString(const QString& connectionString) {
    m_connectionString = connectionString;
}

QString AdoConnection::databasePath() const {
    const qsizetype at = m_connectionString.indexOf(DataSourceKey, 0, Qt::CaseInsensitive);
    if (at < 0)
        refuse(QStringLiteral("No Data Source"), m_connectionString);
    // Only the text before Data Source is split at semicolons, so a path such as C:\a;b\c.mdb
    // stays whole.
    const QString provider = providerOf(m_connectionString.left(at));
    if (provider.compare(JetProvider, Qt::CaseInsensitive) != 0)
        throw NumberedError(ErrorNumbers::ProviderNotFound,
                            QStringLiteral("Provider cannot be found: '%1'").arg(provider));
    const QString source = m_connectionString.mid(at + DataSourceKey.size()).trimmed();
    if (source.isEmpty())
        refuse(QStringLiteral("Empty Data Source"), m_connectionString);
    return nativePathFromWindowsText(source);
}

void AdoConnection::Open(const QString&, const QString&, int) {
    m_handle = openDatabaseFile(databasePath());
}

void AdoConnection::Close() {
    m_handle.reset();
}

int AdoConnection::State() const {
    return m_handle ? 1 : 0;
}

// The connection keeps ownership; the pointer is valid at most until Close() or the next
// successful Open().
sqlite3* AdoConnection::handle() const {
    if (!m_handle)
        throw NumberedError(
            ErrorNumbers::ObjectClosed,
            QStringLiteral("Operation is not allowed when the connection is closed."));
    return m_handle.get();
}
