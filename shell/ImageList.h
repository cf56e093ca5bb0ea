#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

// An ordered list of pictures, each reachable by its key.
class ImageList : public QObject {
    Q_OBJECT
public:
    explicit ImageList(QObject* parent = nullptr) : QObject(parent) {}

    void Add(const QString& key, const QIcon& picture);
    QIcon Item(const QString& key) const; // a null icon for an unknown key
    QStringList keys() const;             // in the order the pictures were added

private:
    QList<QPair<QString, QIcon>> m_images;
};
