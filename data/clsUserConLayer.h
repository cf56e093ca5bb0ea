#pragma once

#include <QString>

class AdoRecordset;
class DatasetCollection;
class QObject;
class QWidget;

// The binding layer: puts datasets into a window's controls by their data-field texts
// ("Soil.Name": dataset, ".", column) and turns the dataset "Simulation" into the window's
// graph (UpdateGraph). Only text boxes, labels, list boxes and combo boxes are bound by data
// field; list views show a whole dataset. Every routine returns "" unless it says otherwise;
// failures of the data (a missing dataset or column, a null value) raise a NumberedError.
class clsUserConLayer {
public:
    [[nodiscard]] QString sfGetFieldForControl(const QObject* control, QString& field);
    [[nodiscard]] QString sfGetDatasetForControl(const QObject* control, QString& dataset);
    [[nodiscard]] QString sfGetTagFieldForControl(const QObject* control, QString& field);
    [[nodiscard]] QString sfGetTagDatasetForControl(const QObject* control, QString& dataset);

    [[nodiscard]] QString sfColDataSetShow(const QString& name, DatasetCollection& datasets,
                                           QWidget* window);
    [[nodiscard]] QString sfRowDataSetShow(const QString& name, DatasetCollection& datasets,
                                           QWidget* window);
    [[nodiscard]] QString sfClearDisplay(const QWidget* window, const QString& name);
    [[nodiscard]] QString sfLVDataSetShow(const QString& name, DatasetCollection& datasets,
                                          QWidget* window);
    // Empties the window's list views, rows and column headers, so that sfLVDataSetShow can
    // fill them again.
    void sfLVClear(QWidget* window);

    // "" when the dataset had rows, else the status line of sfMoveFirstAdd.
    [[nodiscard]] QString UpdateGraph(const QString& name, DatasetCollection& datasets,
                                      QWidget* window);

private:
    // What a filling routine does with one control bound to the dataset, given its column.
    using BoundStep = void (clsUserConLayer::*)(QObject*, AdoRecordset&, const QString&);
    [[nodiscard]] QString showBound(const QString& name, DatasetCollection& datasets,
                                    QWidget* window, BoundStep step);
    bool datasetShows(const QString& name, DatasetCollection& datasets);
    void fillList(QObject* control, AdoRecordset& dataset, const QString& field);
    void showRow(QObject* control, AdoRecordset& dataset, const QString& field);
    void fillListView(QObject* listView, AdoRecordset& dataset);
};
