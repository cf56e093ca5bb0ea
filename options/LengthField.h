#pragma once

#include "platform/core/DisplayUnits.h"

#include <QString>
#include <optional>

class CTextBox;
class QLabel;
class QLineEdit;

// A number field of the graph options dialog that holds a length: kept in metres, shown and
// typed in the length unit of the display units (metres or inches), its validator's bounds
// and its tooltip in that unit too, and the unit beside it unless it is metres. A value shown
// and left as it is reads back exactly as it was given.
class LengthField {
public:
    struct Texts {
        QString metricTip; // the tooltip in metres, as it has always read
        QString tip;       // the tooltip in any unit: %1 lowest, %2 highest, %3 the unit
    };

    LengthField(QLineEdit* field, CTextBox* validator, QLabel* unit, double minimum, double maximum,
                Texts texts);

    void show(float metres, DisplayUnits units);
    // Shows the length the field holds in other units: the one shown if it is untouched, else
    // the number typed; a text that is no number stays.
    void switchTo(DisplayUnits units);
    // The length in metres; nothing when the field holds no number. A number within the bounds
    // shown is kept within the bounds in metres, which their rounding may miss by a hair.
    std::optional<double> metres() const;

private:
    void showUnits(DisplayUnits units);
    static QString text(double metres, DisplayUnits units);

    QLineEdit* m_field;
    CTextBox* m_validator;
    QLabel* m_unit;
    double m_minimum, m_maximum;
    Texts m_texts;
    DisplayUnits m_units;
    float m_shownMetres = 0; // the length shown, while the field shows m_shownText
    QString m_shownText;
};
