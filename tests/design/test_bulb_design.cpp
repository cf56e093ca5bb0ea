#include "design/BulbDesign.h"
#include "design/DesignReport.h"
#include "design/LineDesign.h"
#include "design/RowDesign.h"

#include <QtTest>
#include <cmath>

// Hours 1 to 6 of the bundled database for the loam (soil 4) at 2 L/h in dry soil, in
// metres: [SurfaceData-c] (z, r) and [BuriedData-c] (r, zplus, zminus). The answers below
// are worked by hand from these rows.
namespace {
const QVector<WettedHour> SurfaceLoam{{1, 0.2118, 0.0953, 0}, {2, 0.2549, 0.1356, 0},
                                      {3, 0.2819, 0.1669, 0}, {4, 0.2992, 0.1981, 0},
                                      {5, 0.3180, 0.2224, 0}, {6, 0.3305, 0.2455, 0}};
const QVector<WettedHour> BuriedLoam{{1, 0.1306, 0.1422, 0.1233}, {2, 0.1662, 0.1835, 0.1551},
                                     {3, 0.1918, 0.2175, 0.1734}, {4, 0.2116, 0.2441, 0.1902},
                                     {5, 0.2301, 0.2680, 0.2048}, {6, 0.2441, 0.2850, 0.2167}};
constexpr double Flow = 2;            // L/h
constexpr double EmitterDepth = 0.25; // m, the graph's default depth of a buried emitter
constexpr double None = -1;           // an input or answer that is not given

std::optional<double> given(double value) {
    return value == None ? std::nullopt : std::optional<double>(value);
}

DesignCase loam(bool buried, double shownHours = 0) {
    return {buried ? BuriedLoam : SurfaceLoam, Flow, buried ? EmitterDepth : 0.0, shownHours};
}

// The loam's surface rows as a scenario's, with the water its schedule applied by each hour.
DesignCase scheduled(const QVector<double>& applied, double stops) {
    DesignCase designCase = loam(false, 6);
    for (qsizetype i = 0; i < designCase.hours.size(); ++i)
        designCase.hours[i].applied = applied[i];
    designCase.appliedInRows = true;
    designCase.wateringStops = stops;
    return designCase;
}

// A row of emitters 0.30 m apart at 2 L/h on the surface whose bulbs meet in hour 2, in
// metres: hour, along, across at an emitter and midway, below the emitter and midway,
// above, applied (L). Midway the zone goes deeper than under the emitters by hour 3.
RowDesignCase row(double shownHours = 0) {
    return {{{1, 0.10, 0.12, 0, 0.10, 0, 0, 2},
             {2, 0.15, 0.16, 0.10, 0.14, 0.12, 0, 4},
             {3, 0.15, 0.18, 0.15, 0.17, 0.18, 0, 6}},
            0.30,
            2,
            Flow,
            0,
            shownHours,
            0};
}

// A drip tape at 1.5 L/h per metre on the surface, in metres: hour, half-width across the
// line, depth, above, water applied per metre of line (L/m).
DesignCase tape(double shownHours = 0) {
    return {{{1, 0.10, 0.08, 0, 1.5}, {2, 0.16, 0.14, 0, 3.0}, {3, 0.20, 0.18, 0, 4.5}},
            1.5,
            0,
            shownHours,
            true,
            0};
}

bool near(double actual, double expected) {
    return std::abs(actual - expected) <= 1e-6 * std::max(1.0, std::abs(expected));
}

#define QCOMPARE_NEAR(actual, expected)                                                            \
    QVERIFY2(                                                                                      \
        near((actual), (expected)),                                                                \
        qPrintable(QStringLiteral("%1 != %2").arg(actual, 0, 'g', 10).arg(expected, 0, 'g', 10)))
} // namespace

Q_DECLARE_METATYPE(QList<DesignProblem>)

