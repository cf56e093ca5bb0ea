/*
 * Rebuilds a build result from a database file and refuses the file at the first thing that does
 * not fit. The provenance is loaded first because the plan is made from it; the plan then gives
 * the meaning of the numbers in the case tables. The case log decides which cases exist, and the
 * front and delivery tables fill in their hours. At the end the provenance is worked out anew from
 * the result and compared with the stored one, which ties the rows to the settings of this
 * program.
 */
#include "frontdb/DatabaseReader.h"

#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseWriter.h"
#include "frontdb/Provenance.h"
#include "frontdb/SqliteFile.h"
#include "physics/Conductivity.h"

#include <QHash>

#include <cmath>
#include <map>
#include <stdexcept>

namespace {

class Reader {
public:
    explicit Reader(const QString& path) : file(path, SqliteFile::Mode::Read) {}

    // The order is fixed: plan() needs the provenance, readCases() needs the plan, and
    // checkProvenance() needs the finished build.
    BuildResult read() {
        requireTables();
        for (const QVariantList& row : file.rows("SELECT Key, Value FROM Provenance"))
            provenance[row[0].toString()] = row[1].toString();
        BuildResult build;
        build.plan = plan();
        readCases(build);
        checkProvenance(build);
        return build;
    }

private:
    [[noreturn]] void fail(const QString& what) const {
        throw std::runtime_error((file.path() + ": " + what).toStdString());
    }

    void requireTables() {
        QStringList tables;
        for (const QVariantList& row : file.rows("SELECT name FROM sqlite_master"))
            tables << row[0].toString();
        // The delivery table is not among these, because readDelivery() accepts a database without
        // it.
        QStringList needed{"SoilTypeData", "FlowRateData", "TimeData", "CaseLog", "Provenance"};
        for (const InitialState& state : DatabaseLayout().states)
            for (bool buried : {true, false})
                needed << DatabaseLayout::tableName(buried, state.suffix);
        for (const QString& table : needed)
            if (!tables.contains(table))
                fail("not a database of ombrix-wetgen: it has no table " + table);
    }

    BuildPlan plan() {
        // Flow rates and initial states keep the defaults of DatabaseLayout; they are not read
        // from the file. Hours, soils, settings and shard are.
        BuildPlan plan;
        const QList<QVariantList> hours = file.rows("SELECT ID, Time FROM TimeData ORDER BY ID");
        // The number of rows becomes the number of hours, so a gap must not pass: if hour 7 were
        // missing, the seventh row would hold 8 and fail.
        for (int i = 0; i < hours.size(); ++i)
            if (hours[i][0].toInt() != i + 1 || hours[i][1].toInt() != i + 1)
                fail("TimeData does not list the hours from 1");
        // The loop above accepts an empty table, but at least one hour is needed: readCases()
        // later takes the last hour of each case.
        if (hours.isEmpty())
            fail("TimeData lists no hours");
        plan.layout.hours = int(hours.size());
        plan.soils = soils();
        plan.soilSource = provenance.value("SoilDataSource");
        // A database of an older version names no dripper: its provenance check fails.
        plan.settings.inletHead = 100 * provenance.value("InletHeadM").toDouble();
        plan.settings.emitterExponent = provenance.value("EmitterExponent").toDouble();
        plan.settings.discretiseAs(provenance.value("FaceConductivity"));
        // Without this entry the plan keeps its default shard.
        if (provenance.contains("Shard")) {
            const auto shard = Shard::parse(provenance["Shard"]);
            if (!shard)
                fail("its Shard is not K/N: " + provenance["Shard"]);
            plan.shard = *shard;
        }
        return plan;
    }

    std::vector<SoilRecord> soils() {
        std::vector<SoilRecord> list;
        for (const QVariantList& row : file.rows(
                 "SELECT SoilTypeNo, Name, Texture, [Clay (%)], [Soil Classification], ThetaR, "
                 "ThetaS, AlphaPerCm, N, KsCmPerDay FROM SoilTypeData ORDER BY SoilTypeNo")) {
            // The place in the list stands for the soil's number, so soil 3 must be at index 2. A
            // gap, or a first number other than 1, would attach the rows of the data tables to the
            // wrong soils.
            if (row[0].toInt() != int(list.size()) + 1)
                fail("SoilTypeData does not number its soils from 1");
            SoilRecord s;
            s.name = row[1].toString();
            s.texture = row[2].toString();
            s.clayPercent = row[3].toDouble();
            s.classification = row[4].toString();
            // Filled by position: ThetaR, ThetaS, alpha, n, Ks. The table holds the conductivity
            // per day and the plan per hour, so 24 cm/day becomes 1 cm/h.
            s.parameters = {row[5].toDouble(), row[6].toDouble(), row[7].toDouble(),
                            row[8].toDouble(),
                            Conductivity::cmPerHourFromCmPerDay(row[9].toDouble())};
            list.push_back(s);
        }
        return list;
    }

