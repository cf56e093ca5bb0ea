#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// A control's saved properties: named values with defaults. A value equal to its default is
// left out when written, and reading a missing name yields the default.
class PropertyBag {
public:
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue) const;
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue);

    bool contains(const QString& name) const { return m_values.contains(name); }
    QStringList names() const { return m_values.keys(); }

private:
    QMap<QString, QVariant> m_values;
};
