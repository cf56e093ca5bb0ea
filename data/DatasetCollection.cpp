/*
 * Keeps datasets in a plain vector and finds them by a linear search that all keyed methods share,
 * so they agree on what counts as the same key. The collection owns its datasets and hands out
 * references, and a missing key or position raises an error instead of giving null.
 */
#include "data/DatasetCollection.h"

#include "platform/core/NumberedError.h"
#include "platform/database/AdoRecordset.h"

#include <algorithm>

namespace {

// Because this never returns, callers can use the found entry right after their check.
[[noreturn]] void raiseMissing(const QString& key) {
    throw NumberedError(ErrorNumbers::InvalidArgument,
                        QStringLiteral("Invalid procedure call or argument: there is no dataset "
                                       "'%1'")
                            .arg(key));
}
} // namespace

DatasetCollection::DatasetCollection() = default;
// Defined here, where AdoRecordset is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
DatasetCollection::~DatasetCollection() = default;

std::vector<DatasetCollection::Entry>::const_iterator
DatasetCollection::find(const QString& key) const {
    return std::find_if(m_items.begin(), m_items.end(), [&key](const Entry& entry) {
        return entry.key.compare(key, Qt::CaseInsensitive) == 0;
    });
}

void DatasetCollection::Add(const QString& key, std::unique_ptr<AdoRecordset> dataset) {
    // The check ignores case, so adding "soil" beside "Soil" raises. The new dataset is then
    // destroyed with the parameter and the stored one is untouched.
    if (find(key) != m_items.end())
        throw NumberedError(ErrorNumbers::DuplicateKey,
                            QStringLiteral("This key is already associated with an element of "
                                           "this collection: dataset '%1'")
                                .arg(key));
    m_items.push_back({key, std::move(dataset)});
}

AdoRecordset& DatasetCollection::Item(const QString& key) const {
    const auto entry = find(key);
    if (entry == m_items.end())
        raiseMissing(key);
    // The dataset lives on the heap behind its pointer, so this reference survives later
    // additions, but not the removal of its own key.
    return *entry->dataset;
}

AdoRecordset& DatasetCollection::Item(int index) const {
    // Tested before the cast, which would turn a negative index into a huge one. With three
    // datasets, 0 to 2 are accepted.
    if (index < 0 || index >= Count())
        throw NumberedError(ErrorNumbers::InvalidArgument,
                            QStringLiteral("Invalid procedure call or argument: there is no "
                                           "dataset at position %1")
                                .arg(index));
    return *m_items.at(static_cast<size_t>(index)).dataset;
}

void DatasetCollection::Remove(const QString& key) {
    const auto entry = find(key);
    if (entry == m_items.end())
        raiseMissing(key);
    // Erasing destroys the dataset and moves later ones down a position: after the first is
    // removed, the one at 1 is found at 0.
    m_items.erase(entry);
}
