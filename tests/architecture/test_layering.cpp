// The layering of ARCHITECTURE.md, checked against the code: its table "Libraries and their
// order" gives each library's folder and, in backticks in the "uses" column, the folders whose
// headers the library includes. Every `#include "folder/..."` of the production code (not the
// tests, benchmarks or fuzz targets) must name its own library or one the table lets it use;
// every use the table lists must be needed by an include, and lie above the library in the
// table.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>
#include <vector>

namespace {

// One row of the table. `folder` stays empty when the second column has nothing in backticks, and
// `uses` keeps the order of the third column.
struct Library {
    QString folder;
    QStringList uses;
};

// A file that cannot be opened reads as empty text. For ARCHITECTURE.md that leaves an empty
// table, which problems() reports, so a wrong root does not pass unnoticed.
QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Only text between a pair of backticks counts, without the backticks. A cell with plain words
// such as "Qt Core" gives an empty list, so outside libraries can stand in the table without being
// checked.
QStringList inBackticks(const QString& text) {
    QStringList names;
    static const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    for (const QRegularExpressionMatch& match : quoted.globalMatch(text))
        names << match.captured(1);
    return names;
}

// The rows of the table under the section's heading, in order: its second column's folder,
// the folders in backticks of its third.
std::vector<Library> readTable(const QString& markdown) {
    std::vector<Library> table;
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    // The heading has to fill a whole line exactly as written here, otherwise the table comes back
    // empty.
    const qsizetype heading = lines.indexOf(QStringLiteral("## Libraries and their order"));
    if (heading < 0)
        return table;
    qsizetype line = heading + 1;
    // Skips the text between the heading and the table. Without a table the index ends at
    // lines.size(), and the step of 2 below only moves it further, so no row is read.
    while (line < lines.size() && !lines[line].startsWith(QLatin1Char('|')))
        ++line;
    // The step of 2 passes the header row and the |---| row. The first line without a leading bar
    // ends the table, so a later table of the document is not read as libraries.
    for (line += 2; line < lines.size() && lines[line].startsWith(QLatin1Char('|')); ++line) {
        // The leading bar makes cell 0 empty: in "| `high` | `high` | `low` | the top |" the
        // folder is cells[2] and the uses are cells[3]. A row with fewer than four cells has no
        // cells[3] and is skipped.
        const QStringList cells = lines[line].split(QLatin1Char('|'));
        if (cells.size() < 4)
            continue;
        const QStringList folder = inBackticks(cells[2]);
        // value(0) gives an empty string when the cell names no folder; the row is kept so that
        // checkTable() can report it.
        table.push_back({folder.value(0), inBackticks(cells[3])});
    }
    return table;
}

// The folder of the table's library that holds the path: the longest that it starts with.
QString libraryOf(const std::vector<Library>& table, const QString& path) {
    // The slash added to the folder keeps `data` from matching "database/A.h". With both
    // `platform` and `platform/core` in the table, "platform/core/A.h" belongs to the second. The
    // result is empty when no folder fits.
    QString found;
    for (const Library& library : table)
        if (path.startsWith(library.folder + QLatin1Char('/')) &&
            library.folder.size() > found.size())
            found = library.folder;
    return found;
}

// The folders of the root that hold production code: not hidden, not a build folder, not the
// tests, benchmarks or fuzz targets.
QStringList productionFolders(const QString& root) {
    static const QStringList elsewhere{QStringLiteral("tests"), QStringLiteral("bench"),
                                       QStringLiteral("fuzz")};
    QStringList folders;
    // entryList() leaves out hidden folders unless asked for them. The prefix test drops "build"
    // as well as names like "build-release".
    for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!elsewhere.contains(name) && !name.startsWith(QLatin1String("build")))
            folders << name;
    return folders;
}

// Every *.cpp and *.h of the production code below the root, relative to it: not in a tests
// folder, not a benchmark (bench_*.cpp).
QStringList productionSources(const QString& root) {
    QStringList sources;
    const QDir top(root);
    // Only folders are searched, so a source lying directly in the root is not checked.
    for (const QString& folder : productionFolders(root)) {
        QDirIterator it(top.filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // The path has to be relative to the root, because libraryOf() compares its beginning
            // with the table's folders.
            const QString path = top.relativeFilePath(it.next());
            const QStringList parts = path.split(QLatin1Char('/'));
            if (!parts.contains(QStringLiteral("tests")) &&
                !parts.last().startsWith(QLatin1String("bench_")))
                sources << path;
        }
    }
    // A directory is listed in no guaranteed order; sorting gives the problems the same order on
    // every run.
    sources.sort();
    return sources;
}

