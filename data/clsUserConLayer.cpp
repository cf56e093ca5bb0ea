/*
 * Moves data from in-memory datasets into the controls of a window. For bound controls, showBound
 * walks the window, splits each binding text into dataset and column, and hands the matching
 * controls to fillList (a whole column) or showRow (the current row). List views take a whole
 * dataset, with the header keys kept on the widget itself, so they must be cleared before a second
 * fill. UpdateGraph instead filters the dataset once for each time step and adds one ellipse to
 * the graph from the row it finds. These routines share the dataset's current row, so each one
 * that reads all rows first moves to the start.
 */
#include "data/clsUserConLayer.h"

#include "data/DatasetCollection.h"
#include "data/GraphAppearance.h"
#include "data/SimulationControls.h"
#include "data/WindowControls.h"
#include "data/basSafeRoutines.h"
#include "graph/GraphEllipse.h"
#include "platform/core/LastError.h"
#include "platform/core/NumberedError.h"
#include "platform/core/Rounding.h"
#include "platform/core/StatusText.h"
#include "platform/core/TimeSteps.h"
#include "platform/core/Twips.h"
#include "platform/core/VariantConvert.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/AdoTypes.h"
#include "platform/widgets/ControlKind.h"
#include "settings/basIndProfile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTreeWidget>
#include <QVector>
#include <algorithm>

