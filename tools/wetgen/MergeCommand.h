#pragma once

#include <QStringList>

// The `merge` command: joins the parts that `build --shard` wrote into the whole database.
class MergeCommand {
public:
    static int run(const QStringList& arguments);
};
