#pragma once

#include <QObject>
#include <QString>

// The program's side of the user's own soils: tells the user what the checks of the
// own-soils database found (each notice once, as a message after the step that found it),
// and tells every window that shows soils when the list of soils has changed.
class OwnSoilsNotices : public QObject {
    Q_OBJECT
public:
    static OwnSoilsNotices& instance();
    // Routes the own-soils database's notices to the user; from start-up on.
    static void install();

    // A soil was added or removed.
    void announceChange() { emit soilsChanged(); }

signals:
    void soilsChanged();
};
