#pragma once

#include "design/BulbDesign.h"
#include "platform/core/DisplayUnits.h"

#include <QString>
#include <QStringList>

// The design answers of one case (or of an emitter row, whose answers carry a RowStrip and
// whose case is its cross-section through an emitter) in words: the lines the design panel shows
// and the printed page carries, the notes on how they are taken, and the "key: value" lines of the
// command line. The panel and the page show lengths, spacings, flows and volumes in the display
// units; the "key: value" lines are in SI units (metres, litres, millimetres).
class DesignReport {
public:
    DesignReport(const DesignCase& designCase, const DesignInputs& inputs,
                 const DesignAnswers& answers, DisplayUnits units = DisplayUnits());

    bool isValid() const { return m_answers.problems.isEmpty(); }
    // A message for each problem, naming the input it concerns; empty when valid.
    QStringList problemLines() const;
    // The answers, one a line; empty when not valid.
    QStringList answerLines() const;
    // The problems when there are any, else the answers.
    QStringList lines() const { return isValid() ? answerLines() : problemLines(); }
    // How the answers are taken from the rows and the graph's ellipses.
    QStringList notes() const;
    // hours_to_depth, wetted_diameter_m, ... as "key: value" lines; empty when not valid.
    QStringList keyValueLines() const;

    QString problemText(DesignProblem problem) const;
    // 1.5 hours as "1 h 30 min", to the nearest minute.
    static QString hoursAndMinutes(double hours);

private:
    QString length(double metres) const;
    QString distance(double metres) const;
    QString volume(double litres) const;
    QString water(double litres) const; // per emitter, or per metre of a line
    QString flow() const;
    QString waterDepth(double millimetres) const;
    QString area(double squareMetres) const;
    QString widthLine() const;
    QString rowWidthLine() const;
    QString meetingLine() const;
    QString rowMeetingLine() const;
    QString wettedAreaLine() const;
    QString wateringTimeLine() const;
    QString waterLine() const;
    QString rowNote() const;
    QString waterNote() const;

    const DesignCase& m_case;
    const DesignInputs& m_inputs;
    const DesignAnswers& m_answers;
    DisplayUnits m_units;
};
