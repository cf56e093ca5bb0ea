#include "platform/database/AccessImport.h"

#include "platform/core/NumberedError.h"
#include "platform/database/DatabaseFormat.h"
#include "platform/database/JetPage.h"
#include "platform/database/JetValue.h"

#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <variant>
#include <vector>

// mdbtools opens an extern "C" block around its own inclusion of glib, which glib's C++
// templates do not survive: glib must come first.
#include <glib.h>
#include <mdbtools.h>

namespace {

// The type code of a Large Number column (a 64-bit integer), newer than the library's list.
constexpr int kLargeNumber = 0x13;
// The definition of the system table of objects starts on this page in every Jet version.
constexpr unsigned long kObjectsTablePage = 2;

struct MdbCloser {
    void operator()(MdbHandle* mdb) const { mdb_close(mdb); }
};
struct TableFreer {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
struct GlibFreer {
    void operator()(char* text) const { g_free(text); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using TablePtr = std::unique_ptr<MdbTableDef, TableFreer>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

QByteArray quotedName(const char* name) {
    return '"' + QByteArray(name).replace('"', "\"\"") + '"';
}

bool isUserTable(const MdbCatalogEntry* entry) {
    const QByteArray name(entry->object_name);
    return mdb_is_user_table(const_cast<MdbCatalogEntry*>(entry)) &&
           !name.toLower().startsWith("msys") && !name.startsWith('~');
}

// Bytes a value of a fixed-size type occupies in a row; 0 for the variable-size types.
int fixedSize(int type) {
    switch (type) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_COMPLEX:
    case MDB_FLOAT:
        return 4;
    case MDB_MONEY:
    case MDB_DOUBLE:
    case MDB_DATETIME:
    case kLargeNumber:
        return 8;
    case MDB_REPID:
        return 16;
    case MDB_NUMERIC:
        return 17;
    default:
        return 0;
    }
}

// The layout of the file's pages, by its Jet version.
JetFormat format(const MdbHandle* mdb) {
    return {int(mdb->fmt->pg_size), int(mdb->fmt->row_count_offset)};
}

// The page the library read last.
QByteArrayView currentPage(const MdbHandle* mdb) {
    return QByteArrayView(mdb->pg_buf, qsizetype(mdb->fmt->pg_size));
}

// Page `number` of a file of pageCount pages as the library reads it; empty when the file has
// no such page.
QByteArray page(MdbHandle* mdb, quint32 pageCount, unsigned long number) {
    if (number == 0 || number >= pageCount || mdb_read_pg(mdb, number) != mdb->fmt->pg_size)
        return {};
    return currentPage(mdb).toByteArray();
}

// The library finds a table's pages through the usage maps that its definition points to, and
// follows them unchecked: the map of its data pages and the map of those with free space must
// both lie where they can be read.
bool usageMapsSound(MdbHandle* mdb, quint32 pageCount, unsigned long definitionPage) {
    const QByteArray definition = page(mdb, pageCount, definitionPage);
    if (definition.isEmpty() || uchar(definition[0]) != MDB_PAGE_TABLE)
        return false;
    for (const int offset : {mdb->fmt->tab_usage_map_offset, mdb->fmt->tab_free_map_offset}) {
        const JetRowPointer map = jetRowPointer(definition, offset);
        const QByteArray mapPage = page(mdb, pageCount, map.page);
        if (mapPage.isEmpty() || uchar(mapPage[0]) != MDB_PAGE_DATA ||
            !jetUsageMapSound(mapPage, format(mdb), map.row, pageCount))
            return false;
    }
    return true;
}

class AccessImporter {
public:
    AccessImporter(const QString& path, sqlite3* target) : m_path(path), m_target(target) {}

    void run() {
        open();
        for (MdbCatalogEntry& entry : readCatalog())
            if (isUserTable(&entry))
                copyTable(&entry);
    }

private:
    // A file that cannot be read as a database carries the engine's number for one.
    [[noreturn]] void fail(const QString& what) const {
        throw NumberedError(SQLITE_NOTADB,
                            QStringLiteral("The Access database '%1' %2.").arg(m_path, what));
    }
    [[noreturn]] void damaged(const QString& what) const {
        fail(QStringLiteral("is damaged: ") + what);
    }
    [[noreturn]] void sqliteFailed() const {
        throw NumberedError(sqlite3_errcode(m_target),
                            QStringLiteral("Copying the Access database '%1' failed: %2")
                                .arg(m_path, QString::fromUtf8(sqlite3_errmsg(m_target))));
    }

