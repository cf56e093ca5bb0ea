/*
 * Brings both ways a step can fail, a returned text and an exception, down to one skipped
 * benchmark with a message. measureSteps sends each iteration through guarded.
 */
#include "bench/Guarded.h"

#include "platform/core/NumberedError.h"

#include <QString>

bool guarded(benchmark::State& state, const std::function<QString()>& step) {
    QString failure;
    try {
        failure = step();
    } catch (const NumberedError& error) {
        failure = QStringLiteral("error %1: %2").arg(error.number()).arg(error.description());
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    }
    if (failure.isEmpty())
        return true;
    state.SkipWithError(failure.toLocal8Bit().constData());
    return false;
}

void measureSteps(benchmark::State& state, const std::function<QString()>& step) {
    for (auto _ : state) {
        // SkipWithError does not leave the loop by itself, so the break is needed.
        if (!guarded(state, step))
            break;
    }
}
