#pragma once

#include <QStringList>

// The `soil` command: adds a soil to an own-soils database (computing its cases as the
// program does), lists the database's soils, or removes one.
class SoilCommand {
public:
    static int run(const QStringList& arguments);
};