class TestBulbDesign : public QObject {
    Q_OBJECT
private slots:
    void answersFromTheRows_data() {
        QTest::addColumn<bool>("buried");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("se");
        QTest::addColumn<double>("sl");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("meet");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("waterDepth");

        // z = 0.15 lies between hour 2 (0.1356) and hour 3 (0.1669): t = 2 + 0.0144 / 0.0313
        // = 2.460064 h; r = 0.2549 + 0.460064 x 0.0270 = 0.267322 m, 2r = 0.534643 m.
        // Se 0.3 < 2r: a strip, P = 100 x 2r / Sl = 53.4643 %; water 2 x 2.460064 =
        // 4.920128 L over 0.3 m2 = 16.40043 mm.
        QTest::newRow("surface, between hours, strip")
            << false << 0.15 << 0.3 << 1.0 << 2.460063898 << 0.267321725 << true << 53.46434505
            << 16.40042599;
        // The same time; Se 0.8 > 2r: separate discs, P = 100 x pi 0.267322^2 / (0.8 x 1.2)
        // = 23.38553 %; 4.920128 L over 0.96 m2 = 5.125133 mm.
        QTest::newRow("surface, separate bulbs")
            << false << 0.15 << 0.8 << 1.2 << 2.460063898 << 0.267321725 << false << 23.38552641
            << 5.125133120;
        // z = 0.05 before the first row: from nothing wetted at 0 h to hour 1 (0.0953):
        // t = 0.05 / 0.0953 = 0.524659 h, r = 0.524659 x 0.2118 = 0.111123 m.
        QTest::newRow("surface, within the first hour")
            << false << 0.05 << None << None << 0.5246589717 << 0.1111227702 << false << None
            << None;
        // D on a row (hour 4): r = 0.2992; strip 0.3 x 0.5984 = 0.17952 m2 on 0.3 x 0.4 =
        // 0.12 m2 is more than the field: P = 100 %; 8 L over 0.12 m2 = 66.6667 mm.
        QTest::newRow("surface, on a row, wetted all over")
            << false << 0.1981 << 0.3 << 0.4 << 4.0 << 0.2992 << true << 100.0 << 66.66666667;
        // A buried emitter at 0.25 m: D = 0.45 needs zplus = 0.20, between hour 2 (0.1835)
        // and hour 3 (0.2175): t = 2 + 0.0165 / 0.0340 = 2.485294 h, r = 0.1662 + 0.485294 x
        // 0.0256 = 0.178624 m; Se 0.5 > 2r = 0.357247: P = 100 x pi 0.178624^2 / 0.5 =
        // 20.04736 %; 2 x 2.485294 = 4.970588 L over 0.5 m2 = 9.941176 mm.
        QTest::newRow("buried, emitter depth + zplus")
            << true << 0.45 << 0.5 << 1.0 << 2.485294118 << 0.1786235294 << false << 20.04736054
            << 9.941176471;
        // Se exactly 2r: the bulbs touch (they meet), the area is still two discs.
        QTest::newRow("surface, touching bulbs")
            << false << 0.1981 << 0.5984 << 1.0 << 4.0 << 0.2992 << true
            << 100 * M_PI * 0.2992 * 0.2992 / 0.5984 << 8.0 / 0.5984;
    }

    void answersFromTheRows() {
        QFETCH(bool, buried);
        QFETCH(double, depth);
        QFETCH(double, se);
        QFETCH(double, sl);
        QFETCH(double, hours);
        QFETCH(double, radius);
        QFETCH(bool, meet);
        QFETCH(double, percent);
        QFETCH(double, waterDepth);
        const BulbDesign design(loam(buried));
        const DesignAnswers answers = design.answer({depth, given(se), given(sl)});
        QVERIFY(answers.problems.isEmpty());
        QCOMPARE_NEAR(answers.hours, hours);
        QCOMPARE_NEAR(answers.radius, radius);
        QCOMPARE_NEAR(answers.wettedDiameter(), 2 * radius);
        QCOMPARE_NEAR(answers.spacingToMeet(), 2 * radius);
        QCOMPARE_NEAR(answers.ruleSpacing(), 0.8 * 2 * radius);
        QCOMPARE_NEAR(answers.waterPerEmitter, Flow * hours);
        QCOMPARE(answers.bulbsMeet.has_value(), se != None);
        if (se != None)
            QCOMPARE(*answers.bulbsMeet, meet);
        QCOMPARE(answers.wettedPercent.has_value(), percent != None);
        QCOMPARE(answers.waterDepth.has_value(), waterDepth != None);
        if (percent != None) {
            QCOMPARE_NEAR(*answers.wettedPercent, percent);
            QCOMPARE_NEAR(*answers.waterDepth, waterDepth);
        }
    }

