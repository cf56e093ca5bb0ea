#pragma once

#include "design/DesignReport.h"
#include "platform/core/DisplayUnits.h"

#include <QObject>
#include <QStringList>
#include <optional>

// What a design panel shows: the answers and their notes, or the messages in their place.
struct DesignShown {
    QStringList lines;
    QStringList notes;
    bool valid = false;

    // The report's answers and notes, or its messages.
    static DesignShown of(const DesignReport& report) {
        return {report.lines(), report.isValid() ? report.notes() : QStringList(),
                report.isValid()};
    }
};

// The case a design panel answers for: its window's, read anew when asked. It signals
// `changed` whenever the window's inputs or results change what it would answer.
class DesignSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The case in a line, such as "Sand, 4 l/hr, surface emitter, dry soil".
    virtual QString caseText() const = 0;
    // The answers for the inputs (in metres), worded in the units.
    virtual DesignShown answer(const DesignInputs& inputs, const DisplayUnits& units) = 0;
    // What the panel's emitter spacing shows when the case fixes it (an emitter row's own
    // spacing, in the units; a continuous line, which has none) and Se is not read; nothing
    // when Se is the user's.
    virtual std::optional<QString> fixedSpacing(const DisplayUnits& units) const {
        Q_UNUSED(units);
        return std::nullopt;
    }

signals:
    void changed();
};
