#include "shell/frmDesign.h"

#include "data/SimulationControls.h"
#include "design/DesignSheet.h"
#include "platform/core/NumberText.h"
#include "platform/core/StatusText.h"
#include "settings/basIndProfile.h"
#include "shell/DesignSource.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int PanelWidth = 430; // pixels
constexpr int Gap = 8;          // pixels between the window and its panel
constexpr int TextMargin = 50;  // pixels of the panel's width beside its texts
const QColor ProblemColour(160, 0, 0);

// The number in a field, or a message naming the field and its unit.
std::optional<double> fieldNumber(const QLineEdit* field, const QString& unitName,
                                  QStringList& messages) {
    const std::optional<double> number = parseNumber(field->text());
    if (!number)
        messages.append(QCoreApplication::translate(
                            "frmDesign", "%1: enter a number of %2, such as 0.3, not '%3'.")
                            .arg(field->accessibleName(), unitName, field->text().trimmed()));
    return number;
}

// A depth shown in the display units, and a spacing, in metres; and back.
double metresOf(const DisplayUnits& units, bool depth, double shown) {
    return depth ? units.metresFromLength(shown) : shown / units.distance(1.0);
}

double shownOf(const DisplayUnits& units, bool depth, double metres) {
    return depth ? units.length(metres) : units.distance(metres);
}

DisplayUnits settingsUnits() {
    GraphSettings settings;
    // A failed save of the defaults reaches the user through the settings' save notice.
    ignoreStatus(LoadGraphSettings(settings));
    return DisplayUnits(settings.Units);
}
} // namespace

frmDesign::frmDesign(QWidget* window, DesignSource* source)
    : QWidget(window, Qt::Tool), m_window(window), m_source(source), m_update(new QTimer(this)),
      m_settingsWatch(new QFileSystemWatcher(this)) {
    setObjectName(QStringLiteral("frmDesign"));
    m_source->setParent(this);
    setWindowTitle(QCoreApplication::translate("frmDesign", "Design - %1")
                       .arg(QString(window->windowTitle()).remove(QStringLiteral("[*]"))));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    // The panel is as high as its answers and notes need, which change with the case.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    lblCase = new QLabel(this);
    lblCase->setObjectName(QStringLiteral("lblDesignCase"));
    lblCase->setTextFormat(Qt::PlainText);
    lblCase->setWordWrap(true);
    QFont bold = lblCase->font();
    bold.setBold(true);
    lblCase->setFont(bold);
    layout->addWidget(lblCase);

    auto* inputs = new QGroupBox(QCoreApplication::translate("frmDesign", "Inputs"), this);
    auto* form = new QFormLayout(inputs);
    txtDepth = addField(QCoreApplication::translate("frmDesign", "Root-zone depth D"),
                        QStringLiteral("0.30"));
    txtDepth->setObjectName(QStringLiteral("txtDepth"));
    form->addRow(new QLabel(inputs), txtDepth);
    txtEmitterSpacing = addField(QCoreApplication::translate("frmDesign", "Emitter spacing Se"),
                                 QStringLiteral("0.30"));
    txtEmitterSpacing->setObjectName(QStringLiteral("txtEmitterSpacing"));
    form->addRow(new QLabel(inputs), txtEmitterSpacing);
    txtLateralSpacing = addField(QCoreApplication::translate("frmDesign", "Lateral spacing Sl"),
                                 QStringLiteral("1.00"));
    txtLateralSpacing->setObjectName(QStringLiteral("txtLateralSpacing"));
    form->addRow(new QLabel(inputs), txtLateralSpacing);
    m_form = form;
    layout->addWidget(inputs);

    auto* answers = new QGroupBox(QCoreApplication::translate("frmDesign", "Answers"), this);
    auto* answersLayout = new QVBoxLayout(answers);
    lblAnswers = new QLabel(answers);
    lblAnswers->setObjectName(QStringLiteral("lblAnswers"));
    lblAnswers->setTextFormat(Qt::PlainText);
    lblAnswers->setWordWrap(true);
    lblAnswers->setTextInteractionFlags(Qt::TextSelectableByMouse);
    answersLayout->addWidget(lblAnswers);
    layout->addWidget(answers);

    lblNotes = new QLabel(this);
    lblNotes->setObjectName(QStringLiteral("lblNotes"));
    lblNotes->setTextFormat(Qt::PlainText);
    lblNotes->setWordWrap(true);
    lblNotes->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(lblNotes);
    for (QLabel* text : {lblCase, lblAnswers, lblNotes})
        text->setFixedWidth(PanelWidth - TextMargin);

    labelFields(); // the fields' first lengths are in metres
    followUnits();
    m_update->setSingleShot(true);
    m_update->setInterval(0);
    connect(m_update, &QTimer::timeout, this, &frmDesign::updateAnswers);
    connect(m_source, &DesignSource::changed, this, &frmDesign::scheduleUpdate);
    watchSettings();
    updateAnswers();
}

frmDesign::~frmDesign() = default;

QLineEdit* frmDesign::addField(const QString& name, const QString& text) {
    auto* field = new QLineEdit(text, this);
    field->setAccessibleName(name);
    connect(field, &QLineEdit::textChanged, this, &frmDesign::scheduleUpdate);
    return field;
}

// The graph settings give the display units and a simulation window's depth of a buried
// emitter; the options dialog writes them anew (the file may be replaced, so it is watched
// again after every change).
void frmDesign::watchSettings() {
    const QString path = SettingsPath();
    if (QFileInfo::exists(path))
        m_settingsWatch->addPath(path);
    connect(m_settingsWatch, &QFileSystemWatcher::fileChanged, this, [this](const QString& file) {
        if (!m_settingsWatch->files().contains(file) && QFileInfo::exists(file))
            m_settingsWatch->addPath(file);
        scheduleUpdate();
    });
}

