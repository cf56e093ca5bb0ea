/*
 * Holds the ellipse records in a list searched from the front by label, and picks the record that
 * leads in a chosen measure.
 */
#include "graph/EllipseSet.h"

namespace {

// The first record whose field is strictly greater than every earlier one's.
const clsData* firstLargest(const QList<clsData>& records, float clsData::*field) {
    const clsData* candidate = records.isEmpty() ? nullptr : &records.first();
    for (const clsData& record : records) {
        // Equal values keep the earlier record: of 2, 5, 5 the second is returned.
        if (record.*field > candidate->*field)
            candidate = &record;
    }
    // Points into the list's own storage, so it must not be kept across an add or removeAll.
    return candidate;
}

} // namespace

bool EllipseSet::add(const clsData& record) {
    if (contains(record.label))
        return false;
    // A field not copied here keeps its clsData default.
    clsData copy;
    copy.Radius1 = record.Radius1;
    copy.Radius2 = record.Radius2;
    copy.zplus = record.zplus;
    copy.zminus = record.zminus;
    copy.label = record.label;
    copy.Color = record.Color;
    m_records.append(copy);
    return true;
}

void EllipseSet::removeAll() {
    m_records.clear();
}

bool EllipseSet::contains(const QString& key) const {
    for (const clsData& record : m_records) {
        if (record.label.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

const clsData* EllipseSet::widest() const {
    return firstLargest(m_records, &clsData::Radius1);
}

const clsData* EllipseSet::deepest() const {
    return firstLargest(m_records, &clsData::zplus);
}
