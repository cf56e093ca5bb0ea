// The time left of a soil's computation, on a clock the test moves: no estimate before a case
// is measured, and from the fifth case on within a factor of 2 of the time the cases really
// take, for pools of several sizes and cases of unequal lengths.
#include "soils/TimeLeftEstimate.h"

#include <QtTest>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Case lengths from 6 to 31 s in an order of no pattern, the same on every run.
std::vector<double> caseLengths(int cases, std::uint32_t seed) {
    std::vector<double> lengths;
    for (int i = 0; i < cases; ++i) {
        seed = seed * 1664525u + 1013904223u;
        lengths.push_back(6.0 + 25.0 * (seed >> 8) / double(1u << 24));
    }
    return lengths;
}

// A case ends: when, and on which worker.
struct Ending {
    double at;
    int worker;
};

// The pool as it runs: each worker takes the next case when it has finished its own.
std::vector<Ending> run(const std::vector<double>& lengths, int workers) {
    std::vector<double> freeAt(size_t(workers), 0.0);
    std::vector<Ending> endings;
    for (double length : lengths) {
        const auto next = std::min_element(freeAt.begin(), freeAt.end());
        *next += length;
        endings.push_back({*next, int(next - freeAt.begin())});
    }
    std::sort(endings.begin(), endings.end(),
              [](const Ending& a, const Ending& b) { return a.at < b.at; });
    return endings;
}

} // namespace

class TestTimeLeft : public QObject {
    Q_OBJECT
private slots:
    void noEstimateBeforeACaseIsMeasured() {
        TimeLeftEstimate estimate(30, 4);
        QVERIFY(!estimate.secondsLeft(0));
        estimate.start(0);
        QVERIFY(!estimate.secondsLeft(50));
        estimate.caseDone(2, 60);
        QVERIFY(estimate.secondsLeft(60).has_value());
    }

    // One worker, equal cases: the rest of the running case and the cases not started.
    void equalCasesOnOneWorker() {
        TimeLeftEstimate estimate(4, 1);
        estimate.start(0);
        estimate.caseDone(0, 10);
        QCOMPARE(*estimate.secondsLeft(10), 30.0);
        QCOMPARE(*estimate.secondsLeft(14), 26.0);
        estimate.caseDone(0, 20);
        estimate.caseDone(0, 30);
        QCOMPARE(*estimate.secondsLeft(30), 10.0);
        estimate.caseDone(0, 40);
        QCOMPARE(*estimate.secondsLeft(40), 0.0);
    }

    void withinAFactorOfTwoAfterFiveCases_data() {
        QTest::addColumn<int>("workers");
        QTest::addColumn<uint>("seed");
        for (int workers : {2, 4, 8})
            for (uint seed : {1u, 2u, 3u})
                QTest::addRow("%d workers, lengths %u", workers, seed) << workers << seed;
    }
    void withinAFactorOfTwoAfterFiveCases() {
        QFETCH(int, workers);
        QFETCH(uint, seed);
        constexpr int Cases = 30;
        const std::vector<Ending> endings = run(caseLengths(Cases, seed), workers);
        const double end = endings.back().at;
        TimeLeftEstimate estimate(Cases, workers);
        estimate.start(0);
        // Up to the last cases, when only the running ones are left and the time left is that
        // of the one running longest.
        for (int done = 1; done <= Cases - workers; ++done) {
            const Ending& ending = endings[size_t(done - 1)];
            estimate.caseDone(ending.worker, ending.at);
            if (done < 5)
                continue;
            const double left = *estimate.secondsLeft(ending.at);
            const double truth = end - ending.at;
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
