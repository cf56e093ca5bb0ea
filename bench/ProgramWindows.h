#pragma once

#include "bench/BenchFolder.h"
#include "shell/basMain.h"

#include <QList>
#include <QString>

class QWidget;

// The main frame as start-up leaves it before its pause (steps 2 to 7), on a program folder
// of its own, with more simulation windows opened as the new-window command opens them up
// to the count asked for.
class ProgramWindows {
public:
    ProgramWindows(bool colouredBackground, const QString& database, int count);
    ~ProgramWindows();

    // "" when the frame and its windows are open, else what went wrong.
    QString error() const;
    QString folderPath() const { return m_folder.path(); }
    QWidget* frame() const;
    // The open simulation windows in registry order.
    QList<QWidget*> windows() const;

private:
    BenchFolder m_folder; // outlives the frame
    StartUp m_startUp;
    int m_count;
};
