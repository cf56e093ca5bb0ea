#pragma once

#include <QString>
#include <memory>
#include <vector>

class AdoRecordset;

// The keyed collection of a store's datasets, in the order they were added. Keys compare
// without regard to letter case; a key occurs at most once. Getting a key that is not in it
// raises a NumberedError naming the key.
class DatasetCollection {
public:
    DatasetCollection();
    ~DatasetCollection();
    DatasetCollection(const DatasetCollection&) = delete;
    DatasetCollection& operator=(const DatasetCollection&) = delete;

    void Add(const QString& key, std::unique_ptr<AdoRecordset> dataset);
    AdoRecordset& Item(const QString& key) const;
    AdoRecordset& Item(int index) const; // from 0, in insertion order
    void Remove(const QString& key);
    bool Contains(const QString& key) const { return find(key) != m_items.end(); }
    int Count() const { return static_cast<int>(m_items.size()); }

private:
    struct Entry {
        QString key;
        std::unique_ptr<AdoRecordset> dataset;
    };
    std::vector<Entry>::const_iterator find(const QString& key) const;

    std::vector<Entry> m_items;
};
