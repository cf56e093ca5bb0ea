/*
 * Answers each call from the record set it points to, so a field follows the cursor as it moves
 * and must not outlive the set.
 */
#include "platform/database/AdoField.h"

#include "platform/database/AdoRecordset.h"

QString AdoField::Name() const {
    return m_recordset->m_columns.at(m_index).name;
}

int AdoField::Type() const {
    return m_recordset->m_columns.at(m_index).type;
}

qint32 AdoField::DefinedSize() const {
    return m_recordset->m_columns.at(m_index).definedSize;
}

QVariant AdoField::Value() const {
    const AdoRecordset& recordset = *m_recordset;
    return recordset.currentRow().at(m_index);
}

void AdoField::setValue(const QVariant& value) {
    m_recordset->storeValue(m_index, value);
}
