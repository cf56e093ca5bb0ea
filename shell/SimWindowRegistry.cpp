/*
 * Keeps the windows in a plain list that indexOf searches from the front, so the order of adding
 * is kept and keys match whatever their case.
 */
#include "shell/SimWindowRegistry.h"

void SimWindowRegistry::Add(QWidget* window, const QString& key) {
    // The first window keeps its key: adding "SIM 1" after "Sim 1" does nothing.
    if (!Contains(key))
        m_entries.append({key, window});
}

void SimWindowRegistry::Remove(const QString& key) {
    const int index = indexOf(key);
    if (index >= 0)
        m_entries.removeAt(index);
}

bool SimWindowRegistry::Contains(const QString& key) const {
    return indexOf(key) >= 0;
}

QWidget* SimWindowRegistry::Item(const QString& key) const {
    const int index = indexOf(key);
    // A destroyed window leaves its entry behind until Remove, so this can be null while Contains
    // is true and Count includes it.
    return index >= 0 ? m_entries.at(index).window.data() : nullptr;
}

int SimWindowRegistry::Count() const {
    return static_cast<int>(m_entries.size());
}

QList<QWidget*> SimWindowRegistry::windows() const {
    QList<QWidget*> result;
    for (const Entry& entry : m_entries)
        if (entry.window)
            result.append(entry.window.data());
    return result;
}

int SimWindowRegistry::indexOf(const QString& key) const {
    for (int i = 0; i < m_entries.size(); ++i)
        if (m_entries.at(i).key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