    void refusesWhatHasNoAnswer_data() {
        QTest::addColumn<bool>("buried");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("se");
        QTest::addColumn<double>("sl");
        QTest::addColumn<QList<DesignProblem>>("problems");
        QTest::addColumn<QString>("message");

        QTest::newRow("deeper than hour 6 reaches")
            << false << 0.30 << 0.3 << 1.0 << QList{DesignProblem::DepthNotReached}
            << "Root-zone depth D: 0.300 m is not reached within 6 hours (the wetted zone "
               "reaches 0.245 m).";
        QTest::newRow("buried, deeper than 0.25 + 0.285")
            << true << 0.60 << None << None << QList{DesignProblem::DepthNotReached}
            << "Root-zone depth D: 0.600 m is not reached within 6 hours (the wetted zone "
               "reaches 0.535 m).";
        QTest::newRow("no depth") << false << 0.0 << 0.3 << 1.0
                                  << QList{DesignProblem::DepthNotPositive}
                                  << "Root-zone depth D: enter a depth greater than 0 m.";
        QTest::newRow("not a number")
            << false << std::nan("") << None << None << QList{DesignProblem::DepthNotPositive}
            << "Root-zone depth D: enter a depth greater than 0 m.";
        QTest::newRow("above the buried emitter")
            << true << 0.25 << None << None << QList{DesignProblem::DepthNotBelowEmitter}
            << "Root-zone depth D: enter a depth below the buried emitter (0.250 m).";
        QTest::newRow("every bad input named")
            << false << -0.1 << 0.0 << -2.0
            << QList{DesignProblem::DepthNotPositive, DesignProblem::EmitterSpacing,
                     DesignProblem::LateralSpacing}
            << "Root-zone depth D: enter a depth greater than 0 m.\nEmitter spacing Se: enter a "
               "spacing greater than 0 m.\nLateral spacing Sl: enter a spacing greater than 0 m.";
        QTest::newRow("a bad spacing before a depth not reached")
            << false << 0.30 << 0.3 << 0.0 << QList{DesignProblem::LateralSpacing}
            << "Lateral spacing Sl: enter a spacing greater than 0 m.";
    }

    // A refused request gives a message and none of the answers.
    void refusesWhatHasNoAnswer() {
        QFETCH(bool, buried);
        QFETCH(double, depth);
        QFETCH(double, se);
        QFETCH(double, sl);
        QFETCH(QList<DesignProblem>, problems);
        QFETCH(QString, message);
        const DesignCase designCase = loam(buried, 6);
        const DesignInputs inputs{depth, given(se), given(sl)};
        const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
        QCOMPARE(answers.problems, problems);
        const DesignReport report(designCase, inputs, answers);
        QVERIFY(!report.isValid());
        QCOMPARE(report.lines().join('\n'), message);
        QVERIFY(report.answerLines().isEmpty());
        QVERIFY(report.keyValueLines().isEmpty());
    }

    void aCaseWithoutRowsHasNoAnswer() {
        const DesignAnswers answers = BulbDesign(DesignCase{}).answer({0.3, 0.3, 1.0});
        QCOMPARE(answers.problems, QList{DesignProblem::NoRows});
    }

