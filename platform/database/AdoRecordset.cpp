/*
 * Keeps all rows in memory and shows them through m_visible, a list of row indexes that the cursor
 * indexes in turn: when a filter passes rows 1 and 3, position 1 means row 3. Opening lists every
 * row, a filter rebuilds the list and AddNew extends it, while filtering never changes m_rows.
 * Field values are read and written through currentRow(), which raises an error when the set is
 * closed or the cursor is on no row. A dataset built by hand needs its columns appended before
 * AddNew, which sizes the new row from them.
 */
#include "platform/database/AdoRecordset.h"

#include "platform/core/NumberText.h"
#include "platform/core/NumberedError.h"
#include "platform/database/AdoConnection.h"
#include "platform/database/AdoFilter.h"
#include "platform/database/AdoQuery.h"
#include "platform/database/AdoTypes.h"

void AdoRecordset::Open(const QString& source, std::shared_ptr<AdoConnection> activeConnection, int,
                        int, int) {
    m_source = source;
    m_connection = std::move(activeConnection);
    // The path is worked out before the old rows are dropped, so an unusable connection text
    // raises its error while they are still there.
    m_originFile = m_connection->databasePath();
    m_columns.clear();
    m_rows.clear();
    AdoQuery::run(*this, m_connection->handle(), source, m_originFile);
    // Set only after the query has succeeded, so a closed record set stays closed when run()
    // throws.
    m_open = true;
    showAllRows();
}

void AdoRecordset::Open() {
    m_open = true;
    showAllRows();
}

// The columns are kept, so a dataset can be opened again with the same layout but no rows.
void AdoRecordset::Close() {
    m_open = false;
    m_rows.clear();
    m_visible.clear();
}

void AdoRecordset::appendField(const QString& name, int type, qint32 definedSize) {
    m_columns.append({name, type, definedSize});
}

AdoField AdoRecordset::Fields(int index) {
    if (index < 0 || index >= m_columns.size())
        throw NumberedError(ErrorNumbers::ItemNotFound,
                            QStringLiteral("Item cannot be found in the collection: no column at "
                                           "position %1 in '%2'")
                                .arg(index)
                                .arg(m_source));
    return AdoField(*this, index);
}

AdoField AdoRecordset::Fields(const QString& name) {
    return AdoField(*this, columnIndex(name));
}

QVariant AdoRecordset::value(const QString& name) const {
    return currentRow().at(columnIndex(name));
}

// Letter case is ignored, and when two columns share a name the first one wins.
int AdoRecordset::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw NumberedError(ErrorNumbers::ItemNotFound,
                        QStringLiteral("Item cannot be found in the collection: no column '%1' "
                                       "in '%2'")
                            .arg(name, m_source));
}

QString AdoRecordset::columnContext(const QString& column) const {
    const QString named = QStringLiteral("column '%1' of '%2'").arg(column, m_source);
    if (m_originFile.isEmpty())
        return named;
    return named + QStringLiteral(" read from '%1'").arg(m_originFile);
}

bool AdoRecordset::isBOF() const {
    return m_visible.isEmpty() || m_position < 0;
}

bool AdoRecordset::isEOF() const {
    return m_visible.isEmpty() || m_position >= m_visible.size();
}

void AdoRecordset::MoveFirst() {
    requireOpen();
    m_position = 0;
}

// Stepping off the last row is allowed and reaches EOF; a further call raises NoCurrentRecord.
// With 3 visible rows, position 2 moves to 3, and the next call fails.
void AdoRecordset::MoveNext() {
    requireOpen();
    if (isEOF())
        requireCurrentRow();
    ++m_position;
}

qint32 AdoRecordset::RecordCount() const {
    requireOpen();
    return static_cast<qint32>(m_visible.size());
}

void AdoRecordset::setFilter(const QString& filter) {
    requireOpen();
    if (filter.trimmed().isEmpty()) {
        m_filter.clear();
        showAllRows();
        return;
    }
    // Parsing and the column lookup can both throw, so they come before any member changes: a bad
    // filter leaves the previous filter, rows and cursor as they were.
    const AdoFilter condition = AdoFilter::parse(filter);
    const int column = columnIndex(condition.column());
    QVector<qsizetype> visible;
    // Tests every stored row, not just the visible ones, so a new filter replaces the old one and
    // does not narrow it further.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (condition.matches(m_rows.at(row).at(column)))
            visible.append(row);
    }
    m_filter = filter;
    m_visible = visible;
    m_position = 0;
}

// Raises an error when there is no current row, so it does not return an empty result at EOF. The
// cursor itself drives the loop: from the second of 4 visible rows with 2 columns, the result is 2
// lists of 3 values.
QVector<QVector<QVariant>> AdoRecordset::GetRows() {
    requireCurrentRow();
    QVector<QVector<QVariant>> columns(m_columns.size());
    for (; !isEOF(); ++m_position) {
        const QVector<QVariant>& row = currentRow();
        for (int c = 0; c < m_columns.size(); ++c)
            columns[c].append(row.at(c));
    }
    return columns;
}

// The new row starts with empty variants and is visible whatever the filter says, until a filter
// is next applied. The cursor moves to it so that the following setValue calls fill it.
void AdoRecordset::AddNew() {
    requireOpen();
    m_rows.append(QVector<QVariant>(m_columns.size()));
    m_visible.append(m_rows.size() - 1);
    m_position = m_visible.size() - 1;
}

// Field values go straight into m_rows as they are set, so there is nothing left to commit; only
// the presence of a current row is checked.
void AdoRecordset::Update() {
    requireCurrentRow();
}

void AdoRecordset::requireOpen() const {
    if (!m_open)
        throw NumberedError(ErrorNumbers::ObjectClosed,
                            QStringLiteral("Operation is not allowed when the record set '%1' is "
                                           "closed.")
                                .arg(m_source));
}

void AdoRecordset::requireCurrentRow() const {
    // Checked first so that a closed set reports ObjectClosed and not a missing row.
    requireOpen();
    if (isBOF() || isEOF())
        throw NumberedError(ErrorNumbers::NoCurrentRecord,
                            QStringLiteral("Either BOF or EOF is True: '%1' has no current row%2.")
                                .arg(m_source, m_filter.isEmpty()
                                                   ? QString()
                                                   : QStringLiteral(" (filter %1)").arg(m_filter)));
}

// The reference holds only until m_rows changes size, for example through AddNew or Close.
QVector<QVariant>& AdoRecordset::currentRow() {
    requireCurrentRow();
    return m_rows[m_visible.at(m_position)];
}

const QVector<QVariant>& AdoRecordset::currentRow() const {
    requireCurrentRow();
    return m_rows.at(m_visible.at(m_position));
}

void AdoRecordset::showAllRows() {
    m_visible.resize(m_rows.size());
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        m_visible[row] = row;
    m_position = 0;
}

void AdoRecordset::storeValue(int column, const QVariant& value) {
    QVariant stored = value;
    const Column& target = m_columns.at(column);
    // Text bound for a numeric column is stored as a double, so "12" becomes 12.0. Values that are
    // not text, null included, are stored unchanged.
    if (isNumericType(target.type) && value.typeId() == QMetaType::QString) {
        const std::optional<double> number = parseNumber(value.toString());
        if (!number)
            throw NumberedError(ErrorNumbers::CannotHoldValue,
                                QStringLiteral("The value '%1' cannot be stored in the numeric "
                                               "%2.")
                                    .arg(value.toString(), columnContext(target.name)));
        stored = *number;
    }
    // Reached only after the conversion has succeeded, so a refused value leaves the old one in
    // the row.
    currentRow()[column] = stored;
}
