#pragma once

#include "data/SimulationControls.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QPicture;
class clsBusinessLayer;

// A case as a command line names it.
struct CaseChoice {
    QString soil = QStringLiteral("1"); // a soil number or name
    QString flow;                       // a flow rate as listed; the first when empty
    QString time;                       // a maximum time in hours as listed; the first when empty
    bool buried = false;
    QString water = QStringLiteral("dry"); // dry, moist or wet
};

// An off-screen simulation window: the named input controls and the graph the query layer
// fills, so that the command-line tools read and draw one case by the same data, settings and
// graph code as the program.
class CaseWindow : public QWidget {
public:
    explicit CaseWindow(const QSize& graphSize);

    // Fills the choice lists from the database; "" or what the database lacks. Database
    // failures raise a NumberedError.
    QString loadLists();
    // Selects the case in the filled lists; "" or what is not in the database, with the
    // values that are.
    QString selectCase(const CaseChoice& choice);
    // The soils (number and name), flow rates and times of the filled lists, one kind a line.
    QString listing();
    // Draws the selected case; "" or the query layer's status (no rows for the case).
    QString draw();
    // The graph as shown, and as the vector recording it keeps beside.
    QImage picture() const;
    QPicture recording() const;
    // The window's query layer.
    clsBusinessLayer& queries() { return *m_queries; }

private:
    QString selectSoil(const QString& soil);
    QStringList soils();
    static bool selectEntry(QComboBox* list, const QString& value);
    static QStringList entries(const QComboBox* list);

    clsBusinessLayer* m_queries;
    SimulationControls::Set m_controls;
};
