#pragma once

#include "soils/OwnSoilAddition.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// The main window's status-bar view of the own soil computing while no dialog shows it: its
// progress, the time left and Cancel. When that computation ends it tells the user how.
class SoilComputationPanel : public QWidget {
    Q_OBJECT
public:
    explicit SoilComputationPanel(QWidget* parent);

private:
    void refresh();
    void ended(OwnSoilAddition::Outcome outcome, const QString& soil, const QString& failure);

    QLabel* lblComputation = nullptr;
    QProgressBar* prgComputation = nullptr;
    QPushButton* cmdCancelComputation = nullptr;
};