    // The width at a depth from the half-ellipses the graph draws: 2r sqrt(1 - (d / a)^2),
    // d the distance from the emitter's depth and a the semi-axis on that side.
    void widthFromTheGraphsEllipse_data() {
        QTest::addColumn<bool>("buried");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("hour");
        QTest::addColumn<double>("width");
        // Hour 6 on the surface: 2 x 0.3305 x sqrt(1 - (0.15 / 0.2455)^2) = 0.523269 m.
        QTest::newRow("surface") << false << 0.15 << 6.0 << 0.5232688628;
        // Hour 6 buried: 0.20 below the emitter, 2 x 0.2441 x sqrt(1 - (0.2 / 0.285)^2).
        QTest::newRow("below a buried emitter") << true << 0.45 << 6.0 << 0.3478029387;
        // 0.05 above it, on the upper half-ellipse: 2 x 0.2441 x sqrt(1 - (0.05 / 0.2167)^2).
        QTest::newRow("above a buried emitter") << true << 0.20 << 6.0 << 0.4750268648;
        QTest::newRow("at the emitter's depth") << true << 0.25 << 6.0 << 2 * 0.2441;
        QTest::newRow("the zone's bottom") << false << 0.2455 << 6.0 << 0.0;
        QTest::newRow("not reached at hour 2") << false << 0.15 << 2.0 << None;
        // Between rows the ellipse is interpolated too: hour 2.5 has r 0.2684, z 0.15125.
        QTest::newRow("between rows") << false << 0.0 << 2.5 << 2 * 0.2684;
    }

    void widthFromTheGraphsEllipse() {
        QFETCH(bool, buried);
        QFETCH(double, depth);
        QFETCH(double, hour);
        QFETCH(double, width);
        const std::optional<double> found = BulbDesign(loam(buried)).widthAt(depth, hour);
        QCOMPARE(found.has_value(), width != None);
        if (found)
            QCOMPARE_NEAR(*found, width);
    }

    // The answers carry the width at D of the graph's last time step, when the window has one.
    void widthAtDepthAfterTheShownHours() {
        const DesignAnswers shown = BulbDesign(loam(false, 6)).answer({0.15, {}, {}});
        QVERIFY(shown.widthAtDepth);
        QCOMPARE_NEAR(*shown.widthAtDepth, 0.5232688628);
        QVERIFY(!BulbDesign(loam(false, 2)).answer({0.15, {}, {}}).widthAtDepth);
        QVERIFY(!BulbDesign(loam(false)).answer({0.15, {}, {}}).widthAtDepth);
    }

    void reportsTheAnswers() {
        const DesignCase designCase = loam(false, 6);
        const DesignInputs inputs{0.15, 0.3, 1.0};
        const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
        const DesignReport report(designCase, inputs, answers);
        QCOMPARE(report.keyValueLines(),
                 QStringList({"hours_to_depth: 2.46", "wetted_diameter_m: 0.535", "bulbs_meet: yes",
                              "spacing_to_meet_m: 0.535", "wetted_percent: 53.5",
                              "water_per_emitter_L: 4.92", "water_depth_mm: 16.4"}));
        QCOMPARE(report.answerLines(),
                 QStringList({"Watering time to reach D = 0.150 m: 2 h 28 min",
                              "Wetted diameter 2r at that time: 0.535 m",
                              "Width at D after 6 h: 0.523 m",
                              "Bulbs meet at Se = 0.300 m: yes (up to Se = 2r = 0.535 m)",
                              "Design rule, 80 % of 2r: Se \u2264 0.428 m",
                              "Wetted area P: 53.5 % (a strip 2r wide, A = Se \u00b7 2r)",
                              "Water per emitter: 4.92 L (2 L/h for 2.46 h)",
                              "Depth of water per watering: 16.4 mm"}));
        // Without spacings the answers that need them are left out.
        const DesignInputs depthOnly{0.15, {}, {}};
        const DesignAnswers alone = BulbDesign(designCase).answer(depthOnly);
        QCOMPARE(DesignReport(designCase, depthOnly, alone).keyValueLines(),
                 QStringList({"hours_to_depth: 2.46", "wetted_diameter_m: 0.535",
                              "spacing_to_meet_m: 0.535", "water_per_emitter_L: 4.92"}));
    }

