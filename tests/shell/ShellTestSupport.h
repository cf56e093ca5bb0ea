#pragma once

#include <QList>
#include <QPalette>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

class FixtureFolder;
class PrintDocument;
class QWidget;
class frmMDIMain;
class frmScenario;

// The program's pauses read a tick count that runs 25 milliseconds on at each reading while
// this lives: the start-up pause ends after a score of turns of the event loop, as the real
// one would, without waiting for the clock.
class FastTicks {
public:
    FastTicks();
    ~FastTicks();
    FastTicks(const FastTicks&) = delete;
    FastTicks& operator=(const FastTicks&) = delete;
};

// Records the program's messages in place of message boxes while it lives; each is answered
// as its OK button would.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<QString>& messages() const { return m_messages; }

private:
    QList<QString> m_messages;
};

// The shown buttons, labels and option boxes of a window whose text does not fit inside them,
// each as "name: text".
QStringList clippedTexts(const QWidget* window);

// A dark desktop palette (light text on dark grey) in force while it lives.
class DarkPalette {
public:
    DarkPalette();
    ~DarkPalette();
    DarkPalette(const DarkPalette&) = delete;
    DarkPalette& operator=(const DarkPalette&) = delete;

private:
    QPalette m_previous;
};

// The texts of a window (labels, text boxes, buttons) drawn in a colour too close to the
// colour most of their own area shows, each as "name: text".
QStringList unreadableTexts(const QWidget* window);

// The controls of a window, as its accessibility interface shows them, that have no
// accessible name, each as "object name (role)".
QStringList unnamedControls(QWidget* window);

// A fresh fixture folder holding the simulation database (or a copy of the bundled one, whose
// soils a scenario computes with) into folder, and the program's main frame on it into frame,
// shown at `size` with no simulation window counted yet; what went wrong, empty when the frame
// is shown.
QString showMainFrame(std::unique_ptr<FixtureFolder>& folder, std::unique_ptr<frmMDIMain>& frame,
                      bool bundledDatabase = false, QSize size = {1000, 800});

// A new scenario window opened from the frame's File menu; null when none opened.
frmScenario* newScenarioWindow(frmMDIMain& frame);

// The texts a composed print document puts on a page (1 the first).
QStringList pageTexts(const PrintDocument& document, int page);
