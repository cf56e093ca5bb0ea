/*
 * Reads the databases written by the shards of a build and joins their cases into one result. Each
 * part is first compared with the first one, then the shard numbers are checked for doubles and
 * gaps, and last each part's cases are compared with those its shard should hold. The order
 * matters, since each check relies on what the one before it has settled. The first failed check
 * ends the merge with an exception.
 */
#include "frontdb/DatabaseMerge.h"

#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseReader.h"
#include "frontdb/Provenance.h"

#include <map>
#include <set>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

struct Part {
    QString path;
    BuildResult build;
};

// Compares the numbers exactly: parts of one build stored the same values, so they read back
// equal.
bool sameSoil(const SoilRecord& a, const SoilRecord& b) {
    const auto& p = a.parameters;
    const auto& q = b.parameters;
    return a.name == b.name && a.texture == b.texture && a.classification == b.classification &&
           a.clayPercent == b.clayPercent && p.thetaR == q.thetaR && p.thetaS == q.thetaS &&
           p.alpha == q.alpha && p.n == q.n && p.Ks == q.Ks && p.airEntry == q.airEntry;
}

bool sameCatalogue(const BuildPlan& a, const BuildPlan& b) {
    if (a.soils.size() != b.soils.size() || a.soilSource != b.soilSource)
        return false;
    for (size_t i = 0; i < a.soils.size(); ++i)
        if (!sameSoil(a.soils[i], b.soils[i]))
            return false;
    return true;
}

// The provenance that every shard of one build shares.
std::map<QString, QString> shared(const BuildResult& build) {
    // Leaves out the entries that may differ from shard to shard, so that what remains can be
    // compared one to one.
    std::map<QString, QString> entries;
    for (const auto& [key, value] : Provenance::entries(build))
        if (!Provenance::shardKeys().contains(key))
            entries[key] = value;
    return entries;
}

void checkSameBuild(const Part& first, const Part& part) {
    if (!sameCatalogue(first.build.plan, part.build.plan))
        fail(part.path + " and " + first.path + " come from different soil catalogues");
    const auto a = shared(first.build), b = shared(part.build);
    for (const auto& [key, value] : a)
        if (b.at(key) != value)
            fail(QString("%1 and %2 come from different settings (%3 differs)")
                     .arg(part.path, first.path, key));
    // Shards 1/4 and 2/3 cannot be joined, as each split deals out the cases differently.
    const Shard s = part.build.plan.shard, f = first.build.plan.shard;
    if (s.count != f.count)
        fail(QString("%1 is shard %2 and %3 is shard %4: parts of different splits")
                 .arg(part.path, s.text(), first.path, f.text()));
}

void checkEveryShardOnce(const std::vector<Part>& parts) {
    // Any part can give the count, since checkSameBuild has found it equal in all of them. The
    // list of parts must not be empty.
    const int count = parts.front().build.plan.shard.count;
    std::map<int, QString> byIndex;
    for (const Part& part : parts) {
        const Shard s = part.build.plan.shard;
        if (byIndex.count(s.index))
            fail(QString("%1 and %2 are both shard %3").arg(byIndex[s.index], part.path, s.text()));
        byIndex[s.index] = part.path;
    }
    QStringList missing;
    for (int k = 1; k <= count; ++k)
        if (!byIndex.count(k))
            missing << Shard{k, count}.text();
    // Keeps the message short: of 12 missing shards it names 10 and adds "2 more".
    if (missing.size() > 10)
        missing = missing.mid(0, 10) << QString("%1 more").arg(missing.size() - 10);
    if (!missing.isEmpty())
        fail("missing " + QString(missing.size() > 1 ? "shards " : "shard ") + missing.join(", "));
}

void checkHoldsItsShard(const Part& part) {
    const BuildPlan& plan = part.build.plan;
    // The plan still carries the part's own shard here, so these are the cases of that shard and
    // not of the whole build.
    const std::vector<CaseKey> expected = plan.cases();
    const std::set<CaseKey> want(expected.begin(), expected.end());
    const std::set<CaseKey> held(part.build.keys.begin(), part.build.keys.end());
    for (const CaseKey& k : want)
        if (!held.count(k))
            fail(QString("%1 (shard %2) lacks the case %3")
                     .arg(part.path, plan.shard.text(), plan.describe(k)));
    // Equal numbers of cases would not be enough: a part could lack one case and hold another
    // shard's instead.
    for (const CaseKey& k : held)
        if (!want.count(k))
            fail(QString("%1 (shard %2) holds the case %3 of another shard")
                     .arg(part.path, plan.shard.text(), plan.describe(k)));
}

} // namespace

BuildResult DatabaseMerge::merge(const QStringList& paths) {
    if (paths.isEmpty())
        fail("give the parts to merge");
    std::vector<Part> parts;
    for (const QString& path : paths)
        parts.push_back({path, DatabaseReader::read(path)});
    for (const Part& part : parts)
        checkSameBuild(parts.front(), part);
    checkEveryShardOnce(parts);
    BuildResult whole;
    whole.plan = parts.front().build.plan;
    // The joined result is no longer one shard of a split, so the shard taken over from the first
    // part is reset.
    whole.plan.shard = Shard();
    whole.mergedShards = int(parts.size());
    for (const Part& part : parts) {
        checkHoldsItsShard(part);
        const BuildResult& b = part.build;
        // Keys and results are appended alike, so that index i still means the same case in both.
        // The cases stay in the order of the paths; DatabaseWriter sorts them when it writes.
        whole.keys.insert(whole.keys.end(), b.keys.begin(), b.keys.end());
        whole.results.insert(whole.results.end(), b.results.begin(), b.results.end());
        // Adds up the parts' computing times, which is not the time that passed if they ran side
        // by side.
        whole.seconds += b.seconds;
    }
    return whole;
}
