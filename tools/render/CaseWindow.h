#pragma once

#include "data/SimulationControls.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QComboBox;
class clsBusinessLayer;
struct RenderOptions;

// An off-screen simulation window: the named input controls and the graph the query layer
// fills, so that one case is drawn by the same data, settings and graph code as in the
// program.
class CaseWindow : public QWidget {
public:
    explicit CaseWindow(const QSize& graphSize);

    // Fills the choice lists from the database and selects the case; "" or what is not in
    // the database. Database failures raise a NumberedError.
    QString selectCase(const RenderOptions& options);
    // Draws the selected case; "" or the query layer's status (no rows for the case).
    QString draw();
    QImage picture() const;

private:
    QString selectSoil(const QString& soil);
    static bool selectEntry(QComboBox* list, const QString& value);

    clsBusinessLayer* m_queries;
    SimulationControls::Set m_controls;
};
