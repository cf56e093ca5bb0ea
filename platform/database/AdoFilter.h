#pragma once

#include <QString>
#include <QVariant>

// A record-set filter of the form "Column =value": a column name (in square brackets when it
// holds spaces), an equals sign and a number or a quoted text. Texts compare without regard
// to letter case, numbers by value.
class AdoFilter {
public:
    static AdoFilter parse(const QString& filter); // raises BadArguments when malformed

    QString column() const { return m_column; }
    bool matches(const QVariant& value) const;

private:
    QString m_column;
    QVariant m_value; // a double or a QString
};