    void open() {
        const QFileInfo file(m_path);
        if (!file.isFile())
            fail(QStringLiteral("does not exist"));
        if (databaseFormat(m_path) != DatabaseFormat::Access)
            throw NumberedError(
                SQLITE_NOTADB,
                QStringLiteral("The file '%1' is not an Access database.").arg(m_path));
        m_fileSize = file.size();
        m_mdb.reset(mdb_open(QFile::encodeName(m_path).constData(), MDB_NOFLAGS));
        if (!m_mdb)
            damaged(QStringLiteral("its header cannot be read"));
        if (m_fileSize % m_mdb->fmt->pg_size != 0)
            damaged(QStringLiteral("it ends in the middle of a page"));
    }

    // The tables named in the system table of objects. The library's own list stops without
    // complaint where that table's pages are missing, and it parses every object's property
    // block unchecked, never ending on some damaged ones: the list is read here instead, from
    // the four columns it needs, and only when every row of the table can be read.
    std::vector<MdbCatalogEntry> readCatalog() {
        MdbCatalogEntry objects{};
        objects.mdb = m_mdb.get();
        objects.table_pg = kObjectsTablePage;
        std::strcpy(objects.object_name, "MSysObjects");
        const TablePtr table = readTable(&objects);
        const guint name = requiredColumn(table.get(), "Name");
        const guint type = requiredColumn(table.get(), "Type");
        const guint id = requiredColumn(table.get(), "Id");
        const guint flags = requiredColumn(table.get(), "Flags");
        std::vector<MdbField> fields(table->num_cols);
        std::vector<MdbCatalogEntry> entries;
        forEachRow(table.get(), [&] {
            crackCurrentRow(table.get(), fields.data());
            if (wholeField(table.get(), type, fields) != MDB_TABLE)
                return;
            MdbCatalogEntry entry{};
            entry.mdb = m_mdb.get();
            entry.object_type = MDB_TABLE;
            entry.table_pg = (unsigned long)(wholeField(table.get(), id, fields) & 0x00ffffff);
            entry.flags = int(wholeField(table.get(), flags, fields));
            const QByteArray text = textField(table.get(), name, fields);
            std::memcpy(entry.object_name, text.constData(),
                        std::min<size_t>(size_t(text.size()), MDB_MAX_OBJ_NAME));
            entries.push_back(entry);
        });
        return entries;
    }

    guint requiredColumn(MdbTableDef* table, const char* name) const {
        for (guint i = 0; i < table->num_cols; ++i)
            if (qstricmp(column(table, i)->name, name) == 0)
                return i;
        damaged(QStringLiteral("its list of tables has no column \"%1\"").arg(name));
    }

    // A whole number of a row just cracked; 0 for a NULL.
    qint64 wholeField(MdbTableDef* table, guint index, const std::vector<MdbField>& fields) const {
        MdbColumn* col = column(table, index);
        const MdbField& field = fields[index];
        if (field.is_null)
            return 0;
        requireInPage(col, field);
        const uchar* bytes = m_mdb->pg_buf + field.start;
        switch (col->col_type) {
        case MDB_BYTE:
            return bytes[0];
        case MDB_INT:
            return qFromLittleEndian<qint16>(bytes);
        case MDB_LONGINT:
            return qFromLittleEndian<qint32>(bytes);
        default:
            damagedValue(col);
        }
    }

    // A text of a row just cracked; empty for a NULL.
    QByteArray textField(MdbTableDef* table, guint index, const std::vector<MdbField>& fields) {
        MdbColumn* col = column(table, index);
        const MdbField& field = fields[index];
        if (field.is_null)
            return {};
        if (col->col_type != MDB_TEXT)
            damagedValue(col);
        requireInPage(col, field);
        return libraryText(col, field);
    }