    // In US customary units the lengths of the zone are in inches, the spacings in feet, the
    // water in US gallons and its depth in inches; the keys stay in SI units.
    void reportsInTheDisplayUnits() {
        const DesignCase designCase = loam(false, 6);
        const DesignInputs inputs{0.15, 0.3, 1.0};
        const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
        const DesignReport report(designCase, inputs, answers,
                                  DisplayUnits(UnitSystem::UsCustomary));
        // 0.15 m = 5.9 in, 2r = 0.534643 m = 21.0 in = 1.75 ft, 0.3 m = 0.98 ft, 0.8 x 2r =
        // 1.40 ft; 4.920128 L = 1.30 gal, 2 L/h = 0.53 gal/h, 16.40 mm = 0.65 in.
        QCOMPARE(report.answerLines(),
                 QStringList({"Watering time to reach D = 5.9 in: 2 h 28 min",
                              "Wetted diameter 2r at that time: 21.0 in",
                              "Width at D after 6 h: 20.6 in",
                              "Bulbs meet at Se = 0.98 ft: yes (up to Se = 2r = 1.75 ft)",
                              "Design rule, 80 % of 2r: Se \u2264 1.40 ft",
                              "Wetted area P: 53.5 % (a strip 2r wide, A = Se \u00b7 2r)",
                              "Water per emitter: 1.30 gal (0.53 gal/h for 2.46 h)",
                              "Depth of water per watering: 0.65 in"}));
        QCOMPARE(report.keyValueLines(), DesignReport(designCase, inputs, answers).keyValueLines());
        const DesignInputs bad{0, -1.0, {}};
        const DesignAnswers refused = BulbDesign(designCase).answer(bad);
        QCOMPARE(DesignReport(designCase, bad, refused, DisplayUnits(UnitSystem::UsCustomary))
                     .problemLines(),
                 QStringList({"Root-zone depth D: enter a depth greater than 0 in.",
                              "Emitter spacing Se: enter a spacing greater than 0 ft."}));
    }

    // A scenario's rows carry the water its schedule applied: the water per emitter is theirs
    // at the watering time, interpolated, not flow x time, and the panel says so.
    void waterAppliedByTheSchedule_data() {
        QTest::addColumn<QVector<double>>("applied");
        QTest::addColumn<double>("stops");
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("water");
        QTest::addColumn<QString>("note");
        const QVector<double> oneHour{2, 2, 2, 2, 2, 2};
        // D = 0.15 at 2.460064 h (see above), an hour after the watering stopped: 2 L.
        QTest::newRow("after the watering stopped")
            << oneHour << 1.0 << 0.15 << 2.0 << ", and its watering stops after 1 h;";
        // D = 0.05 at 0.524659 h, while watering: 0.524659 x 2 L.
        QTest::newRow("within the first watering")
            << oneHour << 1.0 << 0.05 << 1.049317943 << ", and its watering stops after 1 h;";
        // Pulses of an hour with an hour's pause: 2 L by hour 2, 4 L by hour 3; at 2.460064 h,
        // 2 + 0.460064 x 2 = 2.920128 L.
        QTest::newRow("pulses") << QVector<double>{2, 2, 4, 4, 6, 6} << 5.0 << 0.15 << 2.920127796
                                << ", and its watering stops after 5 h;";
        QTest::newRow("watering throughout") << QVector<double>{2, 4, 6, 8, 10, 12} << 0.0 << 0.15
                                             << 4.920127796 << "pauses apply none; the time";
    }

