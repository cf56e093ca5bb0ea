/*
 * Saves a scenario with its results to a document file and reads it back, and builds a document
 * from a computed row. Saving picks the oldest format that can hold the inputs, and reading uses
 * the stored version to decide which values to expect. A single emitter or a line keeps its fields
 * in the result, while a row keeps its own in the row's part and shares the hourly balance and
 * summary with the result. The helpers report bad content as std::invalid_argument, which open
 * turns into a DocumentError that names the file.
 */
#include "scenario/ScenarioDocument.h"

#include "scenario/DocumentFile.h"
#include "scenario/FieldBlob.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace {

// Seventeen significant digits let scheduleOf recover exactly the same doubles.
QString scheduleText(const std::vector<double>& durations) {
    QStringList parts;
    for (double d : durations)
        parts << QString::number(d, 'g', 17);
    return parts.join(',');
}

// An empty text splits into one empty part, which is not a number, so it throws as well.
std::vector<double> scheduleOf(const QString& text) {
    std::vector<double> durations;
    for (const QString& part : text.split(',')) {
        bool ok = false;
        durations.push_back(part.toDouble(&ok));
        if (!ok)
            throw std::invalid_argument("its watering schedule is not a list of hours");
    }
    return durations;
}

using Emitters = ScenarioInputs::Emitters;

QString emittersText(Emitters emitters) {
    return emitters == Emitters::Row ? "row" : emitters == Emitters::Line ? "line" : "single";
}

// Compares against emittersText, so the words written and the words read cannot drift apart.
Emitters emittersOf(const QString& text) {
    for (Emitters e : {Emitters::Single, Emitters::Row, Emitters::Line})
        if (text == emittersText(e))
            return e;
    throw std::invalid_argument("its emitters are neither one, a row nor a line");
}

void writeInputs(DocumentFile& file, const ScenarioInputs& in) {
    const VanGenuchtenParameters& p = in.soil;
    file.setValues(
        "Inputs",
        {
            {"SoilName", in.soilName},
            {"ThetaR", p.thetaR},
            {"ThetaS", p.thetaS},
            {"Alpha", p.alpha},
            {"N", p.n},
            {"KsCmPerHour", p.Ks},
            {"AirEntryCm", p.airEntry},
            {"FlowRate", in.flowRate},
            {"Buried", in.buried ? 1 : 0},
            {"EmitterDepthM", in.emitterDepth},
            {"InletHeadM", in.inletHead},
            {"EmitterExponent", in.emitterExponent},
            {"Watering", scheduleText(in.watering)},
            {"Hours", in.hours},
            {"Initial", in.initial == ScenarioInputs::Initial::Head ? "head" : "water content"},
            {"InitialValue", in.initialValue},
        });
    // A single emitter leaves these keys out, and formatOf then gives it an older format, for
    // which readInputs does not ask for them.
    if (in.emitters != Emitters::Single)
        file.setValues("Inputs",
                       {{"Emitters", emittersText(in.emitters)}, {"SpacingM", in.spacing}});
}

// The version decides what must be present. Keys that an older format lacks are not asked for, and
// the inputs keep their defaults.
ScenarioInputs readInputs(const DocumentFile& file, int version) {
    const auto v = file.values("Inputs");
    ScenarioInputs in;
    if (version > ScenarioDocument::uniformFormat)
        in.layers = file.layers();
    in.soilName = v.text("SoilName");
    // Filled by position, so the order must match the members of VanGenuchtenParameters.
    in.soil = {v.number("ThetaR"), v.number("ThetaS"),      v.number("Alpha"),
               v.number("N"),      v.number("KsCmPerHour"), v.number("AirEntryCm")};
    in.flowRate = v.number("FlowRate");
    in.buried = v.number("Buried") != 0;
    in.emitterDepth = v.number("EmitterDepthM");
    // Before the dripper could be chosen, every scenario had the default one.
    if (version >= ScenarioDocument::dripperFormat || v.entries.contains("InletHeadM")) {
        // writeInputs stores these two in every format, so an older format number does not mean
        // they are absent; the test for the key picks them up there.
        in.inletHead = v.number("InletHeadM");
        in.emitterExponent = v.number("EmitterExponent");
    }
    in.watering = scheduleOf(v.text("Watering"));
    in.hours = int(v.number("Hours"));
    const QString initial = v.text("Initial");
    if (initial != "head" && initial != "water content")
        throw std::invalid_argument("its initial state is neither a head nor a water content");
    in.initial =
        initial == "head" ? ScenarioInputs::Initial::Head : ScenarioInputs::Initial::WaterContent;
    in.initialValue = v.number("InitialValue");
    if (version >= ScenarioDocument::emittersFormat) {
        in.emitters = emittersOf(v.text("Emitters"));
        in.spacing = v.number("SpacingM");
    }
    // Comes last because the check needs all the inputs in place, layers and spacing included.
    const QString problem = in.problem();
    if (!problem.isEmpty())
        throw std::invalid_argument(problem.toStdString());
    return in;
}