    void copyTable(MdbCatalogEntry* entry) {
        const TablePtr table = readTable(entry);
        execute(createStatement(table.get()));
        const StatementPtr insert = prepare(insertStatement(table.get()));
        std::vector<MdbField> fields(table->num_cols);
        forEachRow(table.get(), [&] {
            crackCurrentRow(table.get(), fields.data());
            for (guint i = 0; i < table->num_cols; ++i)
                bindField(insert.get(), int(i) + 1, column(table.get(), i), fields[i]);
            if (sqlite3_step(insert.get()) != SQLITE_DONE)
                sqliteFailed();
            sqlite3_reset(insert.get());
        });
    }

    TablePtr readTable(MdbCatalogEntry* entry) {
        m_tableName = QString::fromUtf8(entry->object_name);
        if (!usageMapsSound(m_mdb.get(), pageCount(), entry->table_pg))
            damaged(QStringLiteral("the list of pages of table \"%1\" cannot be read")
                        .arg(m_tableName));
        TablePtr table(mdb_read_table(entry));
        if (!table || mdb_read_columns(table.get()) == nullptr || table->num_cols == 0)
            damaged(
                QStringLiteral("the definition of table \"%1\" cannot be read").arg(m_tableName));
        return table;
    }

    // Runs handleRow on each row of the table in turn, each data page checked at its first
    // row; a table that gives fewer rows than its definition counts has lost pages.
    template <typename RowHandler> void forEachRow(MdbTableDef* table, RowHandler handleRow) {
        unsigned rows = 0;
        guint32 checkedPage = 0;
        mdb_rewind_table(table);
        while (mdb_fetch_row(table)) {
            if (table->cur_phys_pg != checkedPage) {
                requireRowsSound();
                checkedPage = table->cur_phys_pg;
            }
            handleRow();
            ++rows;
        }
        if (rows < table->num_rows)
            damaged(QStringLiteral("table \"%1\" should hold %2 rows, of which only %3 can be read")
                        .arg(m_tableName)
                        .arg(table->num_rows)
                        .arg(rows));
    }

    QByteArray createStatement(MdbTableDef* table) const {
        QByteArray sql = "CREATE TABLE " + quotedName(table->name) + " (";
        for (guint i = 0; i < table->num_cols; ++i) {
            const MdbColumn* col = column(table, i);
            sql += (i == 0 ? "" : ", ") + quotedName(col->name) + ' ' + declaredType(col);
        }
        return sql + ')';
    }

    static QByteArray insertStatement(MdbTableDef* table) {
        QByteArray sql = "INSERT INTO " + quotedName(table->name) + " VALUES (?";
        for (guint i = 1; i < table->num_cols; ++i)
            sql += ", ?";
        return sql + ')';
    }

    // The SQLite type name standing for the column's Access type; the data layer maps these
    // names, by their first word, to the platform's type codes, and the numbers in parentheses
    // to the defined sizes. The word BLOB after the exact types gives their columns no
    // affinity: SQLite keeps each value as bound, numbers as numbers and the few values that
    // no number holds exactly as their text.
    QByteArray declaredType(const MdbColumn* col) const {
        switch (col->col_type) {
        case MDB_BOOL:
            return "BOOLEAN";
        case MDB_BYTE:
            return "BYTE";
        case MDB_INT:
            return "SMALLINT";
        case MDB_LONGINT:
        case MDB_COMPLEX:
            return "INTEGER";
        case kLargeNumber:
            return "BIGINT";
        case MDB_MONEY:
            return "CURRENCY BLOB";
        case MDB_FLOAT:
            return "SINGLE";
        case MDB_DOUBLE:
            return "DOUBLE";
        case MDB_DATETIME:
            return "DATETIME";
        case MDB_TEXT:
            // Jet 4 and later store text as UTF-16 and give its size in bytes.
            return "VARCHAR(" +
                   QByteArray::number(IS_JET3(m_mdb) ? col->col_size : col->col_size / 2) + ')';
        case MDB_MEMO:
            return "LONGTEXT";
        case MDB_REPID:
            return "GUID";
        case MDB_NUMERIC:
            return "DECIMAL BLOB(" + QByteArray::number(precision(col)) + ", " +
                   QByteArray::number(scale(col)) + ')';
        case MDB_OLE:
            return "LONGBINARY";
        default:
            return "VARBINARY(" + QByteArray::number(col->col_size) + ')';
        }
    }

