/*
 * Tells SQLite and Access files apart by the signature in their first 19 bytes.
 */
#include "platform/database/DatabaseFormat.h"

#include "platform/core/NumberedError.h"

#include <QFile>
#include <sqlite3.h>

DatabaseFormat databaseFormat(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw NumberedError(
            SQLITE_CANTOPEN,
            QStringLiteral("The file '%1' cannot be read: %2").arg(path, file.errorString()));
    const QByteArray start = file.read(19);
    // The explicit length keeps the closing zero byte in the comparison; built from the bare
    // literal, the array would end before it.
    if (start.startsWith(QByteArray("SQLite format 3\0", 16)))
        return DatabaseFormat::SQLite;
    const QByteArray signature = start.mid(4, 15);
    if (signature == "Standard Jet DB" || signature == "Standard ACE DB")
        return DatabaseFormat::Access;
    return DatabaseFormat::Other;
}