    // Turns the names and the numbers from 1 of a row into the indices from 0 of a key. Both
    // CaseLog and the delivery table come through here, though the messages speak of CaseLog.
    CaseKey key(const BuildPlan& plan, const QVariant& placement, const QVariant& state,
                const QVariant& soil, const QVariant& flow) const {
        CaseKey k;
        k.buried = placement.toString() == "Buried";
        if (!k.buried && placement.toString() != "Surface")
            fail("CaseLog names an unknown placement: " + placement.toString());
        const auto& states = plan.layout.states;
        // Ends at the number of states when no name matches, which the check below takes as
        // unknown.
        while (k.state < int(states.size()) && states[k.state].name != state.toString())
            ++k.state;
        // Text that is no number gives 0 here, thus index -1, and is refused below like a number
        // out of range.
        k.soil = soil.toInt() - 1;
        k.flow = flow.toInt() - 1;
        if (k.state == int(states.size()) || k.soil < 0 || k.soil >= int(plan.soils.size()) ||
            k.flow < 0 || k.flow >= int(plan.layout.flowRates.size()))
            fail(
                QString("CaseLog names an unknown case: %1, %2, soil %3, flow rate %4")
                    .arg(placement.toString(), state.toString(), soil.toString(), flow.toString()));
        return k;
    }

    void readCases(BuildResult& build) {
        const BuildPlan& plan = build.plan;
        std::map<CaseKey, CaseResult> cases;
        // Columns are taken by position, so these indices must follow the column order of the
        // CaseLog table in DatabaseWriter.
        for (const QVariantList& row : file.rows("SELECT * FROM CaseLog")) {
            const CaseKey k = key(plan, row[0], row[1], row[2], row[3]);
            if (cases.count(k))
                fail("CaseLog lists " + plan.describe(k) + " twice");
            CaseResult& r = cases[k];
            r.threshold = row[4].toDouble();
            r.domainRadius = row[5].toDouble();
            r.domainDepth = row[6].toDouble();
            r.cells = row[7].toInt();
            r.extensions = row[8].toInt();
            r.steps = long(row[9].toLongLong());
            r.iterations = long(row[10].toLongLong());
            r.worstMassBalance = row[11].toDouble();
            // Set aside, as the case has no hours yet; it belongs to the last hour and is put
            // there once the rows are read.
            drained[k] = row[12].toDouble();
            r.seconds = row[13].toDouble();
        }
        for (int st = 0; st < int(plan.layout.states.size()); ++st)
            for (bool buried : {true, false})
                readRows(plan, st, buried, cases);
        // Finds cases that end too early or have no rows at all. A gap in the middle has already
        // been refused by readRows().
        for (auto& [k, r] : cases)
            if (int(r.hours.size()) != plan.layout.hours)
                fail(QString("%1 has %2 of its %3 hours")
                         .arg(plan.describe(k))
                         .arg(r.hours.size())
                         .arg(plan.layout.hours));
        // Comes after the hours are complete, because it fills in existing hours and adds none.
        readDelivery(plan, cases);
        // The map is walked in key order and both lists grow together, so keys and results stay
        // paired.
        for (auto& [k, r] : cases) {
            r.hours.back().drained = drained[k];
            build.keys.push_back(k);
            build.results.push_back(r);
            build.seconds += r.seconds;
        }
    }

    void readRows(const BuildPlan& plan, int state, bool buried,
                  std::map<CaseKey, CaseResult>& cases) {
        const QString table = DatabaseLayout::tableName(buried, plan.layout.states[state].suffix);
        // Named columns hide that the surface tables store z before r: r is row[4] and the depth
        // row[5] for both placements.
        const QString sizes = buried ? "r, zplus, zminus" : "r, z";
        for (const QVariantList& row :
             file.rows("SELECT ID, SoilType, FlowRate, Time, " + sizes + " FROM [" + table +
                       "] ORDER BY SoilType, FlowRate, Time")) {
            const CaseKey k{state, buried, row[1].toInt() - 1, row[2].toInt() - 1};
            const auto found = cases.find(k);
            if (found == cases.end())
                fail(QString("%1 holds rows of soil %2 at flow rate %3 that CaseLog does not list")
                         .arg(table, row[1].toString(), row[2].toString()));
            const CaseResult& result = found->second;
            auto& hours = found->second.hours;
            // The rows come sorted by hour, so the next one must be one more than the hours held:
            // after 5 hours it must be hour 6. A doubled hour fails as well.
            if (row[3].toInt() != int(hours.size()) + 1)
                fail(plan.describe(k) + " does not list its hours from 1");
            // A copy, since the push_back below may move the hours in memory. The first hour is
            // compared with a default result.
            const HourResult before = hours.empty() ? HourResult() : hours.back();
            const FrontRow at{table, row[0].toString(), before.hour};
            HourResult h;
            h.hour = row[3].toInt();
            h.r = size(at, "r", row[4], result.domainRadius, before.r);
            // The depth of a surface front is kept in zplus too, and zminus is then 0.
            h.zplus = size(at, buried ? "zplus" : "z", row[5], result.domainDepth, before.zplus);
            h.zminus = buried ? size(at, "zminus", row[6], result.domainDepth, before.zminus) : 0.0;
            hours.push_back(h);
        }
    }