    // mdbtools reads a Decimal's precision into col_scale and its scale into col_prec.
    static int precision(const MdbColumn* col) { return col->col_scale; }
    static int scale(const MdbColumn* col) { return col->col_prec; }

    static MdbColumn* column(MdbTableDef* table, guint i) {
        return static_cast<MdbColumn*>(g_ptr_array_index(table->columns, i));
    }

    // The data page just read must hold every row it counts.
    void requireRowsSound() const {
        if (!jetRowsSound(currentPage(m_mdb.get()), format(m_mdb.get())))
            damaged(QStringLiteral("a page of table \"%1\" counts more rows than it holds")
                        .arg(m_tableName));
    }

    // The fields of the row just fetched, with their NULL flags: the library's text binding
    // shows a NULL and an empty text alike.
    void crackCurrentRow(MdbTableDef* table, MdbField* fields) const {
        const std::optional<JetRowSpan> row =
            jetRowSpan(currentPage(m_mdb.get()), format(m_mdb.get()), int(table->cur_row) - 1);
        if (!row || mdb_crack_row(table, row->start, size_t(row->end - row->start), fields) < 0)
            damaged(QStringLiteral("a row of table \"%1\" cannot be read").arg(m_tableName));
    }

    void bindField(sqlite3_stmt* insert, int index, MdbColumn* col, const MdbField& field) {
        // A Yes/No value lives in the row's NULL mask: set is Yes.
        if (col->col_type == MDB_BOOL) {
            sqlite3_bind_int(insert, index, field.is_null ? 0 : 1);
            return;
        }
        if (field.is_null) {
            sqlite3_bind_null(insert, index);
            return;
        }
        requireInPage(col, field);
        const uchar* bytes = m_mdb->pg_buf + field.start;
        switch (col->col_type) {
        case MDB_BYTE:
            sqlite3_bind_int(insert, index, bytes[0]);
            break;
        case MDB_INT:
            sqlite3_bind_int(insert, index, qFromLittleEndian<qint16>(bytes));
            break;
        case MDB_LONGINT:
        case MDB_COMPLEX:
            sqlite3_bind_int(insert, index, qFromLittleEndian<qint32>(bytes));
            break;
        case kLargeNumber:
            sqlite3_bind_int64(insert, index, qFromLittleEndian<qint64>(bytes));
            break;
        case MDB_MONEY:
            bindNumber(insert, index, jetCurrency(bytes));
            break;
        case MDB_FLOAT:
            sqlite3_bind_double(insert, index, jetSingle(bytes));
            break;
        case MDB_DOUBLE:
            sqlite3_bind_double(insert, index, jetDouble(bytes));
            break;
        case MDB_DATETIME:
            bindText(insert, index, dateText(col, bytes));
            break;
        case MDB_NUMERIC:
            bindNumber(insert, index, jetDecimal(bytes, scale(col)));
            break;
        case MDB_REPID:
            bindText(insert, index, jetGuidText(bytes));
            break;
        case MDB_TEXT:
        case MDB_MEMO:
            bindText(insert, index, libraryText(col, field));
            break;
        case MDB_OLE:
            bindBlob(insert, index, oleBytes(col, field));
            break;
        default:
            bindBlob(insert, index, QByteArray(reinterpret_cast<const char*>(bytes), field.siz));
            break;
        }
    }

    void requireInPage(const MdbColumn* col, const MdbField& field) const {
        const int pageSize = int(m_mdb->fmt->pg_size);
        if (field.start < 0 || field.siz < fixedSize(col->col_type) || field.siz > pageSize ||
            field.start > pageSize - field.siz)
            damagedValue(col);
    }

    [[noreturn]] void damagedValue(const MdbColumn* col) const {
        damaged(QStringLiteral("a value of column \"%1\" in table \"%2\" cannot be read")
                    .arg(QString::fromUtf8(col->name), m_tableName));
    }

    // Dates as the data layer reads them from SQLite: ISO 8601 text.
    QByteArray dateText(const MdbColumn* col, const uchar* bytes) const {
        const QByteArray text = jetDateText(bytes);
        if (text.isEmpty())
            damagedValue(col);
        return text;
    }

