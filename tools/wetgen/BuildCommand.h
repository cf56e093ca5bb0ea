#pragma once

#include <QStringList>

// The `build` command: computes every case and writes the database.
class BuildCommand {
public:
    static int run(const QStringList& arguments);
};