namespace {

// Controls of other kinds get empty binding parts from boundPart, and showBound passes over a
// control without a column.
bool isBindable(const QString& kind) {
    return kind == QLatin1String("TextBox") || kind == QLatin1String("Label") ||
           kind == QLatin1String("ListBox") || kind == QLatin1String("ComboBox");
}

// The part before (dataset) or after (column) the first "." of a trimmed binding text.
QString bindingPart(const QString& binding, bool datasetPart) {
    // Only the first dot splits: "Soil.Name" gives "Soil" and "Name", while "A.B.C" gives "A" and
    // "B.C". A text without a dot gives an empty string for both parts.
    const QString text = binding.trimmed();
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    return datasetPart ? text.left(dot) : text.mid(dot + 1);
}

QString boundPart(const QObject* control, const QString& binding, bool datasetPart) {
    if (!isBindable(controlKindName(control)))
        return {};
    return bindingPart(binding, datasetPart);
}

// The same split of the tag of a list box or combo box.
QString tagPart(const QObject* control, bool datasetPart) {
    const QString kind = controlKindName(control);
    if (kind != QLatin1String("ListBox") && kind != QLatin1String("ComboBox"))
        return {};
    return bindingPart(WindowControls::tag(control), datasetPart);
}

// The text of a column's value in the current row. A message about damaged data names the
// column, its dataset and the database file it was read from.
QString cellText(const AdoRecordset& dataset, const AdoField& column) {
    return textValue(column.Value(), dataset.columnContext(column.Name()));
}

QString cellText(const AdoRecordset& dataset, const QString& column) {
    return textValue(dataset.value(column), dataset.columnContext(column));
}

// The amount is formatted with the default locale's currency symbol and number style, so the same
// value can read differently on another system.
QString currencyText(const AdoRecordset& dataset, const AdoField& column) {
    return QLocale().toCurrencyString(
        doubleValue(column.Value(), dataset.columnContext(column.Name())));
}

// A widget that is neither a list box nor a combo box is left alone.
void addItem(QObject* list, const QString& text) {
    if (auto* listBox = qobject_cast<QListWidget*>(list))
        listBox->addItem(text);
    else if (auto* comboBox = qobject_cast<QComboBox*>(list))
        comboBox->addItem(text);
}

void removeAllItems(QObject* list) {
    if (auto* listBox = qobject_cast<QListWidget*>(list)) {
        // takeItem hands the item over to the caller, so it has to be deleted here; a combo box
        // deletes its own entries.
        for (int n = listBox->count(); n > 0; --n)
            delete listBox->takeItem(0);
    } else if (auto* comboBox = qobject_cast<QComboBox*>(list)) {
        for (int n = comboBox->count(); n > 0; --n)
            comboBox->removeItem(0);
    }
}

// List-view headers and rows carry keys, which must not repeat.
constexpr int KeyRole = Qt::UserRole;

[[noreturn]] void raiseDuplicateKey(const QString& key) {
    throw NumberedError(ErrorNumbers::KeyNotUnique,
                        QStringLiteral("Key is not unique in collection: '%1'").arg(key));
}

// The keys of a list view's column headers, which must not repeat.
const char* const ColumnHeaderKeys = "ColumnHeaderKeys";

// The keys are stored as a property of the widget, so they last between calls and a repeated
// column name is found even in a later fill. The column count is raised before the text is set,
// because the new header has to exist: the third key makes the count 3 and goes to index 2.
void addColumnHeader(QTreeWidget* listView, const QString& key) {
    QStringList keys = listView->property(ColumnHeaderKeys).toStringList();
    if (keys.contains(key))
        raiseDuplicateKey(key);
    keys.append(key);
    listView->setProperty(ColumnHeaderKeys, keys);
    listView->setColumnCount(static_cast<int>(keys.size()));
    listView->headerItem()->setText(static_cast<int>(keys.size() - 1), key);
}

// The key is the row's first cell, so two rows with the same first text raise an error. The search
// goes through all the rows present, which makes filling a long list quadratic in its length.
QTreeWidgetItem* addListItem(QTreeWidget* listView, const QString& key) {
    for (int i = 0; i < listView->topLevelItemCount(); ++i) {
        if (listView->topLevelItem(i)->data(0, KeyRole).toString() == key)
            raiseDuplicateKey(key);
    }
    // Passing the list view as parent appends the item and gives the view ownership of it.
    auto* item = new QTreeWidgetItem(listView, QStringList{key});
    item->setData(0, KeyRole, key);
    return item;
}

// The setting is a share of the list view's width, not a pixel count. Columns count from 0 here
// but from 1 in the message, so a missing setting for index 4 is reported as column 5.
float columnWidth(const LVSoilSettings& settings, int column) {
    if (column < 0 || column >= static_cast<int>(settings.C.size()))
        throw NumberedError(ErrorNumbers::SubscriptOutOfRange,
                            QStringLiteral("Subscript out of range: the soil list has no width "
                                           "setting for column %1")
                                .arg(column + 1));
    return settings.C.at(static_cast<size_t>(column));
}

float columnSingle(const AdoRecordset& dataset, const QString& column) {
    return singleValue(dataset.value(column), dataset.columnContext(column));
}

// The extents of the dataset's current row: below and above a buried emitter, or below the
// surface for an emitter on it.
void readExtents(const AdoRecordset& dataset, bool buried, clsData& record) {
    record.zplus = columnSingle(dataset, buried ? QStringLiteral("zplus") : QStringLiteral("z"));
    // The column zminus is read for a buried emitter only; on the surface the value is set to 0,
    // because the record is reused and would otherwise keep an old one.
    record.zminus = buried ? columnSingle(dataset, QStringLiteral("zminus")) : 0.0f;
}

// The radius and the time label of the dataset's current row.
void readRadiusAndLabel(const AdoRecordset& dataset, clsData& record) {
    // Both radii come from the one column r, so the two values are equal.
    record.Radius1 = columnSingle(dataset, QStringLiteral("r"));
    record.Radius2 = columnSingle(dataset, QStringLiteral("r"));
    record.label = QCoreApplication::translate("clsUserConLayer", "%1 Hour")
                       .arg(cellText(dataset, QStringLiteral("Time")));
}

// The options are tried in the order dry, moist, wet. When none is selected, the text the graph
// already has is kept.
QString waterContent(const QWidget* window, const QString& previous) {
    using namespace SimulationControls;
    if (WindowControls::isSelected(window, DryOption))
        return QStringLiteral("Dry");
    if (WindowControls::isSelected(window, MoistOption))
        return QStringLiteral("Moist");
    if (WindowControls::isSelected(window, WetOption))
        return QStringLiteral("Wet");
    return previous;
}

void applySettings(GraphEllipse& graph, const GraphSettings& settings, qint16 maxSim,
                   const QWidget* window) {
    GraphAppearance::apply(graph, settings, maxSim);
    // Flow rate and soil type are taken from what the window shows, not from the dataset.
    graph.setFlowRate(WindowControls::require(window, SimulationControls::FlowList)->currentText());
    graph.setSoilType(WindowControls::require(window, SimulationControls::SoilLabel)->text());
    graph.setWaterContent(waterContent(window, graph.WaterContent()));
}
} // namespace

