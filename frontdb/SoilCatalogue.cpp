/*
 * Reads a soil catalogue into soil records and looks soils up by name. load() decodes the file,
 * cuts it into lines and hands them in order to a Parser, which takes each as a comment, the
 * header or a soil and checks a soil before storing it. finish() has to follow the last line: it
 * rejects a catalogue without soils and sets the source. Bad input throws, so a caller gets a
 * complete catalogue or none.
 */
#include "frontdb/SoilCatalogue.h"

#include "physics/AcceptedRanges.h"
#include "physics/Conductivity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& message) {
    throw std::runtime_error(message.toStdString());
}

// The file's text: decoded by its byte-order mark, else as UTF-8; bytes that are not text
// become NUL characters, which no line may hold.
QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read the soil catalogue " + path + ": " + file.errorString());
    const QByteArray bytes = file.readAll();
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8),
                          QStringConverter::Flag::ConvertInvalidToNull);
    return decode(bytes);
}

// Splits a line at its commas; a field in double quotes may hold commas and "" for a quote.
// Returns false on a quote left open.
bool splitFields(const QString& line, QStringList& fields) {
    // The line Loam,"a ""b"", c",20 gives three fields: Loam, then a "b", c and then 20.
    fields.clear();
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c != '"')
                field += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                field += line[++i];
            else
                quoted = false;
        } else if (c == ',') {
            fields << field.trimmed();
            field.clear();
        } else if (c == '"' && field.trimmed().isEmpty()) {
            // A quote opens a quoted field only when nothing but blanks came before it, and those
            // are dropped; a quote after other text is kept as a character.
            field.clear();
            quoted = true;
        } else {
            field += c;
        }
    }
    // The last field has no comma after it. An empty line thus gives one empty field, never an
    // empty list, so first() is valid in the caller.
    fields << field.trimmed();
    return !quoted;
}

bool allEmpty(const QStringList& fields) {
    for (const QString& f : fields)
        if (!f.isEmpty())
            return false;
    return true;
}

// Holds the state of one pass over one file, so a new catalogue needs a new Parser. It fills the
// catalogue through a reference, which must outlive it.
class Parser {
public:
    explicit Parser(SoilCatalogue& into) : catalogue(into) {}

    void line(const QString& text, int number) {
        lineNumber = number;
        where = QString("%1 line %2").arg(catalogue.path).arg(number);
        if (text.contains(QChar(0)))
            fail(where + ": not text in UTF-8 (or with a byte-order mark)");
        const QString trimmed = text.trimmed();
        // Tested before the line is split, so that an unpaired quote in a comment is no error.
        if (trimmed.startsWith('#')) {
            comment(trimmed.mid(1));
            return;
        }
        QStringList fields;
        if (!splitFields(text, fields))
            fail(where + ": a quoted field is not closed");
        if (allEmpty(fields))
            return;
        // Catches a comment that a spreadsheet put in quotes because of its commas: the line "#
        // Source: a, b",, starts with a quote and passes the test above, but its first field
        // starts with '#'.
        if (fields.first().startsWith('#')) // a comment cell of a spreadsheet
            comment(fields.join(' ').mid(1));
        else if (!headerSeen)
            header(fields);
        else
            soil(fields);
    }

    void finish() {
        if (catalogue.soils.empty())
            fail(catalogue.path + ": no soils (give the header line, then one soil a line)");
        catalogue.source = comments.isEmpty()
                               ? QString("None named: the catalogue %1 has no comment lines.")
                                     .arg(QFileInfo(catalogue.path).fileName())
                               : comments.join(' ');
    }

private:
    // Drops the commas a spreadsheet adds to fill the row: "Source A,,," becomes "Source A". Empty
    // comments are not kept, so a file with bare '#' lines alone still counts as naming no source.
    void comment(const QString& text) {
        QString t = text.trimmed();
        while (t.endsWith(','))
            t.chop(1);
        if (!t.trimmed().isEmpty())
            comments << t.trimmed();
    }

    void header(const QStringList& fields) {
        // The order of the columns must match as well as their names, since soil() reads the
        // fields by position.
        if (columns(fields).join(',').compare(SoilCatalogue::header().join(','),
                                              Qt::CaseInsensitive) != 0)
            fail(where + ": expected the header line " + SoilCatalogue::header().join(','));
        headerSeen = true;
    }