// Takes the path of includes in quotes; one in angle brackets, such as <QString>, does not match.
// Without MultilineOption the ^ would match only at the start of the text and later includes would
// be missed.
QStringList projectIncludes(const QString& text) {
    QStringList includes;
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : include.globalMatch(text))
        includes << match.captured(1);
    return includes;
}

// Compares one source tree with its table. The constructor reads the table; problems() then checks
// the table itself, the includes of the sources, and last whether the listed uses are needed.
// Findings gather in members that are not cleared, so call problems() once per object.
class LayeringCheck {
public:
    explicit LayeringCheck(const QString& root)
        : m_root(root), m_table(readTable(readText(root + QStringLiteral("/ARCHITECTURE.md")))) {}

    // Every disagreement of the table and the code, one line each.
    QStringList problems() {
        if (m_table.empty())
            return {QStringLiteral("ARCHITECTURE.md has no table under \"Libraries and their "
                                   "order\"")};
        checkTable();
        const QStringList sources = productionSources(m_root);
        if (sources.isEmpty())
            m_problems << QStringLiteral("no production sources below ") + m_root;
        for (const QString& source : sources)
            checkIncludes(source);
        // Has to follow the loop over the sources, which fills m_used; run earlier, it would
        // report the listed uses as not needed.
        checkUsesNeeded();
        return m_problems;
    }

private:
    void checkTable() {
        QStringList above;
        for (const Library& library : m_table) {
            if (library.folder.isEmpty())
                m_problems << QStringLiteral("ARCHITECTURE.md: a row of the table names no folder");
            for (const QString& use : library.uses)
                if (!above.contains(use))
                    m_problems << QStringLiteral("ARCHITECTURE.md: %1 uses %2, which is not a "
                                                 "library above it")
                                      .arg(library.folder, use);
            // Added only after the row's own uses are checked, so a library that lists itself is
            // reported too.
            above << library.folder;
        }
    }

    // The pointer leads into m_table, which does not change after construction. checkIncludes()
    // uses it without a null test because its folder was found by libraryOf() in the same table.
    const Library* library(const QString& folder) const {
        for (const Library& library : m_table)
            if (library.folder == folder)
                return &library;
        return nullptr;
    }

    void checkIncludes(const QString& source) {
        const QString from = libraryOf(m_table, source);
        if (from.isEmpty()) {
            m_problems << source + QStringLiteral(" is in no library of ARCHITECTURE.md");
            return;
        }
        for (const QString& include : projectIncludes(readText(m_root + '/' + source))) {
            // Includes are resolved like source paths, so they have to be written from the root: a
            // bare "Low.h" is reported as being in no library.
            const QString to = libraryOf(m_table, include);
            if (to.isEmpty())
                m_problems << QStringLiteral("%1 includes \"%2\", which is in no library of "
                                             "ARCHITECTURE.md")
                                  .arg(source, include);
            else if (to != from && !library(from)->uses.contains(to))
                m_problems << QStringLiteral("%1 includes \"%2\": ARCHITECTURE.md does not let "
                                             "%3 use %4")
                                  .arg(source, include, from, to);
            else if (to != from)
                m_used[from].insert(to);
        }
    }

    void checkUsesNeeded() {
        // For a library without a recorded use, m_used[] creates an empty set, so its listed uses
        // are reported.
        for (const Library& library : m_table)
            for (const QString& use : library.uses)
                if (!m_used[library.folder].count(use))
                    m_problems << QStringLiteral("ARCHITECTURE.md: %1 lists %2, but no include "
                                                 "of %1 needs it")
                                      .arg(library.folder, use);
    }

    QString m_root;
    std::vector<Library> m_table;
    // By library, the other libraries its includes reach with the table's leave. A forbidden
    // include is not entered, as it is already a problem of its own.
    std::map<QString, std::set<QString>> m_used;
    QStringList m_problems;
};

// Creates the missing parent folders first, as QFile does not. A failure aborts the run, so a test
// never judges a half-written tree.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

} // namespace

class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void findsWhatBreaksTheTable_data();
    void findsWhatBreaksTheTable();
    void productionCodeKeepsTheTable();
};

