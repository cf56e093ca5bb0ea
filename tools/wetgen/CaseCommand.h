#pragma once

#include <QStringList>

// The `case` command: runs one case from given hydraulic parameters and prints, per hour,
// the zone's sizes and the water balance.
class CaseCommand {
public:
    static int run(const QStringList& arguments);
};
