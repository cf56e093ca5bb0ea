#pragma once

#include "platform/database/AdoField.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

class AdoConnection;

// A record set: the rows of one query, or a disconnected in-memory dataset built column by
// column and filled with AddNew and Update. Both keep their rows in memory and move a cursor
// over the rows the filter lets through, with the flags BOF (before the first) and EOF
// (after the last), both true when no row is visible.
class AdoRecordset {
public:
    // Values of the Open arguments the connection layer passes.
    static constexpr int adOpenDynamic = 2;
    static constexpr int adLockOptimistic = 3;
    static constexpr int adCmdText = 1;

    AdoRecordset() = default;
    AdoRecordset(const AdoRecordset&) = delete;
    AdoRecordset& operator=(const AdoRecordset&) = delete;

    // Runs the SQL text on an open connection and holds its rows, positioned on the first.
    // The cursor and lock types are accepted as given: the rows are read once, in order.
    void Open(const QString& source, std::shared_ptr<AdoConnection> activeConnection,
              int cursorType, int lockType, int options);
    // Opens a dataset whose columns were appended beforehand.
    void Open();
    void Close();
    int State() const { return m_open ? 1 : 0; }

    QString Source() const { return m_source; }
    void setSource(const QString& source) { m_source = source; }
    std::shared_ptr<AdoConnection> ActiveConnection() const { return m_connection; }

    // The database file the rows were read from: the connection's for a query result, the one
    // the store copied them from for a dataset; empty for a dataset filled otherwise.
    QString OriginFile() const { return m_originFile; }
    void setOriginFile(const QString& path) { m_originFile = path; }
    // Names a column for messages about its data: "column 'r' of 'Simulation'", followed by
    // " read from '<file>'" when the origin file is known.
    QString columnContext(const QString& column) const;

    // Fields.Append, before Open.
    void appendField(const QString& name, int type, qint32 definedSize);
    int fieldCount() const { return static_cast<int>(m_columns.size()); }
    AdoField Fields(int index);
    AdoField Fields(const QString& name);
    QVariant value(const QString& name) const; // the default member: Fields(name).Value

    bool isBOF() const;
    bool isEOF() const;
    void MoveFirst();
    void MoveNext();
    qint32 RecordCount() const;

    // "Column =value": only matching rows stay visible; the cursor goes to the first of them.
    // An empty text shows every row again.
    QString Filter() const { return m_filter; }
    void setFilter(const QString& filter);

    // The visible rows from the current one to the last, indexed [column][row]; leaves EOF.
    QVector<QVector<QVariant>> GetRows();

    void AddNew();
    void Update();

private:
    friend class AdoField;
    friend class AdoQuery;
    struct Column {
        QString name;
        int type;
        qint32 definedSize;
    };

    void requireOpen() const;
    void requireCurrentRow() const;
    int columnIndex(const QString& name) const; // raises ItemNotFound
    QVector<QVariant>& currentRow();
    const QVector<QVariant>& currentRow() const;
    void showAllRows();
    void storeValue(int column, const QVariant& value);

    QString m_source;
    std::shared_ptr<AdoConnection> m_connection;
    QString m_originFile;
    QVector<Column> m_columns;
    QVector<QVector<QVariant>> m_rows;
    QVector<qsizetype> m_visible; // indexes into m_rows of the rows the filter lets through
    qsizetype m_position = 0;     // index into m_visible; -1 is BOF, m_visible.size() EOF
    QString m_filter;
    bool m_open = false;
};
