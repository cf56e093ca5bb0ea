/*
 * Edits a soil profile as a column of rows, one per layer, each with a soil list, the depth of its
 * top and a Remove button. m_rows holds them from the surface down, and a row's place is its layer
 * number, so adding or removing rows must be followed by renumber() and enableButtons(). Edits are
 * announced by changed() without being judged. checked() reads the fields afresh and gives the
 * surface soil and the layers below it, or the first problem and the field to correct.
 */
#include "shell/SoilProfileEditor.h"

#include "physics/SoilProfile.h"
#include "physics/WetgenSettings.h"
#include "shell/NumberField.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr double CmPerMetre = 100.0;
constexpr int SoilNameLetters = 6; // the soil list's width when room is short

// A problem of the physics' layer check as the dialog's messages read: a sentence.
QString sentence(const QString& problem) {
    // For a problem that is not empty: an empty one would come out as a lone full stop.
    return problem.left(1).toUpper() + problem.mid(1) + QLatin1Char('.');
}

QString layerCaption(int number) {
    return QCoreApplication::translate("SoilProfileEditor", "Layer %1").arg(number);
}
} // namespace

SoilProfileEditor::SoilProfileEditor(QWidget* parent)
    : QWidget(parent), m_deepest(WetgenSettings().profileDepth) {
    setObjectName(QStringLiteral("SoilProfileEditor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lines = new QVBoxLayout;
    layout->addLayout(m_lines);
    auto* buttons = new QHBoxLayout;
    cmdAddLayer =
        new QPushButton(QCoreApplication::translate("SoilProfileEditor", "&Add Layer"), this);
    cmdAddLayer->setObjectName(QStringLiteral("cmdAddLayer"));
    // In a dialog, push buttons are auto-default, and Enter in a field could then add a layer.
    cmdAddLayer->setAutoDefault(false);
    cmdAddLayer->setToolTip(QCoreApplication::translate(
        "SoilProfileEditor", "Add a layer below the last one (four at most)"));
    buttons->addWidget(cmdAddLayer);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(cmdAddLayer, &QPushButton::clicked, this, &SoilProfileEditor::addLayer);
    setFocusProxy(cmdAddLayer); // a profile refused as a whole wants another layer
    // Makes the surface row. From here on there is at least one row, which surfaceSoil() and
    // addLayer() rely on when they take the first or last without asking.
    setLayers({});
}

void SoilProfileEditor::setSoils(std::vector<SoilRecord> soils) {
    m_soils = std::move(soils);
    for (const Row& row : std::as_const(m_rows)) {
        // Clearing and refilling a list changes its current index, which would be announced as an
        // edit; setSoils() emits no changed().
        const QSignalBlocker quiet(row.soil);
        // The choice is carried over by name. A row made before there were soils has no current
        // data, so it gets the first soil of the new list.
        fillSoils(row.soil, row.soil->currentData().toString());
    }
    enableButtons();
}

// The soils to choose from, and the layer's own soil among them (added, and found unknown by
// the check, when it is not one of them).
void SoilProfileEditor::fillSoils(QComboBox* combo, const QString& soil) const {
    combo->clear();
    for (const SoilRecord& record : m_soils)
        combo->addItem(record.name, record.name);
    // No name asks for a default: the first soil, or no choice at all when there are none.
    if (soil.isEmpty()) {
        combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        return;
    }
    int index = combo->findData(soil);
    if (index < 0) {
        combo->addItem(soil, soil);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

void SoilProfileEditor::setLayers(const QList<Layer>& layers) {
    // Deletes the rows at once, unlike removeLayer(), so this must not run from a signal of a
    // control inside one of them.
    for (const Row& row : std::as_const(m_rows))
        delete row.line;
    m_rows.clear();
    if (layers.isEmpty())
        appendRow(QString(), QString());
    // The first layer's depth is not used, since appendRow() writes 0 for the surface. The number
    // of layers is not limited here; checked() judges it.
    for (const Layer& layer : layers)
        appendRow(layer.soil, NumberField::text(layer.topMetres));
    renumber();
    enableButtons();
    emit changed();
}

void SoilProfileEditor::appendRow(const QString& soil, const QString& top) {
    auto* line = new QWidget(this);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    // The first row to be appended is the surface layer. This holds because the row joins m_rows
    // at the very end.
    const bool surface = m_rows.isEmpty();
    Row row{line, new QLabel(line), new QComboBox(line), new QLineEdit(line),
            new QPushButton(QCoreApplication::translate("SoilProfileEditor", "Remove"), line)};
    // Wide enough for the caption with the highest layer number, so the soil lists start at the
    // same place in all rows.
    row.caption->setMinimumWidth(row.caption->fontMetrics().horizontalAdvance(
        layerCaption(SoilProfile::maximumLayers) + QLatin1Char(' ')));
    // As narrow as a short name, wider where there is room: the rows fit a narrow column.
    row.soil->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row.soil->setMinimumContentsLength(SoilNameLetters);
    fillSoils(row.soil, soil);
    auto* topLabel = new QLabel(QCoreApplication::translate("SoilProfileEditor", "top (m)"), line);
    topLabel->setBuddy(row.top);
    row.top->setMaximumWidth(row.top->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) *
                             3 / 2);
    row.top->setText(surface ? QStringLiteral("0") : top);
    row.top->setEnabled(!surface);
    row.top->setToolTip(surface
                            ? QCoreApplication::translate("SoilProfileEditor",
                                                          "The first layer starts at the surface")
                            : QCoreApplication::translate("SoilProfileEditor",
                                                          "The depth of the layer's top below the "
                                                          "surface, in metres"));
    row.remove->setAutoDefault(false);
    // The surface row's Remove button is hidden but keeps its space, which leaves that row's
    // fields in line with those below.
    QSizePolicy kept = row.remove->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    row.remove->setSizePolicy(kept);
    row.remove->setVisible(!surface);
    layout->addWidget(row.caption);
    layout->addWidget(row.soil, 1);
    layout->addWidget(topLabel);
    layout->addWidget(row.top);
    layout->addWidget(row.remove);
    m_lines->addWidget(line);
    // Connected after the row is filled, so making a row announces nothing and the callers emit
    // changed() once when they are done.
    connect(row.soil, &QComboBox::currentIndexChanged, this, &SoilProfileEditor::changed);
    // textEdited comes from the user's typing and not from setText().
    connect(row.top, &QLineEdit::textEdited, this, &SoilProfileEditor::changed);
    // The row is known by its widget and its index is looked up at the click, because removing a
    // layer moves up those below it. Once removed, the row is no longer in m_rows, so the rest of
    // the loop finds nothing more.
    connect(row.remove, &QPushButton::clicked, this, [this, line] {
        for (int index = 0; index < m_rows.size(); ++index)
            if (m_rows[index].line == line)
                removeLayer(index);
    });
    m_rows.append(row);
}

QString SoilProfileEditor::surfaceSoil() const {
    return m_rows.front().soil->currentData().toString();
}

void SoilProfileEditor::addLayer() {
    // The button is disabled in these cases too; the test here also covers a call that does not
    // come from it.
    if (layerCount() >= SoilProfile::maximumLayers || m_soils.empty())
        return;
    const Row& last = m_rows.back();
    // The surface counts as 0, and so does a last top that cannot be read. The new layer starts
    // NewLayerThickness below that, with the same soil as the layer above it.
    const double top = m_rows.size() > 1 ? NumberField::read(last.top->text()).value_or(0) : 0;
    // Appending may move the rows in memory, so `last` must not be used after this call.
    appendRow(last.soil->currentData().toString(), NumberField::text(top + NewLayerThickness));
    renumber();
    enableButtons();
    m_rows.back().soil->setFocus();
    emit changed();
}

void SoilProfileEditor::removeLayer(int index) {
    // Index 0 is the surface layer, which stays.
    if (index < 1 || index >= layerCount())
        return;
    const Row row = m_rows.takeAt(index);
    // The widget lives on until the event loop deletes it, so it is taken from sight now.
    row.line->hide();
    for (QWidget* control : row.line->findChildren<QWidget*>())
        control->setObjectName(QString()); // its names are the next layer's now
    row.line->deleteLater();               // its Remove button may be the sender
    renumber();
    enableButtons();
    // The layer above exists, since the index is at least 1.
    m_rows[index - 1].soil->setFocus();
    emit changed();
}

// Captions and names follow the rows' places: "Layer 2", "cmbLayerSoil2".
void SoilProfileEditor::renumber() {
    for (int index = 0; index < m_rows.size(); ++index) {
        const Row& row = m_rows[index];
        const QString number = QString::number(index + 1);
        row.caption->setText(layerCaption(index + 1));
        row.soil->setObjectName(QStringLiteral("cmbLayerSoil") + number);
        row.soil->setAccessibleName(
            QCoreApplication::translate("SoilProfileEditor", "Soil of layer %1").arg(number));
        row.top->setObjectName(QStringLiteral("txtLayerTop") + number);
        row.top->setAccessibleName(
            QCoreApplication::translate("SoilProfileEditor", "Top of layer %1").arg(number));
        row.remove->setObjectName(QStringLiteral("cmdRemoveLayer") + number);
        row.remove->setToolTip(
            QCoreApplication::translate("SoilProfileEditor", "Take layer %1 out").arg(number));
    }
}

void SoilProfileEditor::enableButtons() {
    cmdAddLayer->setEnabled(layerCount() < SoilProfile::maximumLayers && !m_soils.empty());
}

// Points into m_soils, so the result holds until setSoils() replaces them. Null when nothing is
// chosen or the name is not in the list.
const SoilRecord* SoilProfileEditor::soilOf(const Row& row) const {
    const QString name = row.soil->currentData().toString();
    for (const SoilRecord& soil : m_soils)
        if (soil.name == name)
            return &soil;
    return nullptr;
}

QString SoilProfileEditor::layerName(int index) const {
    return QCoreApplication::translate("SoilProfileEditor", "Layer %1 (%2)")
        .arg(index + 1)
        .arg(m_rows[index].soil->currentData().toString());
}

// Layer by layer from the top: its soil, its top, then where it lies among those above it
// (the physics' check of a profile, which names the first layer that is wrong).
SoilProfileEditor::Checked SoilProfileEditor::checked() const {
    Checked result;
    // Returns a copy of the result as far as it was filled, so `surface` and `below` are complete
    // only when no problem is set.
    const auto refuse = [&result](QWidget* field, const QString& problem) {
        result.problem = problem;
        result.field = field;
        return result;
    };
    for (int index = 0; index < m_rows.size(); ++index) {
        const Row& row = m_rows[index];
        const SoilRecord* soil = soilOf(row);
        // Either nothing is chosen, or the name is one fillSoils() added to the list although no
        // record has it.
        if (!soil)
            return refuse(row.soil, row.soil->currentIndex() < 0
                                        ? QCoreApplication::translate("SoilProfileEditor",
                                                                      "Layer %1: choose its soil.")
                                              .arg(index + 1)
                                        : QCoreApplication::translate("SoilProfileEditor",
                                                                      "%1: no such soil is listed.")
                                              .arg(layerName(index)));
        // A layer below takes over just the soil's parameters, so the layers of a layered soil
        // would be lost.
        if (!soil->layers.empty())
            return refuse(row.soil,
                          QCoreApplication::translate("SoilProfileEditor",
                                                      "%1: that soil is layered itself; a layer "
                                                      "is of one soil.")
                              .arg(layerName(index)));
        // The surface layer is kept as a whole record, and its top is not read because it is fixed
        // at 0.
        if (index == 0) {
            result.surface = *soil;
            continue;
        }
        const std::optional<double> top = NumberField::read(row.top->text());
        if (!top)
            return refuse(row.top, QCoreApplication::translate(
                                       "SoilProfileEditor", "%1: its top \"%2\" is not a number of "
                                                            "metres; numbers are written like %3.")
                                       .arg(layerName(index), row.top->text().trimmed(),
                                            NumberField::writtenLike()));
        // The field is in metres and the physics in centimetres: 0.3 becomes 30.
        result.below.push_back({soil->name, soil->parameters, *top * CmPerMetre});
        // Checked again after each layer is added. The shorter profile has passed by then, so a
        // problem found now comes with the layer just added.
        const QString problem = SoilLayer::problem(result.below, m_deepest);
        // With one layer too many, correcting the depth would not help, so the user is sent to
        // Remove; with a limit of four that is index 4, the fifth row. Other problems point to the
        // layer's top.
        if (!problem.isEmpty())
            return refuse(index >= SoilProfile::maximumLayers ? static_cast<QWidget*>(row.remove)
                                                              : row.top,
                          sentence(problem));
    }
    return result;
}
