#pragma once

#include "frontdb/SoilCatalogue.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// An editor of a soil profile: layers from the surface down, each a soil of a list and the
// depth of its top in metres (the first layer's top is the surface). "Add Layer" adds one
// below the last, up to four; a layer's "Remove" takes it out (the first stays). What is typed
// stays as typed; checked() reads it whole: the surface soil and the layers below it, or a
// message naming the first layer that is wrong (its soil unknown, its top no number, above the
// surface, not below the layer above it or not above the bottom of the domain, a layer beyond
// the fourth) and the field to correct. A widget of its own, so that any window that edits a
// profile can hold one; the new-soil dialog does.
class SoilProfileEditor : public QWidget {
    Q_OBJECT
public:
    // A layer as given: its soil's name and its top (m; the first layer's is not read).
    struct Layer {
        QString soil;
        double topMetres = 0;
    };
    // The profile read from the editor, or what is wrong with it.
    struct Checked {
        SoilRecord surface;           // the soil of the first layer, once it is known
        std::vector<SoilLayer> below; // the layers below it, tops in cm
        QString problem;              // "" when the profile is fine
        QWidget* field = nullptr;     // the field the problem is in
    };

    explicit SoilProfileEditor(QWidget* parent = nullptr);

    // The soils a layer may be, in the order listed; a layer keeps its soil while it is
    // among them, and shows it as unknown when it is not.
    void setSoils(std::vector<SoilRecord> soils);
    // The tops lie above this depth (cm), the bottom of the domain the profile is used in.
    void setDeepest(double cm) { m_deepest = cm; }
    // Shows these layers from the top down, as many as given (a fifth is shown and refused).
    void setLayers(const QList<Layer>& layers);

    int layerCount() const { return int(m_rows.size()); }
    // The soil of the first layer (empty when there are no soils to choose from).
    QString surfaceSoil() const;
    // Adds a layer below the last: the same soil, its top 0.3 m below the last layer's.
    void addLayer();
    // Takes out a layer below the first (index from 0).
    void removeLayer(int index);

    Checked checked() const;

    static constexpr double NewLayerThickness = 0.3; // m

signals:
    // A layer was added or removed, a soil chosen or a top typed.
    void changed();

private:
    struct Row {
        QWidget* line;
        QLabel* caption;
        QComboBox* soil;
        QLineEdit* top;
        QPushButton* remove;
    };
    void appendRow(const QString& soil, const QString& top);
    void fillSoils(QComboBox* combo, const QString& soil) const;
    void renumber();
    void enableButtons();
    const SoilRecord* soilOf(const Row& row) const;
    QString layerName(int index) const;

    std::vector<SoilRecord> m_soils;
    double m_deepest;
    QList<Row> m_rows;
    QVBoxLayout* m_lines = nullptr;
    QPushButton* cmdAddLayer = nullptr;
};