    void waterAppliedByTheSchedule() {
        QFETCH(QVector<double>, applied);
        QFETCH(double, stops);
        QFETCH(double, depth);
        QFETCH(double, water);
        QFETCH(QString, note);
        const DesignCase designCase = scheduled(applied, stops);
        const DesignInputs inputs{depth, 0.3, 1.0};
        const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
        QVERIFY(answers.problems.isEmpty());
        QCOMPARE_NEAR(answers.waterPerEmitter, water);
        QCOMPARE_NEAR(*answers.waterDepth, water / 0.3);
        const DesignReport report(designCase, inputs, answers);
        QVERIFY2(report.answerLines().contains(
                     QStringLiteral("Water per emitter: %1 L (applied in the first %2 at 2 L/h)")
                         .arg(water, 0, 'f', 2)
                         .arg(DesignReport::hoursAndMinutes(answers.hours))),
                 qPrintable(report.answerLines().join('\n')));
        QVERIFY2(report.notes().last().contains(note), qPrintable(report.notes().last()));
        QCOMPARE(report.answerLines().first().endsWith(" from the start (the watering stops "
                                                       "after 1 h)"),
                 stops > 0 && answers.hours > stops);
        QVERIFY(report.notes().last().contains("not flow \u00d7 time"));
    }

    // An emitter row answers from its 3-D strip: the earlier of the cross-sections at an
    // emitter and midway reaches D, the bulbs meet from the row's merged hour, the wetted
    // area is the bulb's plan before they meet and the strip's after, and Se is the row's.
    void answersFromARowsStrip_data() {
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("sl");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("across");
        QTest::addColumn<bool>("meet");
        QTest::addColumn<double>("area");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("water");
        // Below the emitter 0.05 at 0.5 h (midway only at 1.42 h): across 0.06, along 0.05;
        // A = pi 0.05 x 0.06 = 0.0094248 m2 of 0.30 x 1 m2: P = 3.14159 %; 1 L.
        QTest::newRow("separate bulbs in the first hour")
            << 0.05 << 1.0 << 0.5 << 0.06 << false << M_PI * 0.05 * 0.06 << 3.141592654 << 1.0;
        // 0.12: at 1.5 h below the emitter (midway at 2 h); not yet met: along 0.125, across
        // 0.14, A = pi 0.125 x 0.14 = 0.054978 m2, P = 18.32596 %; 3 L.
        QTest::newRow("before the merged hour")
            << 0.12 << 1.0 << 1.5 << 0.14 << false << M_PI * 0.125 * 0.14 << 18.32595715 << 3.0;
        // 0.175 is never reached below an emitter (0.17) but midway at 2 + 0.055 / 0.06 =
        // 2.916667 h, after the bulbs met: across 0.178333, midway 0.145833, A = 0.30 x
        // (0.178333 + 0.145833) = 0.09725 m2 of 0.15 m2: P = 64.8333 %; 4 + 0.916667 x 2 L.
        QTest::newRow("midway deeper, merged") << 0.175 << 0.5 << 2.916666667 << 0.1783333333
                                               << true << 0.09725 << 64.83333333 << 5.833333333;
        QTest::newRow("strip wider than the field") << 0.175 << 0.2 << 2.916666667 << 0.1783333333
                                                    << true << 0.09725 << 100.0 << 5.833333333;
    }

    void answersFromARowsStrip() {
        QFETCH(double, depth);
        QFETCH(double, sl);
        QFETCH(double, hours);
        QFETCH(double, across);
        QFETCH(bool, meet);
        QFETCH(double, area);
        QFETCH(double, percent);
        QFETCH(double, water);
        // The panel's Se (5 m) is not the row's and is not read.
        const DesignAnswers answers = RowDesign(row()).answer({depth, 5.0, sl});
        QVERIFY(answers.problems.isEmpty());
        QVERIFY(answers.row);
        QCOMPARE(answers.row->spacing, 0.30);
        QCOMPARE_NEAR(answers.hours, hours);
        QCOMPARE_NEAR(answers.radius, across);
        QCOMPARE(*answers.bulbsMeet, meet);
        QCOMPARE(*answers.strip, meet);
        QCOMPARE_NEAR(answers.row->wettedArea, area);
        QCOMPARE_NEAR(*answers.wettedPercent, percent);
        QCOMPARE_NEAR(answers.waterPerEmitter, water);
        QCOMPARE_NEAR(*answers.waterDepth, water / (0.30 * sl));
    }

