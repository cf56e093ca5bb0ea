/*
 * Keeps icons in a list searched from the front, so for a duplicate key Item returns the earliest
 * while keys repeats it.
 */
#include "shell/ImageList.h"

void ImageList::Add(const QString& key, const QIcon& picture) {
    m_images.append({key, picture});
}

QIcon ImageList::Item(const QString& key) const {
    for (const auto& image : m_images)
        if (image.first == key)
            return image.second;
    return {};
}

QStringList ImageList::keys() const {
    QStringList result;
    for (const auto& image : m_images)
        result.append(image.first);
    return result;
}
