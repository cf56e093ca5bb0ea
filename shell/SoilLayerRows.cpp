/*
 * Writes a layered soil's record as texts of two lines and hangs them as child rows under that
 * soil's row in a tree list. A record keeps its surface layer apart from the layers below, so
 * describe() first joins them into one profile from the top down. show() passes over soils without
 * lines or without a row.
 */
#include "shell/SoilLayerRows.h"

#include "shell/NumberField.h"
#include "soils/OwnSoilRules.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace {
constexpr double CmPerMetre = 100.0;

QString metres(double cm) {
    return NumberField::text(cm / CmPerMetre) + QStringLiteral(" m");
}

QString parametersText(const VanGenuchtenParameters& parameters) {
    // Paired by position with OwnSoilRules::parameterValues(), so the two must keep the same
    // order.
    static const QStringList formats{"θr %1", "θs %1", "α %1 1/cm", "n %1", "Ks %1 cm/day"};
    const std::vector<double> values = OwnSoilRules::parameterValues(parameters);
    QStringList parts;
    for (qsizetype i = 0; i < formats.size(); ++i)
        parts << formats[i].arg(NumberField::text(values[size_t(i)]));
    return parts.join(QStringLiteral(", "));
}

// A layer ends where the next begins, and the last has no lower end: tops of 0 and 30 cm read "0
// to 0.3 m" and "below 0.3 m".
QString depths(const std::vector<SoilLayer>& profile, size_t index) {
    if (index + 1 == profile.size())
        return QCoreApplication::translate("SoilLayerRows", "below %1")
            .arg(metres(profile[index].top));
    return QCoreApplication::translate("SoilLayerRows", "%1 to %2")
        .arg(NumberField::text(profile[index].top / CmPerMetre), metres(profile[index + 1].top));
}
} // namespace

QStringList SoilLayerRows::describe(const SoilRecord& soil) {
    if (soil.layers.empty())
        return {};
    const QString surface =
        soil.surfaceSoil.isEmpty()
            ? QCoreApplication::translate("SoilLayerRows", "parameters as typed")
            : soil.surfaceSoil;
    std::vector<SoilLayer> profile{{surface, soil.parameters, 0.0}};
    profile.insert(profile.end(), soil.layers.begin(), soil.layers.end());
    QStringList lines;
    // The three texts go in with one arg() call, so a "%1" inside a soil's name is not taken for a
    // place to fill.
    for (size_t index = 0; index < profile.size(); ++index)
        lines << QCoreApplication::translate("SoilLayerRows", "Layer %1, %2: %3\n%4")
                     .arg(index + 1)
                     .arg(depths(profile, index), profile[index].name,
                          parametersText(profile[index].soil));
    return lines;
}

void SoilLayerRows::show(QTreeWidget* list, const std::vector<OwnSoil>& soils) {
    // Items without flags are painted as disabled, so the active text colour is taken here to be
    // set on each line.
    const QBrush text = list->palette().brush(QPalette::Active, QPalette::Text);
    for (const OwnSoil& soil : soils) {
        const QStringList lines = describe(soil.record);
        // findItems() without the recursive flag looks at top-level rows, so the lines added here
        // are not mistaken for soils; value(0) is null when there is no match.
        QTreeWidgetItem* row = lines.isEmpty()
                                   ? nullptr
                                   : list->findItems(soil.record.name, Qt::MatchExactly).value(0);
        if (!row)
            continue;
        list->setItemsExpandable(false);
        list->setExpandsOnDoubleClick(false);
        list->setUniformRowHeights(false); // a layer's line is two lines high
        for (const QString& line : lines) {
            auto* layer = new QTreeWidgetItem(row, {line});
            layer->setFlags(Qt::NoItemFlags); // described, not chosen
            layer->setForeground(0, text);    // read as well as the soils' rows
            layer->setFirstColumnSpanned(true);
        }
        row->setExpanded(true);
    }
}