    // The width across the row at D after the hour shown, at an emitter and midway, each
    // from its half-ellipse; a depth neither reaches, and bad inputs, are refused.
    void rowWidthsAndRefusals() {
        const DesignAnswers shown = RowDesign(row(3)).answer({0.12, {}, {}});
        // 2 x 0.18 sqrt(1 - (0.12 / 0.17)^2) and 2 x 0.15 sqrt(1 - (0.12 / 0.18)^2).
        QCOMPARE_NEAR(*shown.widthAtDepth, 0.2549984734);
        QCOMPARE_NEAR(*shown.row->widthAtMidpoint, 0.2236067977);
        QVERIFY(!RowDesign(row(1)).answer({0.12, {}, {}}).row->widthAtMidpoint);
        const DesignAnswers deep = RowDesign(row(3)).answer({0.20, {}, 1.0});
        QCOMPARE(deep.problems, QList{DesignProblem::DepthNotReached});
        QCOMPARE_NEAR(deep.deepestBottom, 0.18);
        QCOMPARE(RowDesign(row()).answer({0.0, {}, -1.0}).problems,
                 (QList{DesignProblem::DepthNotPositive, DesignProblem::LateralSpacing}));
    }

    // The row's answers say they come from its strip, not from the 2r rule.
    void reportsARowsAnswers() {
        const RowDesign design(row(3));
        const DesignInputs inputs{0.175, {}, 0.5};
        const DesignAnswers answers = design.answer(inputs);
        const DesignReport report(design.emitterSection(), inputs, answers);
        QCOMPARE(report.answerLines(),
                 QStringList({"Watering time to reach D = 0.175 m: 2 h 55 min",
                              "Wetted width 2r across the row at an emitter then: 0.357 m",
                              "Width across the row at D after 3 h: not reached at an emitter, "
                              "0.070 m midway",
                              "Bulbs meet at the row's Se = 0.300 m: yes, by hour 2 (3-D strip)",
                              "Wetted area P: 64.8 % (the row's strip, A = 0.097 m\u00b2 per "
                              "emitter)",
                              "Water per emitter: 5.83 L (applied in the first 2 h 55 min at 2 "
                              "L/h)",
                              "Depth of water per watering: 38.9 mm"}));
        QVERIFY(report.notes().join(' ').contains("3-D strip instead of the 2r rule"));
        QVERIFY(!report.keyValueLines().join(' ').contains("spacing_to_meet_m"));
        const DesignInputs early{0.12, {}, {}};
        QVERIFY(DesignReport(design.emitterSection(), early, design.answer(early))
                    .answerLines()
                    .contains("Bulbs meet at the row's Se = 0.300 m: not yet, in hour 2 (3-D "
                              "strip)"));
        RowDesignCase apart = row(3);
        apart.mergedHour = 0;
        const RowDesign separate(apart);
        QVERIFY(DesignReport(separate.emitterSection(), early, separate.answer(early))
                    .answerLines()
                    .contains("Bulbs meet at the row's Se = 0.300 m: no, not within 3 h (3-D "
                              "strip)"));
    }

