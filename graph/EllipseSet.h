#pragma once

#include "graph/clsData.h"

#include <QList>

// The graph's ellipse records in the order they were added, keyed by label; keys are
// compared without regard to letter case.
class EllipseSet {
public:
    // Appends a copy of the record; false (and nothing changes) when its key is taken.
    bool add(const clsData& record);
    void removeAll();
    qsizetype count() const { return m_records.size(); }
    bool contains(const QString& key) const;

    QList<clsData>& records() { return m_records; }
    const QList<clsData>& records() const { return m_records; }

    // The first record holding the largest Radius1 / zplus; nullptr when empty.
    const clsData* widest() const;
    const clsData* deepest() const;

private:
    QList<clsData> m_records;
};