void frmDesign::scheduleUpdate() {
    m_update->start();
}

void frmDesign::showBeside() {
    QWidget* outer = m_window->parentWidget() ? m_window->parentWidget() : m_window;
    const QRect window(outer->mapToGlobal(QPoint(0, 0)), outer->size());
    adjustSize();
    const QScreen* screen = outer->screen() ? outer->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(window.topLeft(), size());
    QPoint place(window.right() + Gap, window.top());
    if (place.x() + width() > room.right())
        place.setX(window.left() - Gap - width());
    place.setX(qBound(room.left(), place.x(), qMax(room.left(), room.right() - width())));
    place.setY(qBound(room.top(), place.y(), qMax(room.top(), room.bottom() - height())));
    if (!isVisible())
        move(place);
    show();
    raise();
    activateWindow();
}

void frmDesign::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_sheet) {
        m_sheet = WindowControls::create(SimulationControls::DesignPrintout, this);
        updateAnswers();
    }
}

void frmDesign::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    delete m_sheet;
}

QString frmDesign::caseText() const {
    return m_source->caseText();
}

// Each field's label names its unit.
void frmDesign::labelFields() {
    for (QLineEdit* field : {txtDepth, txtEmitterSpacing, txtLateralSpacing}) {
        const bool depth = field == txtDepth;
        auto* label = qobject_cast<QLabel*>(m_form->labelForField(field));
        label->setText(QStringLiteral("%1 (%2)").arg(
            field->accessibleName(), depth ? m_units.lengthUnit() : m_units.distanceUnit()));
    }
}

// A field's number in other units; a text that is no number stays as it is.
QString frmDesign::inUnits(const DisplayUnits& units, bool depth, const QString& text) const {
    const std::optional<double> shown = parseNumber(text);
    if (!shown)
        return text;
    return QString::number(shownOf(units, depth, metresOf(m_units, depth, *shown)), 'f', 2);
}

// New display units: the fields keep their lengths, shown in the new units.
void frmDesign::followUnits() {
    const DisplayUnits units = settingsUnits();
    if (units.system() == m_units.system())
        return;
    for (QLineEdit* field : {txtDepth, txtEmitterSpacing, txtLateralSpacing})
        if (field->isEnabled())
            field->setText(inUnits(units, field == txtDepth, field->text()));
    m_userSpacing = inUnits(units, false, m_userSpacing);
    m_units = units;
    labelFields();
}

// A case that fixes the emitter spacing (an emitter row's own, a line's none) shows it in the
// Se field, which it disables; the user's Se comes back with a case that does not.
void frmDesign::showFixedSpacing() {
    const std::optional<QString> fixed = m_source->fixedSpacing(m_units);
    const QSignalBlocker block(txtEmitterSpacing);
    if (fixed) {
        if (txtEmitterSpacing->isEnabled())
            m_userSpacing = txtEmitterSpacing->text();
        txtEmitterSpacing->setText(*fixed);
    } else if (!txtEmitterSpacing->isEnabled()) {
        txtEmitterSpacing->setText(m_userSpacing);
    }
    txtEmitterSpacing->setEnabled(!fixed);
}

QStringList frmDesign::readInputs(DesignInputs& inputs) const {
    QStringList messages;
    const bool metric = m_units.isMetric();
    const std::optional<double> depth = fieldNumber(
        txtDepth, metric ? QStringLiteral("metres") : QStringLiteral("inches"), messages);
    const QString spacingUnit = metric ? QStringLiteral("metres") : QStringLiteral("feet");
    // A disabled Se holds the spacing the case fixes, which is not read.
    const bool seRead = txtEmitterSpacing->isEnabled();
    const std::optional<double> se =
        seRead ? fieldNumber(txtEmitterSpacing, spacingUnit, messages) : std::nullopt;
    const std::optional<double> sl = fieldNumber(txtLateralSpacing, spacingUnit, messages);
    inputs.rootDepth = metresOf(m_units, true, depth.value_or(0.0));
    if (seRead)
        inputs.emitterSpacing = metresOf(m_units, false, se.value_or(0.0));
    inputs.lateralSpacing = metresOf(m_units, false, sl.value_or(0.0));
    return messages;
}

// The answers, or the messages that stand in their place.
DesignShown frmDesign::answers() {
    DesignInputs inputs;
    const QStringList messages = readInputs(inputs);
    if (!messages.isEmpty())
        return {messages, {}, false};
    return m_source->answer(inputs, m_units);
}

void frmDesign::updateAnswers() {
    followUnits();
    showFixedSpacing();
    const DesignShown shown = answers();
    const QString text = caseText();
    m_lines = shown.lines;
    lblCase->setText(text);
    lblAnswers->setText(shown.lines.join(QLatin1Char('\n')));
    QPalette palette = lblAnswers->palette();
    palette.setColor(QPalette::WindowText,
                     shown.valid ? this->palette().color(QPalette::WindowText) : ProblemColour);
    lblAnswers->setPalette(palette);
    lblNotes->setText(shown.notes.join(QLatin1Char('\n')));
    // Wrapped texts are as high as their lines at the panel's width.
    for (QLabel* label : {lblCase, lblAnswers, lblNotes})
        label->setMinimumHeight(qMax(0, label->heightForWidth(label->width())));
    if (m_sheet)
        m_sheet->setLines(
            QStringList{QCoreApplication::translate("frmDesign", "Design: %1").arg(text)} +
            shown.lines);
}