void writeSummary(DocumentFile& file, const ScenarioResult& r) {
    const CaseResult& c = r.summary;
    file.setValues("Summary", {
                                  {"Threshold", c.threshold},
                                  {"InitialTheta", r.initialTheta},
                                  {"WorstMassBalance", c.worstMassBalance},
                                  {"DomainRadiusM", c.domainRadius},
                                  {"DomainDepthM", c.domainDepth},
                                  {"Cells", c.cells},
                                  {"Extensions", c.extensions},
                                  {"Steps", qint64(c.steps)},
                                  {"Iterations", qint64(c.iterations)},
                                  {"Seconds", c.seconds},
                              });
}

void writeRow(DocumentFile& file, const RowResult& row) {
    file.setValues("Summary", {{"MergedHour", row.mergedHour}});
    for (const RowHour& h : row.hours)
        file.addRowHour(h);
    for (const RowField& f : row.fields)
        file.addField(f.hour, FieldBlob::packRow(f));
}

// The row's extents with the water balance of the hours.
void readRow(const DocumentFile& file, ScenarioDocument& d) {
    // Needs the summary and its hours to be read already, as the threshold, the initial state and
    // the balance of each hour are copied from there. The mesh figures and the run time are not
    // copied and stay in the summary.
    RowResult& row = d.row;
    row.mergedHour = int(file.values("Summary").number("MergedHour"));
    row.hours = file.rowHours();
    if (row.hours.size() != d.result.summary.hours.size())
        throw std::invalid_argument("it lacks hours of its row's results");
    for (size_t k = 0; k < row.hours.size(); ++k) {
        const HourResult& h = d.result.summary.hours[k];
        RowHour& r = row.hours[k];
        // The two lists are joined by position, so equal lengths are not enough: hours 1, 2, 4
        // beside 1, 2, 3 would put the balance of hour 3 on hour 4.
        if (r.hour != h.hour)
            throw std::invalid_argument("its row's hours are not those of its results");
        r.applied = h.applied;
        r.stored = h.stored;
        r.drained = h.drained;
        r.massBalanceError = h.massBalanceError;
    }
    for (const auto& [hour, blob] : file.fields())
        row.fields.push_back(FieldBlob::unpackRow(hour, blob));
    row.threshold = d.result.summary.threshold;
    row.initialTheta = d.result.initialTheta;
    row.worstMassBalance = d.result.summary.worstMassBalance;
}

// Leaves the list of hours empty; open fills it from its own table straight after.
void readSummary(const DocumentFile& file, ScenarioResult& r) {
    const auto v = file.values("Summary");
    CaseResult& c = r.summary;
    c.threshold = v.number("Threshold");
    r.initialTheta = v.number("InitialTheta");
    c.worstMassBalance = v.number("WorstMassBalance");
    c.domainRadius = v.number("DomainRadiusM");
    c.domainDepth = v.number("DomainDepthM");
    c.cells = int(v.number("Cells"));
    c.extensions = int(v.number("Extensions"));
    c.steps = qint64(v.number("Steps"));
    c.iterations = qint64(v.number("Iterations"));
    c.seconds = v.number("Seconds");
}

// The oldest format that holds the inputs: an older program reads it as it was meant.
int formatOf(const ScenarioInputs& in) {
    // The first match wins, so a layered profile with a row of emitters gets emittersFormat, the
    // format from which readInputs looks for the emitters and their spacing.
    if (in.emitters != Emitters::Single)
        return ScenarioDocument::emittersFormat;
    // An emitter that is not buried does not raise the format, whatever its dripper; the dripper's
    // values are still written.
    if (in.buried && !in.hasDefaultDripper())
        return ScenarioDocument::dripperFormat;
    return in.layers.empty() ? ScenarioDocument::uniformFormat : ScenarioDocument::layeredFormat;
}

template <typename Field>
void checkHours(const ScenarioDocument& d, const std::vector<Field>& fields) {
    // The sizes are compared first, so that the loop can index both lists. For 3 hours, both must
    // then read 1, 2, 3 in that order, which rules out gaps and duplicates.
    const size_t hours = size_t(d.inputs.hours);
    if (d.result.summary.hours.size() != hours || fields.size() != hours)
        throw std::invalid_argument("it lacks hours of its results");
    for (size_t k = 0; k < hours; ++k)
        if (d.result.summary.hours[k].hour != int(k + 1) || fields[k].hour != int(k + 1))
            throw std::invalid_argument("its hours are not 1 to its total time");
}

