#include "scenario/ScenarioDocument.h"

#include "scenario/DocumentFile.h"
#include "scenario/FieldBlob.h"

#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace {

QString scheduleText(const std::vector<double>& durations) {
    QStringList parts;
    for (double d : durations)
        parts << QString::number(d, 'g', 17);
    return parts.join(',');
}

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
}

ScenarioInputs readInputs(const DocumentFile& file, int version) {
    const auto v = file.values("Inputs");
    ScenarioInputs in;
    if (version > ScenarioDocument::uniformFormat)
        in.layers = file.layers();
    in.soilName = v.text("SoilName");
    in.soil = {v.number("ThetaR"), v.number("ThetaS"),      v.number("Alpha"),
               v.number("N"),      v.number("KsCmPerHour"), v.number("AirEntryCm")};
    in.flowRate = v.number("FlowRate");
    in.buried = v.number("Buried") != 0;
    in.emitterDepth = v.number("EmitterDepthM");
    // Before the dripper could be chosen, every scenario had the default one.
    if (version >= ScenarioDocument::dripperFormat || v.entries.contains("InletHeadM")) {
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
    if (in.buried && !in.hasDefaultDripper())
        return ScenarioDocument::dripperFormat;
    return in.layers.empty() ? ScenarioDocument::uniformFormat : ScenarioDocument::layeredFormat;
}

void checkHours(const ScenarioDocument& d) {
    const size_t hours = size_t(d.inputs.hours);
    if (d.result.summary.hours.size() != hours || d.result.fields.size() != hours)
        throw std::invalid_argument("it lacks hours of its results");
    for (size_t k = 0; k < hours; ++k)
        if (d.result.summary.hours[k].hour != int(k + 1) || d.result.fields[k].hour != int(k + 1))
            throw std::invalid_argument("its hours are not 1 to its total time");
}

} // namespace

void ScenarioDocument::save(const QString& path) const {
    DocumentFile file = DocumentFile::create(path);
    file.setValues("Format", {{"Version", formatOf(inputs)}, {"Program", "Ombrix"}});
    writeInputs(file, inputs);
    for (const SoilLayer& layer : inputs.layers)
        file.addLayer(layer);
    writeSummary(file, result);
    for (const HourResult& h : result.summary.hours)
        file.addHour(h);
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
        d.result.summary.hours = file.hours();
        for (const auto& [hour, blob] : file.fields())
            d.result.fields.push_back(FieldBlob::unpack(hour, blob));
        checkHours(d);
        return d;
    } catch (const std::invalid_argument& e) {
        QString why = QString::fromStdString(e.what());
        if (!why.endsWith('.'))
            why += '.';
        throw DocumentError(QString("%1 is damaged: %2").arg(path, why).toStdString());
    }
}
