#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One line a probe program reported: its point, the seconds since the program was started and
// its peak resident memory then.
struct ProbePoint {
    QString point;
    double seconds = 0;
    long long peakKiB = -1;
};

// Starts a probe program beside the benchmark executable and waits for its end, timing each
// line it reports. An empty list when it could not be started, failed or reported nothing.
QList<ProbePoint> runProbe(const QString& programName, const QStringList& arguments = {});

// The reported point of the given name, or nullptr.
const ProbePoint* findPoint(const QList<ProbePoint>& points, const QString& point);
