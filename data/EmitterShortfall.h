#pragma once

#include <QString>

class QWidget;
class clsBusinessLayer;

// What a simulation window tells the user about its case's emitter, from the database's
// record of the water delivered (frontdb/DatabaseLayout::deliveryTable), read through the
// window's query layer: that the emitter delivered less than its rated flow in the last hour
// shown ("At 8 L/h this soil takes only 3.1 L/h after 6 hours", when short by more than 1 %),
// and that the water ponded around a surface emitter reached the edge of the computed domain.
// "" when neither, and for a database without the record. Database failures raise a
// NumberedError.
QString emitterShortfall(clsBusinessLayer& queries, QWidget* window);