QString clsUserConLayer::sfGetFieldForControl(const QObject* control, QString& field) {
    field = boundPart(control, WindowControls::dataField(control), false);
    return {};
}

QString clsUserConLayer::sfGetDatasetForControl(const QObject* control, QString& dataset) {
    dataset = boundPart(control, WindowControls::dataField(control), true);
    return {};
}

QString clsUserConLayer::sfGetTagFieldForControl(const QObject* control, QString& field) {
    field = tagPart(control, false);
    return {};
}

QString clsUserConLayer::sfGetTagDatasetForControl(const QObject* control, QString& dataset) {
    dataset = tagPart(control, true);
    return {};
}

// Item is called even for a name the scan did not find, so a missing dataset raises an error here.
// A result of false thus stands for a dataset that is there but closed or without rows.
bool clsUserConLayer::datasetShows(const QString& name, DatasetCollection& datasets) {
    bool exists = false;
    for (int i = 0; i < datasets.Count(); ++i)
        exists = exists || datasets.Item(i).Source() == name;
    const AdoRecordset& dataset = datasets.Item(name);
    return exists && dataset.State() != 0 && dataset.RecordCount() != 0;
}

QString clsUserConLayer::sfColDataSetShow(const QString& name, DatasetCollection& datasets,
                                          QWidget* window) {
    return showBound(name, datasets, window, &clsUserConLayer::fillList);
}

// The walk common to sfColDataSetShow and sfRowDataSetShow, which differ only in the step they
// pass. A closed or empty dataset clears the controls bound to it, so that no values of an earlier
// load stay visible; controls bound to other datasets are not touched.
QString clsUserConLayer::showBound(const QString& name, DatasetCollection& datasets,
                                   QWidget* window, BoundStep step) {
    if (!datasetShows(name, datasets)) {
        strLastError = sfClearDisplay(window, name);
        return {};
    }
    AdoRecordset& dataset = datasets.Item(name);
    for (QObject* control : WindowControls::controlsOf(window)) {
        QString field;
        QString datasetName;
        strLastError = sfGetFieldForControl(control, field);
        strLastError = sfGetDatasetForControl(control, datasetName);
        // The dataset name must match exactly, including upper and lower case. A binding such as
        // "Soil." names a dataset but no column and is skipped.
        if (datasetName == name && !field.isEmpty())
            (this->*step)(control, dataset, field);
    }
    return {};
}

void clsUserConLayer::fillList(QObject* control, AdoRecordset& dataset, const QString& field) {
    const AdoField column = dataset.Fields(field);
    auto* comboBox = qobject_cast<QComboBox*>(control);
    // A list box is emptied before the rows are added, while a combo box gets them after the items
    // it already has. Controls that are neither leave here.
    if (auto* listBox = qobject_cast<QListWidget*>(control))
        listBox->clear();
    else if (!comboBox || dataset.RecordCount() == 0)
        return;
    // An earlier control's fill may have left the dataset past its last row, so each fill starts
    // again from the first.
    strLastError = sfMoveFirstAdd(dataset);
    while (!dataset.isEOF()) {
        addItem(control, cellText(dataset, column));
        strLastError = sfMoveNextAdd(dataset);
    }
    // For a combo box the dataset goes back to its first row, so a row display that follows has a
    // current row to read. After a list box it stays past the last row.
    if (comboBox) {
        comboBox->setCurrentIndex(0);
        strLastError = sfMoveFirstAdd(dataset);
    }
}