// A tree of two libraries, `low` and `high` above it, where `high/High.cpp` includes the
// file given and the table lists the uses given.
void TestLayering::findsWhatBreaksTheTable_data() {
    QTest::addColumn<QByteArray>("highUses");
    QTest::addColumn<QByteArray>("lowUses");
    QTest::addColumn<QByteArray>("highIncludes");
    QTest::addColumn<QByteArray>("lowIncludes");
    QTest::addColumn<QString>("problem");
    QTest::newRow("allowed") << QByteArray("`low`") << QByteArray("Qt Core")
                             << QByteArray("low/Low.h") << QByteArray("low/Low.h") << QString();
    QTest::newRow("use not listed")
        << QByteArray("Qt Core") << QByteArray("") << QByteArray("low/Low.h")
        << QByteArray("low/Low.h")
        << "high/High.cpp includes \"low/Low.h\": ARCHITECTURE.md does not let high use low";
    QTest::newRow("upward include")
        << QByteArray("`low`") << QByteArray("") << QByteArray("low/Low.h")
        << QByteArray("high/High.h")
        << "low/Low.cpp includes \"high/High.h\": ARCHITECTURE.md does not let low use high";
    // The table lets low use high, so the include itself passes and only the order of the rows is
    // reported.
    QTest::newRow("use below") << QByteArray("`low`") << QByteArray("`high`")
                               << QByteArray("low/Low.h") << QByteArray("high/High.h")
                               << "ARCHITECTURE.md: low uses high, which is not a library above it";
    // high includes only its own header, which needs no entry in the table, so its use of low
    // stays unneeded.
    QTest::newRow("use not needed")
        << QByteArray("`low`") << QByteArray("") << QByteArray("high/High.h")
        << QByteArray("low/Low.h")
        << "ARCHITECTURE.md: high lists low, but no include of high needs it";
    QTest::newRow("folder of no library")
        << QByteArray("`low`") << QByteArray("") << QByteArray("low/Low.h")
        << QByteArray("middle/Middle.h")
        << "low/Low.cpp includes \"middle/Middle.h\", which is in no library of ARCHITECTURE.md";
}

void TestLayering::findsWhatBreaksTheTable() {
    QFETCH(QByteArray, highUses);
    QFETCH(QByteArray, lowUses);
    QFETCH(QByteArray, highIncludes);
    QFETCH(QByteArray, lowIncludes);
    QFETCH(QString, problem);
    const QTemporaryDir root;
    // The text before the table and the second table after it test where readTable() starts and
    // stops: read as a row, "| a | `b` | `c` | d |" would add a problem about b using c.
    writeFile(root.filePath("ARCHITECTURE.md"),
              "# Architecture\n\n## Libraries and their order\n\nText.\n\n"
              "| library | folder | uses | what it holds |\n|---|---|---|---|\n"
              "| `low` | `low` | " +
                  lowUses + " | the bottom |\n| `high` | `high` | " + highUses +
                  " | the top |\n\n## Next\n\n| a | `b` | `c` | d |\n");
    writeFile(root.filePath("low/Low.h"), "#pragma once\n");
    writeFile(root.filePath("high/High.h"), "#pragma once\n");
    writeFile(root.filePath("low/Low.cpp"), "#include \"" + lowIncludes + "\"\n");
    writeFile(root.filePath("high/High.cpp"),
              "#include <QString>\n#include \"" + highIncludes + "\"\n#include \"high/High.h\"\n");
    // Tests, benchmarks and fuzz targets may include anything.
    writeFile(root.filePath("low/tests/test_low.cpp"), "#include \"high/High.h\"\n");
    writeFile(root.filePath("low/bench_low.cpp"), "#include \"high/High.h\"\n");
    writeFile(root.filePath("fuzz/Target.cpp"), "#include \"high/High.h\"\n");
    const QStringList found = LayeringCheck(root.path()).problems();
    // The whole list is compared, so a case also fails when its one fault brings a second message.
    // An empty problem stands for no message at all.
    QCOMPARE(found, problem.isEmpty() ? QStringList() : QStringList{problem});
}

void TestLayering::productionCodeKeepsTheTable() {
    // The macro has to expand to a string literal, as QStringLiteral takes nothing else.
    const QStringList problems = LayeringCheck(QStringLiteral(OMBRIX_SOURCE_DIR)).problems();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestLayering)
#include "test_layering.moc"