    // The fields without the empty ones a spreadsheet adds after the last column.
    static QStringList columns(QStringList fields) {
        // Stops at the header's width, so an empty field among the nine columns stays in place; an
        // extra field that holds text stays too and fails the comparison or count that follows.
        while (fields.size() > SoilCatalogue::header().size() && fields.last().isEmpty())
            fields.removeLast();
        return fields;
    }

    double number(const QStringList& fields, int column) const {
        bool ok = false;
        const double value = fields[column].toDouble(&ok);
        if (!ok || !std::isfinite(value))
            fail(QString("%1: %2 is not a number: \"%3\"")
                     .arg(where, SoilCatalogue::header()[column], fields[column]));
        return value;
    }

    void soil(const QStringList& all) {
        const QStringList f = columns(all);
        if (f.size() != SoilCatalogue::header().size())
            fail(QString("%1: expected %2 comma-separated fields (%3), found %4")
                     .arg(where)
                     .arg(SoilCatalogue::header().size())
                     .arg(SoilCatalogue::header().join(','))
                     .arg(f.size()));
        SoilRecord s;
        s.name = f[0];
        s.texture = f[1];
        s.clayPercent = number(f, 2);
        s.classification = f[3];
        // Ks is given per day and kept per hour: 24 cm/day becomes 1 cm/h.
        s.parameters = {number(f, 4), number(f, 5), number(f, 6), number(f, 7),
                        Conductivity::cmPerHourFromCmPerDay(number(f, 8))};
        check(s);
        catalogue.soils.push_back(s);
    }

    void check(const SoilRecord& s) {
        if (s.name.isEmpty())
            fail(where + ": the soil has no name");
        // Case is folded because find() ignores it: "Loam" and "loam" would otherwise both be
        // stored and the second never found.
        const QString key = s.name.toCaseFolded();
        if (lineOfName.contains(key))
            fail(QString("%1: %2 is already on line %3").arg(where, s.name).arg(lineOfName[key]));
        lineOfName[key] = lineNumber;
        if (!(s.clayPercent >= 0 && s.clayPercent <= 100))
            fail(where + ": ClayPercent must be 0 to 100");
        const QString problem = SoilCatalogue::problem(s.parameters);
        if (!problem.isEmpty())
            fail(where + ": " + problem);
    }

    SoilCatalogue& catalogue;
    QString where;
    int lineNumber = 0;
    QStringList comments;
    QHash<QString, int> lineOfName;
    bool headerSeen = false;
};

} // namespace

SoilCatalogue SoilCatalogue::load(const QString& path) {
    SoilCatalogue catalogue;
    catalogue.path = path;
    Parser parser(catalogue);
    // "\r\n" comes first in the pattern so that it counts as one line end; otherwise the line
    // numbers in messages would run ahead.
    const QStringList lines = readText(path).split(QRegularExpression("\r\n|\r|\n"));
    for (int i = 0; i < lines.size(); ++i)
        parser.line(lines[i], i + 1);
    parser.finish();
    return catalogue;
}

// Found from the executable's folder, so that no path of the build is compiled in: the
// catalogue installed with the program (share/ombrix beside bin/), else the copy in the
// build's program folder beside the tools' and the tests' folders. The installed path when
// there is none, for the message that names it.
QString SoilCatalogue::defaultPath() {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString installed =
        QDir::cleanPath(folder + QStringLiteral("/" OMBRIX_DATA_FROM_BINDIR "/soils.csv"));
    const QString built = QDir::cleanPath(folder + QStringLiteral("/../ombrix/soils.csv"));
    return QFileInfo::exists(installed) || !QFileInfo::exists(built) ? installed : built;
}

// The positions matter: soil() takes the fields by index 0 to 8, so a column added or moved here
// needs the same change there.
const QStringList& SoilCatalogue::header() {
    static const QStringList names{
        "Name", "Texture", "ClayPercent", "Classification", "ThetaR", "ThetaS", "Alpha", "N", "Ks"};
    return names;
}

QString SoilCatalogue::problem(const VanGenuchtenParameters& p) {
    return AcceptedRanges::soilProblem(p);
}

// The pointer leads into `soils` and holds only while that vector is unchanged and the catalogue
// lives.
const SoilRecord* SoilCatalogue::find(const QString& name) const {
    for (const SoilRecord& s : soils)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}