QString clsUserConLayer::sfRowDataSetShow(const QString& name, DatasetCollection& datasets,
                                          QWidget* window) {
    return showBound(name, datasets, window, &clsUserConLayer::showRow);
}

// Shows one column of the dataset's current row and does not move the dataset. List and combo
// boxes are passed over, as sfColDataSetShow fills those.
void clsUserConLayer::showRow(QObject* control, AdoRecordset& dataset, const QString& field) {
    auto* textBox = qobject_cast<QLineEdit*>(control);
    auto* label = qobject_cast<QLabel*>(control);
    if (!textBox && !label)
        return;
    const AdoField column = dataset.Fields(field);
    const bool currency = column.Type() == AdoType::Currency;
    const QString text = currency ? currencyText(dataset, column) : cellText(dataset, column);
    // Setting the text of a line edit moves its cursor to the end, so the position is saved first
    // and put back afterwards.
    const int caret = textBox ? textBox->cursorPosition() : 0;
    if (textBox)
        textBox->setText(text);
    else
        label->setText(text);
    // The tag records which soil the shown text belongs to. The dataset therefore needs a
    // SoilTypeNo column unless the bound column is a currency one.
    if (!currency)
        WindowControls::setTag(control, cellText(dataset, QStringLiteral("SoilTypeNo")));
    if (textBox)
        textBox->setCursorPosition(caret);
}

// Uses the binding texts alone and never looks at the dataset, so it also works for one that is
// closed or empty.
QString clsUserConLayer::sfClearDisplay(const QWidget* window, const QString& name) {
    for (QObject* control : WindowControls::controlsOf(window)) {
        QString datasetName;
        strLastError = sfGetDatasetForControl(control, datasetName);
        if (datasetName != name)
            continue;
        if (auto* textBox = qobject_cast<QLineEdit*>(control))
            textBox->setText(QString());
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(QString());
        else
            removeAllItems(control);
    }
    return {};
}

// Builds the headers and rows of each list view in the window from the whole dataset. A second
// call needs sfLVClear first, since the header keys of the first call are still on the widget and
// would count as duplicates.
QString clsUserConLayer::sfLVDataSetShow(const QString& name, DatasetCollection& datasets,
                                         QWidget* window) {
    LVSoilSettings settings;
    strLastError = LoadLVSoilSettings(settings);
    // The two calls set one dimension each and keep the other. They come before the column widths,
    // which are worked out from the list view's width.
    window->resize(twipsToPixels(settings.Width), window->height());
    window->resize(window->width(), twipsToPixels(settings.Height));
    AdoRecordset& dataset = datasets.Item(name);
    for (QObject* control : WindowControls::controlsOf(window)) {
        if (controlKindName(control) != QLatin1String("ListView"))
            continue;
        auto* listView = qobject_cast<QTreeWidget*>(control);
        // fillListView reads on from the current row to the end, so the dataset is moved back for
        // each list view.
        strLastError = sfMoveFirstAdd(dataset);
        listView->setRootIsDecorated(false);
        listView->header()->setVisible(true);
        for (int c = 0; c < dataset.fieldCount(); ++c)
            addColumnHeader(listView, dataset.Fields(c).Name());
        // A section can be sized only once its column exists, so all headers are added first. A
        // setting of 0.25 in a list view 400 pixels wide gives a column of 100 pixels.
        for (int c = 0; c < dataset.fieldCount(); ++c)
            listView->header()->resizeSection(
                c, static_cast<int>(roundHalfEven(columnWidth(settings, c) * listView->width())));
        fillListView(listView, dataset);
    }
    return {};
}

