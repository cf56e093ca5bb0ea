#pragma once

#include <QString>
#include <QVariant>

class AdoRecordset;

// One column of a record set, seen through its current row.
class AdoField {
public:
    AdoField(AdoRecordset& recordset, int index) : m_recordset(&recordset), m_index(index) {}

    QString Name() const;
    int Type() const;
    qint32 DefinedSize() const;
    QVariant Value() const; // raises NoCurrentRecord at BOF or EOF
    void setValue(const QVariant& value);

private:
    AdoRecordset* m_recordset;
    int m_index;
};
