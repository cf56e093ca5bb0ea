// The time left of a soil's computation, on a clock the test moves: no estimate before a case
// is measured, and from the fifth case on within a factor of 2 of the time the cases really
// take, for pools of several sizes: with the case times measured for sand, loam and clay in
// the order the build takes their cases, and with unequal cases whose costs tell nothing.
#include "frontdb/BuildPlan.h"
#include "soils/TimeLeftEstimate.h"

#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// Seconds each case of a soil took, computed as an own soil on four threads: by initial state
// (dry, moist, wet), placement (surface, buried) and flow rate (0.5 to 8 L/h).
using CaseTimes = std::array<std::array<std::array<double, 5>, 2>, 3>;
const CaseTimes SandTimes{{{{{1.4, 1.6, 2.0, 2.3, 4.0}, {3.7, 3.7, 4.3, 4.9, 6.5}}},
                           {{{1.6, 1.6, 2.0, 2.7, 4.0}, {3.0, 3.6, 4.3, 4.4, 7.0}}},
                           {{{1.4, 1.5, 1.8, 2.0, 2.9}, {2.3, 2.6, 3.6, 3.7, 4.9}}}}};
const CaseTimes LoamTimes{{{{{1.5, 2.3, 2.1, 2.4, 3.6}, {2.8, 3.9, 4.9, 5.0, 7.1}}},
                           {{{1.7, 2.4, 2.3, 2.9, 2.6}, {2.5, 3.5, 5.0, 5.7, 7.4}}},
                           {{{1.3, 1.9, 2.5, 2.0, 2.6}, {2.3, 3.5, 4.7, 5.9, 7.3}}}}};
const CaseTimes ClayTimes{{{{{3.1, 2.3, 2.7, 3.6, 4.7}, {4.8, 4.1, 4.3, 5.1, 7.7}}},
                           {{{2.9, 3.4, 2.7, 3.2, 4.7}, {3.8, 3.9, 4.4, 4.9, 8.4}}},
                           {{{2.5, 2.9, 3.4, 3.1, 4.3}, {3.0, 5.1, 4.5, 4.7, 7.5}}}}};

// A soil's cases in the order of the build, with their costs and measured lengths.
struct Cases {
    std::vector<double> costs, lengths;
};

Cases measured(const CaseTimes& times) {
    BuildPlan plan;
    plan.soils.resize(1);
    Cases cases;
    cases.costs = plan.expectedCosts(); // as the program and ombrix-wetgen build weigh them
    for (const CaseKey& key : plan.cases())
        cases.lengths.push_back(times[size_t(key.state)][key.buried][size_t(key.flow)]);
    return cases;
}

// Lengths from 6 to 31 s in an order of no pattern, the same on every run, all of one cost.
Cases unforeseen(int count, std::uint32_t seed) {
    Cases cases;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        cases.lengths.push_back(6.0 + 25.0 * (seed >> 8) / double(1u << 24));
        cases.costs.push_back(1);
    }
    return cases;
}

// A case starts or ends.
struct Event {
    double at;
    bool ends;
    int index;
};

// The pool as it runs: each worker takes the next case when it has finished its own; at one
// instant the ends come before the starts they make room for.
std::vector<Event> run(const std::vector<double>& lengths, int workers) {
    std::vector<double> freeAt(size_t(workers), 0.0);
    std::vector<Event> events;
    for (int i = 0; i < int(lengths.size()); ++i) {
        const auto next = std::min_element(freeAt.begin(), freeAt.end());
        events.push_back({*next, false, i});
        *next += lengths[size_t(i)];
        events.push_back({*next, true, i});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.at < b.at || (a.at == b.at && a.ends && !b.ends);
    });
    return events;
}

} // namespace

Q_DECLARE_METATYPE(Cases)

class TestTimeLeft : public QObject {
    Q_OBJECT
private slots:
    void noEstimateBeforeACaseIsMeasured() {
        TimeLeftEstimate estimate(std::vector<double>(30, 1.0), 4);
        QVERIFY(!estimate.secondsLeft(0));
        for (int i = 0; i < 4; ++i)
            estimate.caseStarted(i, 0);
        QVERIFY(!estimate.secondsLeft(50));
        estimate.caseDone(2, 60);
        QVERIFY(estimate.secondsLeft(60).has_value());
    }

    // One worker: the rest of the running case and the cases not started, each in proportion
    // to its cost.
    void casesOnOneWorkerByTheirCosts() {
        TimeLeftEstimate estimate({2, 1, 1, 4}, 1);
        estimate.caseStarted(0, 0);
        estimate.caseDone(0, 10);
        estimate.caseStarted(1, 10);
        QCOMPARE(*estimate.secondsLeft(10), 30.0);
        QCOMPARE(*estimate.secondsLeft(14), 26.0);
        estimate.caseDone(1, 15);
        estimate.caseStarted(2, 15);
        estimate.caseDone(2, 20);
        estimate.caseStarted(3, 20);
        QCOMPARE(*estimate.secondsLeft(20), 20.0);
        estimate.caseDone(3, 40);
        QCOMPARE(*estimate.secondsLeft(40), 0.0);
    }

    void withinAFactorOfTwoAfterFiveCases_data() {
        QTest::addColumn<Cases>("cases");
        QTest::addColumn<int>("workers");
        for (int workers : {2, 4, 8, 16}) {
            QTest::addRow("sand, %d workers", workers) << measured(SandTimes) << workers;
            QTest::addRow("loam, %d workers", workers) << measured(LoamTimes) << workers;
            QTest::addRow("clay, %d workers", workers) << measured(ClayTimes) << workers;
            for (uint seed : {1u, 2u, 3u})
                QTest::addRow("%d workers, lengths %u", workers, seed)
                    << unforeseen(30, seed) << workers;
        }
    }
    void withinAFactorOfTwoAfterFiveCases() {
        QFETCH(Cases, cases);
        QFETCH(int, workers);
        const int count = int(cases.lengths.size());
        const std::vector<Event> events = run(cases.lengths, workers);
        const double end = events.back().at;
        TimeLeftEstimate estimate(cases.costs, workers);
        int done = 0;
        for (size_t e = 0; e < events.size(); ++e) {
            const Event& event = events[e];
            if (event.ends) {
                estimate.caseDone(event.index, event.at);
                ++done;
            } else {
                estimate.caseStarted(event.index, event.at);
            }
            // Once the instant's starts are told, up to the last cases, when only the running
            // ones are left and the time left is that of the one running longest.
            const bool instantTold = e + 1 == events.size() || events[e + 1].at > event.at;
            if (!instantTold || done < 5 || done > count - workers)
                continue;
            const double left = *estimate.secondsLeft(event.at);
            const double truth = end - event.at;
            QVERIFY2(left >= truth / 2 && left <= truth * 2,
                     qPrintable(QString("after %1 cases: %2 s estimated, %3 s left")
                                    .arg(done)
                                    .arg(left)
                                    .arg(truth)));
        }
    }
};

QTEST_MAIN(TestTimeLeft)
#include "test_time_left.moc"