void clsUserConLayer::sfLVClear(QWidget* window) {
    for (QObject* control : WindowControls::controlsOf(window)) {
        if (controlKindName(control) != QLatin1String("ListView"))
            continue;
        auto* listView = qobject_cast<QTreeWidget*>(control);
        // Clearing a tree widget removes its rows but not its header, so the stored keys and the
        // column count are reset separately. Without the first reset, addColumnHeader would refuse
        // the same column names next time.
        listView->clear();
        listView->setProperty(ColumnHeaderKeys, QStringList());
        listView->setColumnCount(0);
    }
}

// Starts at the dataset's current row, so the caller has to move to the first one. Column 0
// supplies both the row's key and its first text, which is why the inner loop begins at 1.
void clsUserConLayer::fillListView(QObject* control, AdoRecordset& dataset) {
    auto* listView = qobject_cast<QTreeWidget*>(control);
    while (!dataset.isEOF()) {
        const AdoField first = dataset.Fields(0);
        QTreeWidgetItem* item = addListItem(listView, cellText(dataset, first));
        for (int c = 1; c < dataset.fieldCount(); ++c) {
            const AdoField column = dataset.Fields(c);
            item->setText(c, cellText(dataset, column));
        }
        strLastError = sfMoveNextAdd(dataset);
    }
}

QString clsUserConLayer::UpdateGraph(const QString& name, DatasetCollection& datasets,
                                     QWidget* window) {
    using namespace SimulationControls;
    auto* graph = WindowControls::require(window, Graph);
    // The old ellipses go before the rows are checked, so a dataset without rows leaves none of
    // them in the graph.
    ignoreStatus(graph->RemoveAllEllipses()); // always succeeds
    AdoRecordset& dataset = datasets.Item(name);
    const QString status = sfMoveFirstAdd(dataset);
    if (!status.isEmpty())
        return status;
    GraphSettings stored;
    strLastError = LoadGraphSettings(stored);
    const GraphSettings settings = DrawableGraphSettings(stored);
    // Keeps the number of steps between 1 and MostTimeSteps, whatever the settings hold: a stored
    // 0 becomes 1.
    const qint16 maxSim = std::clamp<qint16>(settings.MaxSim, 1, qint16(MostTimeSteps));
    const double maximumTime =
        doubleValue(WindowControls::require(window, TimeList)->currentText(),
                    QStringLiteral("the time list ") + TimeList.objectName());
    const bool buried = WindowControls::isSelected(window, BuriedOption);
    const QVector<double> steps = GraphAppearance::timeSteps(maximumTime, maxSim);
    clsData record; // one working record for every step: the graph keeps its own copies
    for (int i = 1; i <= steps.size(); ++i) {
        // The filter narrows the dataset to the rows of one time, and the reads below take the
        // current row of what is left. For a step at 6 hours that is a row whose Time is 6.
        dataset.setFilter(QStringLiteral("Time =") + sfSqlValue(steps.at(i - 1)));
        readExtents(dataset, buried, record);
        graph->setEmitterDepth(buried ? settings.EmitterDepth : 0.0f);
        readRadiusAndLabel(dataset, record);
        // Steps count from 1 and so do the colours used here: the first step takes Color at index
        // 1, while its time is at index 0 of the steps.
        record.Color = settings.Color.at(static_cast<size_t>(i));
        // Refused only for a step that repeats an earlier step's time: it is drawn once.
        ignoreStatus(graph->AddEllipse(record));
    }
    // The appearance and the texts are set before the drawing call, so that the drawing can use
    // them.
    applySettings(*graph, settings, maxSim, window);
    // A drawing that fails shows as far as it got; the caller is told about the data only.
    ignoreStatus(graph->DrawGraph());
    return status;
}
