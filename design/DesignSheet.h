#pragma once

#include <QObject>
#include <QStringList>

// The design answers a window shows in its design panel, in the lines its printed page
// carries under the graph. It exists while the panel is open.
class DesignSheet : public QObject {
    Q_OBJECT
public:
    explicit DesignSheet(QObject* parent = nullptr) : QObject(parent) {}

    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }

private:
    QStringList m_lines;
};
