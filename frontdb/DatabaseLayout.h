#pragma once

#include <QString>
#include <vector>

// One initial moisture state of the database: its name, table suffix and matric head (cm).
struct InitialState {
    QString name;
    QString suffix;
    double head = 0;
};

// The cases the database holds and the tables that hold them: every soil at each flow rate,
// initial state and placement, hour by hour from 1 to `hours`, in one data table for each
// placement and initial state.
struct DatabaseLayout {
    std::vector<double> flowRates{0.5, 1, 2, 4, 8}; // L/h
    std::vector<InitialState> states{
        {"Dry", "c", -1000}, {"Moist", "c6", -600}, {"Wet", "c3", -300}};
    int hours = 48;

    // The name of a data table for a placement and initial-state suffix, without brackets.
    static QString tableName(bool buried, const QString& suffix);
    // Beside the data tables, the water each case's emitter delivered, hour by hour: per
    // Placement ("Surface", "Buried"), InitialState (a state's name), SoilType, FlowRate (its
    // number) and Time, the water delivered up to the end of that hour (DeliveredLitres), the
    // head of the emitter's water then (EmitterHeadM) and whether the water ponded around a
    // surface emitter reached the edge of the domain in that hour (PondedToEdge, 0 or 1). A
    // database written before it has no such table.
    static const QString deliveryTable;
    // Beside the soil list, the air-entry head (AirEntryCm; 0: the standard functions) of each
    // soil (SoilTypeNo) whose model was chosen for it (SoilRecord::airEntryHead). A database
    // without it, or a soil it does not name, follows the rule by n.
    static const QString modelTable;
};
