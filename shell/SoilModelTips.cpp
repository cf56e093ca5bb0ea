/*
 * Finds a soil by its number, or takes one that is given, and puts SoilModel's description of it
 * into tooltips.
 */
#include "shell/SoilModelTips.h"

#include "frontdb/SoilModel.h"
#include "soils/OwnSoilsFile.h"

#include <QTreeWidget>

QString SoilModelTips::ofSoil(qint64 number) {
    try {
        const OwnSoilsStore store = OwnSoilsStore::ofProgram();
        const std::vector<SoilRecord>& bundled = store.bundled().soils;
        // Soil 1 is the first of the bundled list, at index 0. A number between the last bundled
        // soil and the first own one matches neither branch and gives "".
        if (number >= 1 && number <= qint64(bundled.size()))
            return SoilModel::describe(bundled[size_t(number - 1)], WetgenSettings());
        if (number >= OwnSoilsFile::FirstSoilNumber)
            for (const OwnSoil& own : store.list())
                if (own.number == number)
                    return SoilModel::describe(own.record, WetgenSettings());
    } catch (const std::exception&) {
        // The soils cannot be read: the window has told the user so when it read its list.
    }
    return {};
}

QString SoilModelTips::withModel(const QString& base, qint64 number) {
    const QString model = ofSoil(number);
    return model.isEmpty() ? base : base + QLatin1Char('\n') + model;
}

void SoilModelTips::show(QTreeWidget* list, const SoilRecord& soil) {
    const QString text = SoilModel::describe(soil, WetgenSettings());
    // Exact matching without recursion reaches top-level rows, so child rows under a soil keep
    // their tooltips.
    for (QTreeWidgetItem* row : list->findItems(soil.name, Qt::MatchExactly))
        for (int column = 0; column < list->columnCount(); ++column)
            row->setToolTip(column, text);
}