    // A continuous line wets a strip from the start: its bulbs always meet, whatever Se the
    // panel holds (here 5 m, and a spacing it would refuse), P is the strip's width over Sl.
    void answersOfALine_data() {
        QTest::addColumn<double>("depth");
        QTest::addColumn<double>("se");
        QTest::addColumn<double>("sl");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("water");
        QTest::addColumn<double>("waterDepth");
        // 0.11 m: 1 + 0.03 / 0.06 = 1.5 h, w = 2 x 0.13 m, P = 0.26 / 1 = 26 %, 2.25 L/m,
        // 2.25 mm over 1 m between laterals.
        QTest::newRow("strip narrower than the field")
            << 0.11 << 5.0 << 1.0 << 1.5 << 0.26 << 26.0 << 2.25 << 2.25;
        QTest::newRow("strip wider than the field")
            << 0.11 << -1.0 << 0.2 << 1.5 << 0.26 << 100.0 << 2.25 << 11.25;
        // 0.04 m in the first hour, from nothing wetted: 0.5 h, w = 0.10 m of 0.5 m, 0.75 L/m.
        QTest::newRow("first hour") << 0.04 << 0.3 << 0.5 << 0.5 << 0.10 << 20.0 << 0.75 << 1.5;
    }

    void answersOfALine() {
        QFETCH(double, depth);
        QFETCH(double, se);
        QFETCH(double, sl);
        QFETCH(double, hours);
        QFETCH(double, width);
        QFETCH(double, percent);
        QFETCH(double, water);
        QFETCH(double, waterDepth);
        const DesignAnswers answers = LineDesign(tape()).answer({depth, se, sl});
        QVERIFY(answers.problems.isEmpty());
        QVERIFY(answers.line);
        QCOMPARE_NEAR(answers.hours, hours);
        QCOMPARE_NEAR(answers.wettedDiameter(), width);
        QVERIFY(*answers.bulbsMeet);
        QCOMPARE_NEAR(*answers.wettedPercent, percent);
        QCOMPARE_NEAR(answers.waterPerEmitter, water);
        QCOMPARE_NEAR(*answers.waterDepth, waterDepth);
    }

    // The line's answers say it has no spacing to meet and give the water per metre.
    void reportsALinesAnswers() {
        const LineDesign design(tape(3));
        const DesignInputs inputs{0.11, 0.3, 1.0};
        const DesignAnswers answers = design.answer(inputs);
        const DesignReport report(design.section(), inputs, answers);
        // Width at D after 3 h: 2 x 0.20 sqrt(1 - (0.11 / 0.18)^2) = 0.3166 m.
        QCOMPARE(report.answerLines(),
                 QStringList({"Watering time to reach D = 0.110 m: 1 h 30 min",
                              "Wetted width 2r across the line then: 0.260 m",
                              "Width at D after 3 h: 0.317 m",
                              "Bulbs meet: always, a continuous line has no separate emitters "
                              "to space",
                              "Wetted area P: 26.0 % (a strip w = 2r wide along the line, P = "
                              "w / Sl)",
                              "Water per metre of line: 2.25 L/m (applied in the first 1 h 30 "
                              "min at 1.5 L/h per m)",
                              "Depth of water per watering: 2.3 mm"}));
        QVERIFY(report.notes().join(' ').contains("no spacing to meet"));
        QCOMPARE(report.keyValueLines(),
                 QStringList({"hours_to_depth: 1.50", "wetted_diameter_m: 0.260", "bulbs_meet: yes",
                              "wetted_percent: 26.0", "water_per_metre_L: 2.25",
                              "water_depth_mm: 2.3"}));
        QCOMPARE(design.answer({0.30, {}, 1.0}).problems, QList{DesignProblem::DepthNotReached});
    }

    void hoursAndMinutes_data() {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << 2.460063898 << "2 h 28 min";
        QTest::newRow("whole hours") << 4.0 << "4 h";
        QTest::newRow("minutes") << 0.5246589717 << "31 min";
        QTest::newRow("rounds up to the hour") << 2.999 << "3 h";
    }

    void hoursAndMinutes() {
        QFETCH(double, hours);
        QFETCH(QString, text);
        QCOMPARE(DesignReport::hoursAndMinutes(hours), text);
    }
};

QTEST_GUILESS_MAIN(TestBulbDesign)
#include "test_bulb_design.moc"
