/*
 * Opens the main frame on a program folder of its own and adds simulation windows until the
 * registry holds the count asked for. The windows are read from the shared registry colSimWindows,
 * not kept here, so the constructor's loop, error() and windows() all see its present state.
 */
#include "bench/ProgramWindows.h"

#include "platform/core/StatusText.h"
#include "shell/basGlobals.h"
#include "shell/basMDIMain.h"
#include "shell/frmMDIMain.h"

ProgramWindows::ProgramWindows(bool colouredBackground, const QString& database, int count)
    : m_folder(colouredBackground, database), m_startUp(OpenMainFrame()), m_count(count) {
    while (m_startUp.frame && colSimWindows.windows().size() < count) {
        QString key;
        ignoreStatus(NewSimulationWindow(m_startUp.frame.get(), key)); // no key: no window
        QWidget* window = colSimWindows.Item(key);
        // Without this the count would not grow and the loop would not end.
        if (!window)
            break;
        m_startUp.frame->showSimulationWindow(window);
    }
}

ProgramWindows::~ProgramWindows() = default;

QString ProgramWindows::error() const {
    if (!m_folder.error().isEmpty())
        return m_folder.error();
    if (!m_startUp.frame || windows().size() != m_count)
        return QStringLiteral("the simulation windows could not be opened");
    return QString();
}

QWidget* ProgramWindows::frame() const {
    return m_startUp.frame.get();
}

QList<QWidget*> ProgramWindows::windows() const {
    return colSimWindows.windows();
}