    // The water delivered hour by hour, when the database keeps it.
    void readDelivery(const BuildPlan& plan, std::map<CaseKey, CaseResult>& cases) {
        if (file.rows("SELECT name FROM sqlite_master WHERE name = '" +
                      DatabaseLayout::deliveryTable + "'")
                .isEmpty())
            return;
        for (const QVariantList& row :
             file.rows("SELECT Placement, InitialState, SoilType, FlowRate, Time, "
                       "DeliveredLitres, EmitterHeadM, PondedToEdge FROM " +
                       DatabaseLayout::deliveryTable)) {
            const CaseKey k = key(plan, row[0], row[1], row[2], row[3]);
            // A case that CaseLog does not list is created empty here; having no hours, it fails
            // the check of the hour below, so it never reaches the result.
            auto& hours = cases[k].hours;
            const int hour = row[4].toInt();
            if (hour < 1 || hour > int(hours.size()))
                fail(QString("%1 names hour %2 of %3, which has no such row")
                         .arg(DatabaseLayout::deliveryTable, row[4].toString(), plan.describe(k)));
            hours[hour - 1].delivered = row[5].toDouble();
            hours[hour - 1].emitterHead = row[6].toDouble();
            // The table flags the hour by a 1 in its row, while the result keeps the number of
            // that hour.
            if (row[7].toInt() != 0)
                cases[k].pondedToEdgeHour = hour;
        }
    }

    // Where a front size lies: its data table, the ID of its row and the hour before it.
    struct FrontRow {
        QString table, id;
        int hourBefore = 0;
    };

    // A front size as the build writes it: a number, from 0 to the extent of the case's mesh
    // (up to the rounding of the sizes), and not below the size of the hour before it.
    double size(const FrontRow& at, const QString& name, const QVariant& value, double extent,
                double before) const {
        const QString where = QString("[%1] row %2: %3 ").arg(at.table, at.id, name);
        const int type = value.typeId();
        if (type != QMetaType::Double && type != QMetaType::LongLong && type != QMetaType::Int)
            fail(where + "is '" + value.toString() + "', not a number");
        const double v = value.toDouble();
        // NaN has to be caught here, as each of the comparisons would let it through.
        if (!std::isfinite(v) || v < 0)
            fail(where + "is " + value.toString() + ", not a size");
        // Rounding can lift a size by up to 0.00005 m: a front at the edge of a 0.30006 m mesh is
        // stored as 0.3001, which passes, while 0.3002 does not.
        if (v > extent + roundingOfSizes)
            fail(where + QString("is %1 m, beyond the mesh of its case, %2 m").arg(v).arg(extent));
        // Needs no allowance: rounding can make two growing sizes equal but cannot reverse them.
        if (v < before)
            fail(where + QString("falls from %1 m at hour %2 to %3 m")
                             .arg(before)
                             .arg(at.hourBefore)
                             .arg(v));
        return v;
    }

    // The writer rounds front sizes to a tenth of a millimetre.
    static constexpr double roundingOfSizes = 1e-4;

    // Apart from when and how fast it ran, the provenance must be what this program writes for
    // the build read: then it computed the rows the same way, and writing them again is true.
    void checkProvenance(const BuildResult& build) const {
        QHash<QString, QString> stored = provenance;
        // take() removes each entry it compares, so what is left afterwards are run entries and
        // entries this program does not write.
        for (const auto& [key, value] : Provenance::entries(build))
            if (!Provenance::runKeys().contains(key) && stored.take(key) != value)
                fail("written by another version or with other settings of ombrix-wetgen (its " +
                     key + " differs)");
        // These tell when and how fast the build ran, so they may differ and are dropped
        // uncompared.
        for (const QString& key : Provenance::runKeys())
            stored.remove(key);
        if (!stored.isEmpty())
            fail("written by another version of ombrix-wetgen (its provenance has " +
                 stored.keys().join(", ") + ")");
    }

    SqliteFile file;
    QHash<QString, QString> provenance;
    // Drained water by case, from the reading of CaseLog until the case's last hour exists.
    std::map<CaseKey, double> drained;
};

} // namespace

BuildResult DatabaseReader::read(const QString& path) {
    return Reader(path).read();
}
