#include "platform/database/AccessCopy.h"

#include "platform/core/NumberedError.h"
#include "platform/database/AccessImport.h"

#include <QDateTime>
#include <QFileInfo>
#include <cstring>
#include <sqlite3.h>

namespace {

// The imported tables of the last Access file opened, as an SQLite database image, and the
// version of the file they come from.
struct ImportedFile {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QByteArray image;

    bool isCurrent(const QFileInfo& file) const {
        return path == file.absoluteFilePath() && size == file.size() &&
               modified == file.lastModified();
    }
};

QString context(const QString& path) {
    return QStringLiteral("copy of the Access database '%1'").arg(path);
}

SqliteHandle openInMemory(const QString& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
    SqliteHandle handle(raw);
    if (rc != SQLITE_OK)
        raiseSqliteError(raw, rc, context(path));
    return handle;
}

// An Access database without tables gives an SQLite database without pages, which has no
// image: it is told as what it is, not as the engine's lack of memory.
void requireTables(sqlite3* database, const QString& path) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(database, "SELECT count(*) FROM sqlite_master", -1, &raw, nullptr);
    const bool counted = rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW;
    const sqlite3_int64 tables = counted ? sqlite3_column_int64(raw, 0) : 0;
    sqlite3_finalize(raw);
    if (!counted)
        raiseSqliteError(database, rc, context(path));
    if (tables == 0)
        throw NumberedError(SQLITE_NOTADB,
                            QStringLiteral("The Access database '%1' holds no tables.").arg(path));
}

QByteArray importedImage(const QString& path) {
    const SqliteHandle database = openInMemory(path);
    importAccessDatabase(path, database.get());
    requireTables(database.get(), path);
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(database.get(), "main", &size, 0);
    if (image == nullptr)
        raiseSqliteError(database.get(), SQLITE_NOMEM, context(path));
    const QByteArray copy(reinterpret_cast<const char*>(image), qsizetype(size));
    sqlite3_free(image);
    return copy;
}

const QByteArray& currentImage(const QString& path) {
    static ImportedFile imported;
    // Taken before the import: a file changed while it is read is imported again next time.
    const QFileInfo file(path);
    if (!imported.isCurrent(file))
        imported = {file.absoluteFilePath(), file.size(), file.lastModified(), importedImage(path)};
    return imported.image;
}

} // namespace

SqliteHandle openAccessCopy(const QString& path) {
    const QByteArray& image = currentImage(path);
    SqliteHandle connection = openInMemory(path);
    // The connection gets a copy of the image of its own, freed when it closes.
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(sqlite3_uint64(image.size())));
    if (bytes == nullptr)
        throw NumberedError(
            SQLITE_NOMEM,
            QStringLiteral("Out of memory for the copy of the Access database '%1'.").arg(path));
    std::memcpy(bytes, image.constData(), size_t(image.size()));
    const int rc =
        sqlite3_deserialize(connection.get(), "main", bytes, image.size(), image.size(),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (rc != SQLITE_OK)
        raiseSqliteError(connection.get(), rc, context(path));
    return connection;
}
