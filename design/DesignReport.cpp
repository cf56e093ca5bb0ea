/*
 * Turns the answers of a design calculation into sentences for a reader and into plain key and
 * value lines. answerLines builds its result from helpers and picks the wording by case: a row's
 * strip is tested first, then a continuous line, and a single emitter is what remains. Values stay
 * in SI units until the small unit helpers convert them for a text. answerLines and keyValueLines
 * return nothing while the answers hold problems, whereas notes does not look at the problems.
 */
#include "design/DesignReport.h"

#include <QCoreApplication>
#include <cmath>

namespace {
QString fixed(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// Whole hours drop their decimals: 24 gives "24", while 1.5 gives "1.50".
QString hoursText(double hours) {
    return fixed(hours, hours == std::floor(hours) ? 0 : 2);
}

QString yesNo(bool value) {
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}
} // namespace

// The case, inputs and answers are kept as references, not copied, so the caller must keep all
// three alive for as long as the report is used; a temporary passed here would dangle. The units
// are copied.
DesignReport::DesignReport(const DesignCase& designCase, const DesignInputs& inputs,
                           const DesignAnswers& answers, DisplayUnits units)
    : m_case(designCase), m_inputs(inputs), m_answers(answers), m_units(units) {}

// Lengths of the wetted zone in metres or inches, spacings in metres or feet.
QString DesignReport::length(double metres) const {
    // Metric values need no conversion and get three decimals, to the millimetre; inches get one.
    // A radius of 0.305 m reads 0.305 or, in inches, 12.0.
    return m_units.isMetric()
               ? DisplayUnits::withUnit(metres, 3, m_units.lengthUnit())
               : DisplayUnits::withUnit(m_units.length(metres), 1, m_units.lengthUnit());
}

QString DesignReport::distance(double metres) const {
    return m_units.isMetric()
               ? DisplayUnits::withUnit(metres, 3, m_units.distanceUnit())
               : DisplayUnits::withUnit(m_units.distance(metres), 2, m_units.distanceUnit());
}

// The water of a watering: its volume, the flow it takes and its depth over the field (mm,
// or inches).
QString DesignReport::volume(double litres) const {
    return DisplayUnits::withUnit(m_units.volume(litres), 2, m_units.volumeUnit());
}

// A line's flow and water are per metre of line (per foot in US customary units).
QString DesignReport::flow() const {
    const auto perLength = [this](const QString& flow) {
        return QCoreApplication::translate("DesignReport", "%1 per %2")
            .arg(flow, m_units.distanceUnit());
    };
    if (m_units.isMetric()) {
        const QString flow = QString::number(m_case.flow) + QLatin1Char(' ') + m_units.flowUnit();
        return m_answers.line ? perLength(flow) : flow;
    }
    if (!m_answers.line)
        return DisplayUnits::withUnit(m_units.flow(m_case.flow), 2, m_units.flowUnit());
    // distance(1.0) is the number of feet in a metre, about 3.28, so dividing by it turns a flow
    // per metre into one per foot.
    return perLength(DisplayUnits::withUnit(m_units.flow(m_case.flow) / m_units.distance(1.0), 2,
                                            m_units.flowUnit()));
}

QString DesignReport::water(double litres) const {
    if (!m_answers.line)
        return volume(litres);
    // For a line the litres are per metre, so the converted volume is divided by the display units
    // in one metre: 3.28 volume units per metre come out as 1.00 per foot.
    return DisplayUnits::withUnit(m_units.volume(litres) / m_units.distance(1.0), 2,
                                  m_units.volumeUnit() + QLatin1Char('/') + m_units.distanceUnit());
}

QString DesignReport::waterDepth(double millimetres) const {
    return m_units.isMetric() ? fixed(millimetres, 1) + QStringLiteral(" mm")
                              : DisplayUnits::withUnit(m_units.length(millimetres / 1000), 2,
                                                       m_units.lengthUnit());
}

// Rounds to whole minutes before splitting, so the minutes part cannot come out as 60: 1.999 h is
// 119.94 min, rounds to 120 and reads "2 h", not "1 h 60 min". Less than half a minute gives "0
// min".
QString DesignReport::hoursAndMinutes(double hours) {
    const auto minutes = static_cast<long long>(std::llround(hours * 60));
    const long long whole = minutes / 60;
    const long long rest = minutes % 60;
    if (whole == 0)
        return QCoreApplication::translate("DesignReport", "%1 min").arg(rest);
    if (rest == 0)
        return QCoreApplication::translate("DesignReport", "%1 h").arg(whole);
    return QCoreApplication::translate("DesignReport", "%1 h %2 min").arg(whole).arg(rest);
}

QString DesignReport::problemText(DesignProblem problem) const {
    switch (problem) {
    case DesignProblem::NoRows:
        return QCoreApplication::translate("DesignReport",
                                           "The database holds no rows for this case.");
    case DesignProblem::DepthNotPositive:
        return QCoreApplication::translate("DesignReport",
                                           "Root-zone depth D: enter a depth greater than 0 %1.")
            .arg(m_units.lengthUnit());
    case DesignProblem::DepthNotBelowEmitter:
        return QCoreApplication::translate(
                   "DesignReport",
                   "Root-zone depth D: enter a depth below the buried emitter (%1).")
            .arg(length(m_case.emitterDepth));
    case DesignProblem::DepthNotReached:
        // The single call to arg fills the three places together, so text already inserted is not
        // searched for place markers again. lastHour and deepestBottom must be filled in even
        // though the answer failed; RowDesign::answer sets them before it returns early.
        return QCoreApplication::translate(
                   "DesignReport",
                   "Root-zone depth D: %1 is not reached within %2 hours (the wetted "
                   "zone reaches %3).")
            .arg(length(m_inputs.rootDepth), hoursText(m_answers.lastHour),
                 length(m_answers.deepestBottom));
    case DesignProblem::EmitterSpacing:
        return QCoreApplication::translate("DesignReport",
                                           "Emitter spacing Se: enter a spacing greater than 0 %1.")
            .arg(m_units.distanceUnit());
    case DesignProblem::LateralSpacing:
        return QCoreApplication::translate("DesignReport",
                                           "Lateral spacing Sl: enter a spacing greater than 0 %1.")
            .arg(m_units.distanceUnit());
    }
    return {};
}

QStringList DesignReport::problemLines() const {
    QStringList lines;
    for (DesignProblem problem : m_answers.problems)
        lines.append(problemText(problem));
    return lines;
}

QStringList DesignReport::answerLines() const {
    // With problems present the other answer fields may still hold their defaults, so nothing is
    // read from them here.
    if (!isValid())
        return {};
    QStringList lines{
        wateringTimeLine(),
        (m_answers.row
             ? QCoreApplication::translate("DesignReport",
                                           "Wetted width 2r across the row at an emitter then: %1")
         : m_answers.line
             ? QCoreApplication::translate("DesignReport",
                                           "Wetted width 2r across the line then: %1")
             : QCoreApplication::translate("DesignReport", "Wetted diameter 2r at that time: %1"))
            .arg(length(m_answers.wettedDiameter())),
    };
    // A shownHours of 0 means no hour is on show, so there is no bulb to measure a width from and
    // the line is left out.
    if (m_case.shownHours > 0)
        lines.append(m_answers.row ? rowWidthLine() : widthLine());
    // The 80 % rule and 2r as a spacing limit are given for a single emitter alone, because a row
    // has its own spacing and a line has none.
    if (m_answers.row) {
        lines.append(rowMeetingLine());
    } else if (m_answers.line) {
        lines.append(QCoreApplication::translate(
            "DesignReport", "Bulbs meet: always, a continuous line has no separate "
                            "emitters to space"));
    } else {
        lines.append(meetingLine());
        // The percent sign after 80 is not a place marker for arg, as no digit follows it, so it
        // needs no escaping.
        lines.append(
            QCoreApplication::translate("DesignReport", "Design rule, 80 % of 2r: Se \u2264 %1")
                .arg(distance(m_answers.ruleSpacing())));
    }
    // These two answers are optional: LineDesign and RowDesign fill them in when a lateral spacing
    // was given.
    if (m_answers.wettedPercent)
        lines.append(wettedAreaLine());
    lines.append(waterLine());
    if (m_answers.waterDepth)
        lines.append(QCoreApplication::translate("DesignReport", "Depth of water per watering: %1")
                         .arg(waterDepth(*m_answers.waterDepth)));
    return lines;
}

// A scenario's zone may reach D after its watering has stopped, as it goes on spreading.
QString DesignReport::wateringTimeLine() const {
    const QString depth = length(m_inputs.rootDepth), time = hoursAndMinutes(m_answers.hours);
    // A wateringStops of 0 means there is no stop to mention. With a stop after 4 h and D reached
    // at 5.5 h, the second text is used: "5 h 30 min from the start (the watering stops after 4
    // h)". Reached at exactly 4 h, it is the first.
    if (m_case.wateringStops <= 0 || m_answers.hours <= m_case.wateringStops)
        return QCoreApplication::translate("DesignReport", "Watering time to reach D = %1: %2")
            .arg(depth, time);
    return QCoreApplication::translate("DesignReport",
                                       "Watering time to reach D = %1: %2 from the start (the "
                                       "watering stops after %3)")
        .arg(depth, time, hoursAndMinutes(m_case.wateringStops));
}

QString DesignReport::waterLine() const {
    const QString amount = water(m_answers.waterPerEmitter);
    const QString what =
        m_answers.line ? QCoreApplication::translate("DesignReport", "Water per metre of line")
                       : QCoreApplication::translate("DesignReport", "Water per emitter");
    // An amount taken from the rows need not equal flow times time, so the text gives what was
    // applied in a period instead of "flow for hours", which invites the reader to multiply.
    if (m_case.appliedInRows)
        return QCoreApplication::translate("DesignReport", "%1: %2 (applied in the first %3 at %4)")
            .arg(what, amount, hoursAndMinutes(m_answers.hours), flow());
    return QCoreApplication::translate("DesignReport", "%1: %2 (%3 for %4 h)")
        .arg(what, amount, flow(), fixed(m_answers.hours, 2));
}

QString DesignReport::widthLine() const {
    const QString after = hoursText(m_case.shownHours);
    // The width can be missing although the watering time is known, as D may be reached later than
    // the shown hour. One arg call fills both %1 places.
    if (!m_answers.widthAtDepth)
        return QCoreApplication::translate(
                   "DesignReport", "Width at D after %1 h: the %1-hour bulb does not reach D")
            .arg(after);
    return QCoreApplication::translate("DesignReport", "Width at D after %1 h: %2")
        .arg(after, length(*m_answers.widthAtDepth));
}

// The two widths are worded separately, since the zone can reach D below an emitter while it has
// not midway. The answers must carry a row, which is dereferenced without a test.
QString DesignReport::rowWidthLine() const {
    const auto width = [this](const std::optional<double>& w) {
        return w ? length(*w) : QCoreApplication::translate("DesignReport", "not reached");
    };
    return QCoreApplication::translate(
               "DesignReport", "Width across the row at D after %1 h: %2 at an emitter, %3 midway")
        .arg(hoursText(m_case.shownHours), width(m_answers.widthAtDepth),
             width(m_answers.row->widthAtMidpoint));
}

// If bulbsMeet is empty there is no yes or no to give, just the limit. If it is set, the inputs
// must hold an emitter spacing, because that is dereferenced.
QString DesignReport::meetingLine() const {
    const QString reach = QCoreApplication::translate("DesignReport", "up to Se = 2r = %1")
                              .arg(distance(m_answers.spacingToMeet()));
    if (!m_answers.bulbsMeet)
        return QCoreApplication::translate("DesignReport", "Bulbs meet %1").arg(reach);
    return QCoreApplication::translate("DesignReport", "Bulbs meet at Se = %1: %2 (%3)")
        .arg(distance(*m_inputs.emitterSpacing),
             *m_answers.bulbsMeet ? QCoreApplication::translate("DesignReport", "yes")
                                  : QCoreApplication::translate("DesignReport", "no"),
             reach);
}

// An emitter row answers from the hour its bulbs met, not from 2r.
QString DesignReport::rowMeetingLine() const {
    const RowStrip& row = *m_answers.row;
    const QString spacing = distance(row.spacing);
    // bulbsMeet is judged at the watering time, mergedHour over the whole run, which gives three
    // outcomes. With a watering time of 6.5 h, a mergedHour of 5 reads "yes, by hour 5", 10 reads
    // "not yet, in hour 10", and 0 reads "not within" the last hour.
    if (*m_answers.bulbsMeet)
        return QCoreApplication::translate(
                   "DesignReport", "Bulbs meet at the row's Se = %1: yes, by hour %2 (3-D strip)")
            .arg(spacing)
            .arg(row.mergedHour);
    if (row.mergedHour > 0)
        return QCoreApplication::translate(
                   "DesignReport",
                   "Bulbs meet at the row's Se = %1: not yet, in hour %2 (3-D strip)")
            .arg(spacing)
            .arg(row.mergedHour);
    return QCoreApplication::translate(
               "DesignReport", "Bulbs meet at the row's Se = %1: no, not within %2 h (3-D strip)")
        .arg(spacing, hoursText(m_answers.lastHour));
}

QString DesignReport::area(double squareMetres) const {
    // An area scales with the square of the length factor: 1 square metre is 3.281 times 3.281,
    // about 10.76 square feet.
    const double perMetre = m_units.distance(1.0);
    return DisplayUnits::withUnit(squareMetres * perMetre * perMetre, 3,
                                  m_units.distanceUnit() + QStringLiteral("\u00b2"));
}

// Names in brackets the area the percentage rests on. It needs wettedPercent to be set, and strip
// as well for a single emitter, where strip tells whether the bulbs join into a band or stand
// apart.
QString DesignReport::wettedAreaLine() const {
    QString how;
    if (m_answers.row)
        how = QCoreApplication::translate("DesignReport", "the row's strip, A = %1 per emitter")
                  .arg(area(m_answers.row->wettedArea));
    else if (m_answers.line)
        how = QCoreApplication::translate("DesignReport",
                                          "a strip w = 2r wide along the line, P = w / Sl");
    else
        how =
            *m_answers.strip
                ? QCoreApplication::translate("DesignReport", "a strip 2r wide, A = Se \u00b7 2r")
                : QCoreApplication::translate("DesignReport", "separate bulbs, A = \u03c0r\u00b2");
    return QCoreApplication::translate("DesignReport", "Wetted area P: %1 % (%2)")
        .arg(fixed(*m_answers.wettedPercent, 1), how);
}

QStringList DesignReport::notes() const {
    QStringList notes{
        QCoreApplication::translate(
            "DesignReport", "Between the hourly rows the sizes are interpolated linearly in time; "
                            "before the first hour from the start, when nothing is wetted."),
    };
    if (m_case.emitterDepth > 0)
        notes.append(QCoreApplication::translate("DesignReport",
                                                 "Buried emitter at %1 (%2): the zone's bottom is "
                                                 "the emitter depth e + zplus.")
                         .arg(length(m_case.emitterDepth),
                              m_case.appliedInRows
                                  ? QCoreApplication::translate("DesignReport", "the scenario's")
                                  : QCoreApplication::translate("DesignReport", "Graph Options")));
    // With r = 0.3, zplus = 0.4, e = 0 and D = 0.2 the formula gives 2 times 0.3 times the root of
    // 0.75, about 0.52.
    if (m_case.shownHours > 0)
        notes.append(QCoreApplication::translate(
                         "DesignReport",
                         "Width at D: from the half-ellipse the graph draws after %1 h, r "
                         "across and zplus below the emitter (zminus above): "
                         "2r\u221a(1 \u2212 ((D \u2212 e)/zplus)\u00b2).")
                         .arg(hoursText(m_case.shownHours)));
    if (m_answers.row)
        notes.append(rowNote());
    if (m_answers.line)
        notes.append(QCoreApplication::translate(
            "DesignReport", "Continuous line: the wetted zone is a strip along the line "
                            "from the start, so there is no spacing to meet and Se is "
                            "not read; r is the half-width across the line and the "
                            "water is per metre of line."));
    notes.append(m_answers.line
                     ? QCoreApplication::translate("DesignReport",
                                                   "Wetted area after Keller and Karmeli (1974): "
                                                   "P = 100 \u00b7 min(1, w / Sl), w = 2r.")
                     : QCoreApplication::translate("DesignReport",
                                                   "Wetted area after Keller and Karmeli (1974): "
                                                   "P = 100 \u00b7 min(1, A / (Se \u00b7 Sl))."));
    if (m_case.appliedInRows)
        notes.append(waterNote());
    return notes;
}

QString DesignReport::rowNote() const {
    return QCoreApplication::translate(
        "DesignReport",
        "Emitter row: Se is the row's, and the answers come from its 3-D strip instead of the "
        "2r rule: r is the half-width across the row at an emitter, D is reached where the zone "
        "first gets to it below an emitter or midway, the bulbs meet from the hour the row's "
        "did, and A is Se times the mean of the widths at an emitter and midway once they meet "
        "(before, the bulb's plan, \u03c0 times its extents along and across the row).");
}

// A scenario's water is what its schedule applied, which pauses and stops.
QString DesignReport::waterNote() const {
    const QString what =
        m_answers.line ? QCoreApplication::translate("DesignReport", "Water per metre of line")
                       : QCoreApplication::translate("DesignReport", "Water per emitter");
    // The two texts differ in the clause about the stop, so a change to the shared wording has to
    // be made in both.
    if (m_case.wateringStops <= 0)
        return QCoreApplication::translate(
                   "DesignReport", "%1: the water applied up to that time (the hour table's "
                                   "Applied, interpolated), not flow \u00d7 time: the schedule's "
                                   "pauses apply none; the time is counted from the start of "
                                   "watering.")
            .arg(what);
    return QCoreApplication::translate(
               "DesignReport", "%1: the water applied up to that time (the hour table's "
                               "Applied, interpolated), not flow \u00d7 time: the schedule's "
                               "pauses apply none, and its watering stops after %2; the time is "
                               "counted from the start of watering.")
        .arg(what, hoursAndMinutes(m_case.wateringStops));
}

// Bypasses the unit helpers and the translations, so keys, numbers and yes or no stay the same
// whatever the display units or language. Answers that do not apply are left out instead of
// printed empty, so a program reading these lines must look up keys by name, not by position.
QStringList DesignReport::keyValueLines() const {
    if (!isValid())
        return {};
    QStringList lines{
        QStringLiteral("hours_to_depth: ") + fixed(m_answers.hours, 2),
        QStringLiteral("wetted_diameter_m: ") + fixed(m_answers.wettedDiameter(), 3),
    };
    if (m_answers.bulbsMeet)
        lines.append(QStringLiteral("bulbs_meet: ") + yesNo(*m_answers.bulbsMeet));
    if (!m_answers.row && !m_answers.line) // a row's spacing is its own; a line has none
        lines.append(QStringLiteral("spacing_to_meet_m: ") + fixed(m_answers.spacingToMeet(), 3));
    if (m_answers.wettedPercent)
        lines.append(QStringLiteral("wetted_percent: ") + fixed(*m_answers.wettedPercent, 1));
    // The key changes with the basis of the value, as waterPerEmitter holds litres per metre when
    // line is set.
    lines.append((m_answers.line ? QStringLiteral("water_per_metre_L: ")
                                 : QStringLiteral("water_per_emitter_L: ")) +
                 fixed(m_answers.waterPerEmitter, 2));
    if (m_answers.waterDepth)
        lines.append(QStringLiteral("water_depth_mm: ") + fixed(*m_answers.waterDepth, 1));
    return lines;
}
