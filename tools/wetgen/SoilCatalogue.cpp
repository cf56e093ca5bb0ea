/*
 * Reads the soil catalogue text file into soil records and collects its comment lines as a
 * citation. load() skips comments, blank lines and the header, then parses and checks one soil per
 * line; the first bad line throws, so no partial catalogue is returned. Conductivity is converted
 * from cm/day to cm/h while parsing, so the records hold the converted value.
 */
#include "tools/wetgen/SoilCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <stdexcept>

namespace {

constexpr int columnCount = 9;

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read the soil catalogue " + path.toStdString());
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    return lines;
}

double number(const QString& text, const QString& where) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value >= 0))
        throw std::runtime_error((where + ": not a non-negative number: " + text).toStdString());
    return value;
}

SoilRecord parse(const QString& line, const QString& where) {
    // Quotes have no meaning here, so a comma inside a name or texture adds a field and the line
    // is refused.
    const QStringList f = line.split(',');
    if (f.size() != columnCount)
        throw std::runtime_error((where + ": expected 9 comma-separated fields").toStdString());
    SoilRecord s;
    s.name = f[0].trimmed();
    s.texture = f[1].trimmed();
    s.clayPercent = number(f[2], where);
    s.classification = f[3].trimmed();
    // The last five fields are thetaR, thetaS, alpha, n and Ks; a Ks of 24 cm/day becomes 1 cm/h.
    s.parameters = {number(f[4], where), number(f[5], where), number(f[6], where),
                    number(f[7], where), number(f[8], where) / 24.0};
    const auto& p = s.parameters;
    if (s.name.isEmpty() || p.thetaS <= p.thetaR || p.thetaS > 1 || p.n <= 1 || p.alpha <= 0 ||
        p.Ks <= 0)
        throw std::runtime_error((where + ": a name and 0 <= thetaR < thetaS <= 1, alpha > 0, "
                                          "n > 1, Ks > 0 are required")
                                     .toStdString());
    return s;
}

} // namespace

std::vector<SoilRecord> SoilCatalogue::load(const QString& path) {
    std::vector<SoilRecord> soils;
    QSet<QString> names;
    bool header = true;
    const QStringList lines = readLines(path);
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The first line that is neither blank nor a comment is dropped unread, so a file without
        // a header would lose its first soil.
        if (header) {
            header = false;
            continue;
        }
        // Lines are counted from 1 and include comments and blank lines, so the number matches a
        // text editor's.
        const QString where = path + " line " + QString::number(i + 1);
        soils.push_back(parse(line, where));
        if (names.contains(soils.back().name))
            throw std::runtime_error((where + ": duplicate soil name").toStdString());
        names.insert(soils.back().name);
    }
    if (soils.empty())
        throw std::runtime_error("no soils in " + path.toStdString());
    return soils;
}

// The catalogue installed with the program (share/ombrix beside bin/), else the source
// tree's, for a build.
QString SoilCatalogue::defaultPath() {
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() +
                        QStringLiteral("/" OMBRIX_DATA_FROM_BINDIR "/soils.csv"));
    return QFileInfo::exists(installed) ? installed : QStringLiteral(OMBRIX_WETGEN_SOILS);
}

QString SoilCatalogue::citation(const QString& path) {
    QStringList comments;
    for (const QString& line : readLines(path))
        if (line.startsWith('#'))
            comments << line.mid(1).trimmed();
    return comments.join(' ');
}
