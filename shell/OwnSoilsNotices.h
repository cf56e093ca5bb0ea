#pragma once

#include <QObject>
#include <QString>
#include <optional>

// The program's side of the user's own soils: tells the user what the checks of the
// own-soils database found (each notice once, as a message after the step that found it),
// and tells every window that shows soils when the list of soils has changed.
class OwnSoilsNotices : public QObject {
    Q_OBJECT
public:
    static OwnSoilsNotices& instance();
    // Routes the own-soils database's notices to the user; from start-up on.
    static void install();

    // A soil was added, removed, or recomputed in place (its number given).
    void announceChange(std::optional<qint64> recomputed = std::nullopt) {
        emit soilsChanged();
        if (recomputed)
            emit soilRecomputed(*recomputed);
    }

signals:
    void soilsChanged();
    // After soilsChanged: the own soil of the number has new parameters and rows.
    void soilRecomputed(qint64 number);
};
