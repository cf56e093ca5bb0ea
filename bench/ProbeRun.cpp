/*
 * Starts a probe program, stamps each line of its standard output with the seconds since the start
 * as it arrives, and gives the lines back as points once the program has ended.
 */
#include "bench/ProbeRun.h"

#include <QCoreApplication>
#include <QProcess>
#include <chrono>

namespace {

constexpr int ProbeTimeoutMs = 60000;

ProbePoint parsePoint(const QByteArray& line, double seconds) {
    const QList<QByteArray> words = line.trimmed().split(' ');
    ProbePoint point;
    point.point = QString::fromLatin1(words.value(0));
    point.seconds = seconds;
    point.peakKiB = words.value(1).toLongLong();
    return point;
}

} // namespace

QList<ProbePoint> runProbe(const QString& programName, const QStringList& arguments) {
    using Clock = std::chrono::steady_clock;
    QProcess process;
    // Error output goes straight to the benchmark's own, so it is never parsed as a point.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString program = QCoreApplication::applicationDirPath() + QLatin1Char('/') + programName;
    const Clock::time_point start = Clock::now();
    process.start(program, arguments);
    QList<ProbePoint> points;
    // The limit holds for each wait, not for the whole run; the wait also ends when the program
    // does.
    while (process.waitForReadyRead(ProbeTimeoutMs)) {
        while (process.canReadLine()) {
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            points.append(parsePoint(process.readLine(), seconds));
        }
    }
    process.waitForFinished(ProbeTimeoutMs);
    const double end = std::chrono::duration<double>(Clock::now() - start).count();
    // Lines still buffered after the loop get the time of the end.
    while (process.canReadLine())
        points.append(parsePoint(process.readLine(), end));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return points;
}

// The pointer leads into the given list, which must outlive it unchanged.
const ProbePoint* findPoint(const QList<ProbePoint>& points, const QString& point) {
    for (const ProbePoint& candidate : points) {
        if (candidate.point == point)
            return &candidate;
    }
    return nullptr;
}
