/*
 * Runs a step and turns its exception into a message and a false result.
 */
#include "shell/GuardedStep.h"

#include "platform/core/NumberedError.h"
#include "platform/widgets/UserMessage.h"

#include <QCoreApplication>
#include <QString>

namespace {
void reportFailure(QWidget* owner, const QString& description) {
    showFailureMessage(owner, QCoreApplication::translate(
                                  "GuardedStep", "The simulation data could not be read: %1")
                                  .arg(description));
}
} // namespace

// An empty step throws std::bad_function_call, which is reported like other failures. An exception
// that is neither a NumberedError nor a std::exception still reaches the caller.
bool runGuarded(QWidget* owner, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const NumberedError& error) {
        reportFailure(owner, error.description());
    } catch (const std::exception& error) {
        reportFailure(owner, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