    // Text and memo values as UTF-8 through the library's own conversion, which writes at
    // most the handle's bind size: a memo gets room for its whole length. A memo shorter than
    // its 12-byte header is empty.
    QByteArray libraryText(const MdbColumn* col, const MdbField& field) {
        if (col->col_type == MDB_MEMO && field.siz >= MDB_MEMO_OVERHEAD) {
            const qint64 length =
                qFromLittleEndian<quint32>(m_mdb->pg_buf + field.start) & 0x3fffffff;
            if (length > m_fileSize)
                damagedValue(col);
            const size_t needed = size_t(3 * length + 1);
            if (needed > m_mdb->bind_size)
                mdb_set_bind_size(m_mdb.get(), needed);
        }
        std::unique_ptr<char, GlibFreer> text(
            mdb_col_to_string(m_mdb.get(), m_mdb->pg_buf, field.start, col->col_type, field.siz));
        return QByteArray(text ? text.get() : "");
    }

    // An OLE object, one stored piece at a time; a chain of pieces longer than the file
    // itself can only be a damaged one.
    QByteArray oleBytes(MdbColumn* col, const MdbField& field) {
        if (field.siz < MDB_MEMO_OVERHEAD)
            return {};
        std::vector<char> piece(std::max<size_t>(MDB_BIND_SIZE, size_t(m_mdb->fmt->pg_size)));
        char header[MDB_MEMO_OVERHEAD];
        std::memcpy(header, m_mdb->pg_buf + field.start, MDB_MEMO_OVERHEAD);
        col->bind_ptr = piece.data();
        QByteArray bytes;
        for (size_t length = mdb_ole_read(m_mdb.get(), col, header, piece.size()); length > 0;
             length = mdb_ole_read_next(m_mdb.get(), col, header)) {
            bytes.append(piece.data(), qsizetype(length));
            if (bytes.size() > m_fileSize) {
                col->bind_ptr = nullptr;
                damagedValue(col);
            }
        }
        col->bind_ptr = nullptr;
        return bytes;
    }

    void bindNumber(sqlite3_stmt* insert, int index, const JetNumber& number) const {
        if (const auto* whole = std::get_if<qint64>(&number))
            sqlite3_bind_int64(insert, index, *whole);
        else if (const auto* nearest = std::get_if<double>(&number))
            sqlite3_bind_double(insert, index, *nearest);
        else
            bindText(insert, index, std::get<QByteArray>(number));
    }

    void bindText(sqlite3_stmt* insert, int index, const QByteArray& text) const {
        if (sqlite3_bind_text64(insert, index, text.constData(), sqlite3_uint64(text.size()),
                                SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
            sqliteFailed();
    }

    void bindBlob(sqlite3_stmt* insert, int index, const QByteArray& bytes) const {
        if (sqlite3_bind_blob64(insert, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                SQLITE_TRANSIENT) != SQLITE_OK)
            sqliteFailed();
    }

    void execute(const QByteArray& sql) const {
        if (sqlite3_exec(m_target, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            sqliteFailed();
    }

    StatementPtr prepare(const QByteArray& sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_target, sql.constData(), int(sql.size()), &statement, nullptr) !=
            SQLITE_OK)
            sqliteFailed();
        return StatementPtr(statement);
    }

    quint32 pageCount() const { return quint32(m_fileSize / m_mdb->fmt->pg_size); }

    QString m_path;
    sqlite3* m_target;
    std::unique_ptr<MdbHandle, MdbCloser> m_mdb;
    qint64 m_fileSize = 0;
    QString m_tableName;
};

} // namespace

void importAccessDatabase(const QString& path, sqlite3* target) {
    if (sqlite3_exec(target, "SAVEPOINT access_import", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw NumberedError(sqlite3_errcode(target), QString::fromUtf8(sqlite3_errmsg(target)));
    try {
        AccessImporter(path, target).run();
    } catch (...) {
        sqlite3_exec(target, "ROLLBACK TO access_import; RELEASE access_import", nullptr, nullptr,
                     nullptr);
        throw;
    }
    sqlite3_exec(target, "RELEASE access_import", nullptr, nullptr, nullptr);
}
