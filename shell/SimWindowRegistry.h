#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// The registry of open simulation windows: keyed by caption (letter case ignored),
// kept in the order the windows were added.
class SimWindowRegistry {
public:
    void Add(QWidget* window, const QString& key);
    void Remove(const QString& key);
    bool Contains(const QString& key) const;
    QWidget* Item(const QString& key) const;
    int Count() const;
    QList<QWidget*> windows() const;

private:
    struct Entry {
        QString key;
        QPointer<QWidget> window;
    };
    int indexOf(const QString& key) const;
    QList<Entry> m_entries;
};
