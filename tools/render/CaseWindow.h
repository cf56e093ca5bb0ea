#pragma once

#include "data/SimulationControls.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class QComboBox;
class QPicture;
class clsBusinessLayer;
struct RenderOptions;

// An off-screen simulation window: the named input controls and the graph the query layer
// fills, so that one case is drawn by the same data, settings and graph code as in the
// program.
class CaseWindow : public QWidget {
public:
    explicit CaseWindow(const QSize& graphSize);

    // Fills the choice lists from the database; "" or what the database lacks. Database
    // failures raise a NumberedError.
    QString loadLists();
    // Selects the case in the filled lists; "" or what is not in the database, with the
    // values that are.
    QString selectCase(const RenderOptions& options);
    // The soils (number and name), flow rates and times of the filled lists, one kind a line.
    QString listing();
    // Draws the selected case; "" or the query layer's status (no rows for the case).
    QString draw();
    // The graph as shown, and as the vector recording it keeps beside.
    QImage picture() const;
    QPicture recording() const;

private:
    QString selectSoil(const QString& soil);
    QStringList soils();
    static bool selectEntry(QComboBox* list, const QString& value);
    static QStringList entries(const QComboBox* list);

    clsBusinessLayer* m_queries;
    SimulationControls::Set m_controls;
};