// Puts a row's results into the form shared with the other scenarios, with the extent across the
// row at the emitter as the radius. The fields stay empty, so save writes no (r, z) fields beside
// the row's own.
ScenarioResult summaryOf(const RowResult& row) {
    ScenarioResult r;
    r.initialTheta = row.initialTheta;
    CaseResult& c = r.summary;
    for (const RowHour& h : row.hours) {
        HourResult hour;
        hour.hour = h.hour;
        hour.r = h.across;
        hour.zplus = h.zplus;
        hour.zminus = h.zminus;
        hour.applied = h.applied;
        hour.stored = h.stored;
        hour.drained = h.drained;
        hour.massBalanceError = h.massBalanceError;
        c.hours.push_back(hour);
    }
    c.threshold = row.threshold;
    c.worstMassBalance = row.worstMassBalance;
    c.domainRadius = row.domainAcross;
    c.domainDepth = row.domainDepth;
    c.cells = row.cells;
    c.extensions = row.extensions;
    c.steps = row.steps;
    c.iterations = row.iterations;
    c.seconds = row.seconds;
    return r;
}

} // namespace

ScenarioDocument ScenarioDocument::ofRow(ScenarioInputs inputs, RowResult row) {
    ScenarioDocument d;
    d.inputs = std::move(inputs);
    // Rounding now makes the fresh document hold the same water contents as one saved and opened
    // again.
    for (RowField& field : row.fields)
        FieldBlob::quantise(field);
    // Must come before the move, which empties the row it reads.
    d.result = summaryOf(row);
    d.row = std::move(row);
    return d;
}

// Nothing appears under the path until commit, so an exception on the way leaves no half-written
// document there.
void ScenarioDocument::save(const QString& path) const {
    DocumentFile file = DocumentFile::create(path);
    file.setValues("Format", {{"Version", formatOf(inputs)}, {"Program", "Ombrix"}});
    writeInputs(file, inputs);
    for (const SoilLayer& layer : inputs.layers)
        file.addLayer(layer);
    writeSummary(file, result);
    for (const HourResult& h : result.summary.hours)
        file.addHour(h);
    // A line of emitters is not a row here: its fields are in the result and are written by the
    // loop below.
    if (inputs.emitters == Emitters::Row)
        writeRow(file, row);
    for (const WaterField& f : result.fields)
        file.addField(f.hour, FieldBlob::pack(f));
    file.commit();
}

ScenarioDocument ScenarioDocument::open(const QString& path) {
    const DocumentFile file = DocumentFile::open(path);
    const auto format = file.values("Format");
    if (format.text("Program") != "Ombrix")
        throw DocumentError(QString("%1 is not an Ombrix scenario.").arg(path).toStdString());
    const int version = int(format.number("Version"));
    // Checked before the inputs are read, so that a newer file is reported as newer and not as
    // damaged.
    if (version > formatVersion)
        throw DocumentError(QString("%1 was written by a newer version of Ombrix (scenario "
                                    "format %2; this version reads format %3 and older).")
                                .arg(path)
                                .arg(version)
                                .arg(formatVersion)
                                .toStdString());
    try {
        if (version < uniformFormat)
            throw std::invalid_argument("its format version is not one of a scenario");
        ScenarioDocument d;
        d.inputs = readInputs(file, version);
        readSummary(file, d.result);
        // Must precede readRow and checkHours, which both compare against these hours.
        d.result.summary.hours = file.hours();
        if (d.inputs.emitters == Emitters::Row) {
            readRow(file, d);
            checkHours(d, d.row.fields);
            return d;
        }
        for (const auto& [hour, blob] : file.fields()) {
            d.result.fields.push_back(FieldBlob::unpack(hour, blob));
            // The blob holds only faces, water contents and heads, so the shape is taken from the
            // inputs.
            d.result.fields.back().shape = d.inputs.plan().shape;
        }
        checkHours(d, d.result.fields);
        return d;
    } catch (const std::invalid_argument& e) {
        QString why = QString::fromStdString(e.what());
        // Some messages may already end in a full stop, so one is added only where it is lacking.
        if (!why.endsWith('.'))
            why += '.';
        // Both places are filled in one call, so a "%2" within the path itself is not replaced by
        // the reason.
        throw DocumentError(QString("%1 is damaged: %2").arg(path, why).toStdString());
    }
}
