/*
 * Holds the one table that ties target names to functions, and searches it by exact name.
 */
#include "fuzz/FuzzTargets.h"

const QList<FuzzTarget>& fuzzTargets() {
    // Being static, the list outlives every call, so pointers to its entries stay valid.
    static const QList<FuzzTarget> targets{
        {"privateprofile", fuzzPrivateProfile}, {"validators", fuzzValidators},
        {"helpsitemap", fuzzHelpSitemap},       {"datasetfilter", fuzzDatasetFilter},
        {"accessimport", fuzzAccessImport},     {"accesstabledef", fuzzAccessTableDefinition}};
    return targets;
}

const FuzzTarget* findFuzzTarget(const QString& name) {
    for (const FuzzTarget& target : fuzzTargets())
        if (name == QLatin1String(target.name))
            return &target;
    return nullptr;
}
