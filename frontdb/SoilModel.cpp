/*
 * Settles which hydraulic functions a soil is computed with and puts that choice into words.
 * airEntryOf() reduces the choice to one number, the air-entry head, and name() turns such a
 * number into text. describe() joins the two for the surface soil, but asks the settings directly
 * for the layers below it.
 */
#include "frontdb/SoilModel.h"

#include <QCoreApplication>
#include <QStringList>

double SoilModel::airEntryOf(const SoilRecord& soil, const WetgenSettings& settings) {
    // A stored head of 0 counts as a choice: the rule by n is asked only when the soil holds no
    // value at all.
    return soil.airEntryHead.value_or(settings.airEntryFor(soil.parameters.n));
}

QString SoilModel::name(double airEntryHead) {
    // Only exactly 0 names the standard functions; a head of 0.5 is already the modification.
    if (airEntryHead == 0)
        return QCoreApplication::translate("SoilModel",
                                           "standard van Genuchten-Mualem functions (van "
                                           "Genuchten 1980; Mualem 1976)");
    return QCoreApplication::translate("SoilModel",
                                       "van Genuchten-Mualem functions with an air-entry head "
                                       "of %1 cm (Vogel, van Genuchten and Cislerova 2001; "
                                       "Ippisch, Vogel and Bastian 2006)")
        .arg(airEntryHead);
}

QString SoilModel::describe(const SoilRecord& soil, const WetgenSettings& settings) {
    const QString own = name(airEntryOf(soil, settings));
    if (soil.layers.empty())
        return QCoreApplication::translate("SoilModel", "Model: %1").arg(own);
    // "Layer 2, Clay: ...", or "Layer 2: ..." for a layer of typed parameters.
    const auto line = [](size_t number, const QString& soilName, const QString& model) {
        if (soilName.isEmpty())
            return QCoreApplication::translate("SoilModel", "Layer %1: %2").arg(number).arg(model);
        // Name and model go in by one arg() call, so a "%3" inside a soil's name is not taken for
        // a place to fill.
        return QCoreApplication::translate("SoilModel", "Layer %1, %2: %3")
            .arg(number)
            .arg(soilName, model);
    };
    QStringList lines{QCoreApplication::translate("SoilModel", "Model of each layer:"),
                      line(1, soil.surfaceSoil, own)};
    // The surface soil is layer 1 and is not in layers, so entry 0 is layer 2.
    for (size_t i = 0; i < soil.layers.size(); ++i)
        lines << line(i + 2, soil.layers[i].name,
                      name(settings.airEntryFor(soil.layers[i].soil.n)));
    return lines.join(QLatin1Char('\n'));
}

QString SoilModel::rule(const WetgenSettings& settings) {
    return QCoreApplication::translate("SoilModel",
                                       "The database's rule: n below %1 takes the air-entry "
                                       "head of %2 cm, without which K falls so steeply at "
                                       "saturation that the time steps of fine soils collapse.")
        .arg(settings.standardFromN)
        .arg(settings.airEntryHead);
}
