// Checks of the scenario document: a saved scenario opens as it was saved, its layers and its
// dripper too, a document of the uniform format opens without a layers' table and with the
// default dripper, a failed save keeps the old file, and newer, damaged and foreign files are
// refused naming the file; an emitter row keeps its extents, the hour its bulbs meet and its
// three-dimensional fields, a line source its shape.
#include "physics/RowScenario.h"
#include "physics/WetgenSettings.h"
#include "scenario/ScenarioDocument.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A buried emitter in a uniform soil with the dripper left at its default, so that the document
// fits the first format. The watering ends at 1 + 0.5 + 0.75 = 2.25 h, inside the 3 hours
// followed, and the initial water content of 0.2 lies between the soil's 0.078 and 0.43. The
// conductivity is divided by 24 because the inputs take cm/h: 24.96 cm a day is 1.04.
ScenarioDocument computed() {
    ScenarioDocument d;
    d.inputs.soilName = "Loam";
    d.inputs.soil = {0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
    d.inputs.flowRate = 1.6;
    d.inputs.buried = true;
    d.inputs.emitterDepth = 0.3;
    d.inputs.watering = {1, 0.5, 0.75};
    d.inputs.hours = 3;
    d.inputs.initial = ScenarioInputs::Initial::WaterContent;
    d.inputs.initialValue = 0.2;
    d.result = Scenario::run(d.inputs.plan(), WetgenSettings().refined(0.5));
    return d;
}

// Loam over sand from 0.2 m over sandy loam from 0.45 m.
ScenarioDocument layered() {
    ScenarioDocument d;
    d.inputs.soilName = "Loam";
    d.inputs.soil = {0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
    // The tops are in cm. In the file and in messages the surface soil counts as layer 1, so the
    // sandy loam here is layer 3.
    d.inputs.layers = {{"Sand", {0.045, 0.43, 0.145, 2.68, 712.8 / 24, 0}, 20},
                       {"Sandy Loam", {0.065, 0.41, 0.075, 1.89, 106.1 / 24, 0}, 45}};
    d.inputs.watering = {1};
    d.inputs.hours = 1;
    d.result = Scenario::run(d.inputs.plan(), WetgenSettings().refined(0.5));
    return d;
}

// Loam, 2 L/h on the surface, emitters 0.2 m apart, two hours of watering, coarse cells.
ScenarioDocument row() {
    ScenarioInputs in;
    in.soilName = "Loam";
    in.soil = {0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
    in.emitters = ScenarioInputs::Emitters::Row;
    in.spacing = 0.2;
    in.watering = {2};
    in.hours = 2;
    // The spacing is given twice, as 0.2 m in the inputs and as 20 cm to the solver, because the
    // plan does not carry it; the two must agree.
    return ScenarioDocument::ofRow(in,
                                   RowScenario::run(in.plan(), 20, WetgenSettings().refined(0.5)));
}

// Four bytes for each float. Comparing bytes lets a NaN equal itself, which comparing floats would
// not.
QByteArray bitsOf(const std::vector<float>& values) {
    return QByteArray(reinterpret_cast<const char*>(values.data()), qsizetype(values.size() * 4));
}

// Reads the version with plain SQL, so that a check of the format written does not depend on
// ScenarioDocument::open. Gives 0 when the file does not open or has no such entry.
int versionOf(const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version");
    db.setDatabaseName(path);
    int version = 0;
    if (db.open()) {
        QSqlQuery q("SELECT Value FROM Format WHERE Key = 'Version'", db);
        version = q.next() ? q.value(0).toInt() : 0;
    }
    // Qt wants no handle or query left on a connection when it is removed: the query ended with
    // its block, and this lets go of the handle.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("version");
    return version;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Changes a file behind the document's back. The inner block ends the handle and the query before
// the connection is removed. A failing QVERIFY marks the test as failed but returns from this
// function alone.
void edit(const QString& path, const QString& sql) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "edit");
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY2(q.exec(sql), qPrintable(sql));
    }
    QSqlDatabase::removeDatabase("edit");
}

} // namespace

// The tests share two documents and their files, computed and saved once by initTestCase, which Qt
// Test runs first. A test that changes a file works on a copy or on one it saved itself, so
// `saved` and `savedProfile` stay as written and the tests do not depend on their order. refused
// runs once for each row of refused_data.
class TestScenarioDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openGivesWhatWasSaved();
    void layersKept();
    void uniformFormatOpensWithoutLayersTable();
    void dripperKept();
    void rowKept();
    void lineSourceKeepsItsShape();
    void failedSaveKeepsTheOldFile();
    void refused_data();
    void refused();

private:
    QTemporaryDir folder;
    ScenarioDocument document, profile;
    QString saved, savedProfile;
};

void TestScenarioDocument::initTestCase() {
    document = computed();
    saved = folder.filePath("loam.ombrix");
    document.save(saved);
    profile = layered();
    savedProfile = folder.filePath("layers.ombrix");
    profile.save(savedProfile);
}

void TestScenarioDocument::openGivesWhatWasSaved() {
    const ScenarioDocument back = ScenarioDocument::open(saved);
    const ScenarioInputs &a = back.inputs, &b = document.inputs;
    QCOMPARE(a.soilName, b.soilName);
    QCOMPARE(a.soil.thetaR, b.soil.thetaR);
    QCOMPARE(a.soil.Ks, b.soil.Ks);
    QCOMPARE(a.soil.n, b.soil.n);
    QCOMPARE(a.flowRate, b.flowRate);
    QCOMPARE(a.buried, b.buried);
    QCOMPARE(a.emitterDepth, b.emitterDepth);
    QCOMPARE(a.watering, b.watering);
    QCOMPARE(a.hours, b.hours);
    QCOMPARE(a.initial, b.initial);
    QCOMPARE(a.initialValue, b.initialValue);
    QCOMPARE(back.result.initialTheta, document.result.initialTheta);
    QCOMPARE(back.result.summary.threshold, document.result.summary.threshold);
    QCOMPARE(back.result.summary.hours.size(), size_t(3));
    for (size_t k = 0; k < 3; ++k) {
        // QCOMPARE lets two doubles differ by a tiny relative amount, so these extents are
        // compared less strictly than the fields below.
        const HourResult &h = back.result.summary.hours[k], &g = document.result.summary.hours[k];
        QCOMPARE(h.hour, g.hour);
        QCOMPARE(h.r, g.r);
        QCOMPARE(h.zminus, g.zminus);
        QCOMPARE(h.stored, g.stored);
        const WaterField &f = back.result.fields[k], &e = document.result.fields[k];
        QCOMPARE(f.rFaces, e.rFaces);
        QCOMPARE(f.zFaces, e.zFaces);
        // Equal as bits: the cavity's NaN too.
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(f.theta.data()), f.theta.size() * 4),
                 QByteArray(reinterpret_cast<const char*>(e.theta.data()), e.theta.size() * 4));
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(f.head.data()), f.head.size() * 4),
                 QByteArray(reinterpret_cast<const char*>(e.head.data()), e.head.size() * 4));
    }
}

void TestScenarioDocument::layersKept() {
    QCOMPARE(versionOf(savedProfile), ScenarioDocument::layeredFormat);
    const ScenarioDocument back = ScenarioDocument::open(savedProfile);
    QCOMPARE(back.inputs.layers.size(), size_t(2));
    for (size_t k = 0; k < 2; ++k) {
        const SoilLayer &a = back.inputs.layers[k], &b = profile.inputs.layers[k];
        QCOMPARE(a.name, b.name);
        QCOMPARE(a.top, b.top);
        // Pointers to members let one loop compare the six parameters of both soils.
        for (const auto field : {&VanGenuchtenParameters::thetaR, &VanGenuchtenParameters::thetaS,
                                 &VanGenuchtenParameters::alpha, &VanGenuchtenParameters::n,
                                 &VanGenuchtenParameters::Ks, &VanGenuchtenParameters::airEntry})
            QCOMPARE(a.soil.*field, b.soil.*field);
    }
    // The kept profile computes the scenario that was saved.
    const ScenarioResult again = Scenario::run(back.inputs.plan(), WetgenSettings().refined(0.5));
    // The settings have to be those of layered(), since other cells could give another extent.
    QCOMPARE(again.summary.hours.back().zplus, profile.result.summary.hours.back().zplus);
}

// A uniform scenario is written in the first format, which older programs read; a file of
// that format from before the layers' table opens as a uniform soil.
void TestScenarioDocument::uniformFormatOpensWithoutLayersTable() {
    QCOMPARE(versionOf(saved), ScenarioDocument::uniformFormat);
    const QString path = folder.filePath("older.ombrix");
    QVERIFY(QFile::copy(saved, path));
    // The copy must be writable before SQLite can change it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Dropping a table that does not exist is an error, so this also shows that a uniform document
    // is saved with a layers' table.
    edit(path, "DROP TABLE Layers");
    const ScenarioDocument back = ScenarioDocument::open(path);
    QVERIFY(back.inputs.layers.empty());
    QCOMPARE(back.result.summary.hours.size(), size_t(3));
}

// A buried emitter's own dripper is written in the format that first holds it, and computes the
// scenario that was saved; a document from before the dripper could be chosen had the default.
void TestScenarioDocument::dripperKept() {
    QCOMPARE(versionOf(saved), ScenarioDocument::uniformFormat); // buried, default dripper
    ScenarioDocument d;
    d.inputs = document.inputs;
    // Both values differ from the solver's defaults, which is what calls for the dripper format;
    // the head stays within its range of 1 to 50 m.
    d.inputs.inletHead = 1.5;
    d.inputs.emitterExponent = 0.2;
    d.inputs.hours = 1;
    // The copied schedule ends at 2.25 h, beyond the single hour followed here.
    d.inputs.watering = {1};
    const WetgenSettings coarse = WetgenSettings().refined(0.5);
    // The plan does not hold the dripper, so without inputs.settings the solver would run with the
    // default one.
    d.result = Scenario::run(d.inputs.plan(), d.inputs.settings(coarse));
    const QString path = folder.filePath("dripper.ombrix");
    d.save(path);
    QCOMPARE(versionOf(path), ScenarioDocument::dripperFormat);
    const ScenarioDocument back = ScenarioDocument::open(path);
    QCOMPARE(back.inputs.inletHead, 1.5);
    QCOMPARE(back.inputs.emitterExponent, 0.2);
    const ScenarioResult again = Scenario::run(back.inputs.plan(), back.inputs.settings(coarse));
    // The water delivered depends on the dripper, so the opened values have to reach the solver
    // for this to agree.
    QCOMPARE(again.summary.hours.back().delivered, d.result.summary.hours.back().delivered);
    // Its format needs the dripper.
    edit(path, "DELETE FROM Inputs WHERE Key = 'EmitterExponent'");
    QVERIFY_THROWS_EXCEPTION(DocumentError, ScenarioDocument::open(path));

    const QString older = folder.filePath("before-dripper.ombrix");
    QVERIFY(QFile::copy(saved, older));
    QFile::setPermissions(older, QFile::ReadOwner | QFile::WriteOwner);
    // Taking these entries out of a document of the first format is no damage, unlike above: open
    // falls back on the defaults.
    edit(older, "DELETE FROM Inputs WHERE Key IN ('InletHeadM', 'EmitterExponent')");
    const ScenarioDocument old = ScenarioDocument::open(older);
    // The solver's head is in cm, the inputs' in m.
    QCOMPARE(old.inputs.inletHead, WetgenSettings().inletHead / 100);
    QCOMPARE(old.inputs.emitterExponent, WetgenSettings().emitterExponent);
}

// The row's document: its inputs, its extents with the water balance, the hour its bulbs meet
// and its fields as the window shows them (in the steps the document keeps).
void TestScenarioDocument::rowKept() {
    const ScenarioDocument d = row();
    const QString path = folder.filePath("row.ombrix");
    d.save(path);
    QCOMPARE(versionOf(path), ScenarioDocument::emittersFormat);
    const ScenarioDocument back = ScenarioDocument::open(path);
    QCOMPARE(back.inputs.emitters, ScenarioInputs::Emitters::Row);
    QCOMPARE(back.inputs.spacing, 0.2);
    // Makes sure the bulbs do meet within the two hours, so that the next line compares a real
    // hour.
    QVERIFY(d.row.mergedHour > 0);
    QCOMPARE(back.row.mergedHour, d.row.mergedHour);
    QCOMPARE(back.row.hours.size(), size_t(2));
    QCOMPARE(back.row.fields.size(), size_t(2));
    for (size_t k = 0; k < 2; ++k) {
        const RowHour &a = back.row.hours[k], &b = d.row.hours[k];
        QCOMPARE(a.along, b.along);
        QCOMPARE(a.acrossMidpoint, b.acrossMidpoint);
        QCOMPARE(a.zplusMidpoint, b.zplusMidpoint);
        QCOMPARE(a.stored, b.stored);
        // The result keeps the row's half-width across as its radius, so the opened summary is
        // compared with the row's own hours.
        QCOMPARE(back.result.summary.hours[k].r, b.across);
        const RowField &f = back.row.fields[k], &e = d.row.fields[k];
        QCOMPARE(f.xFaces, e.xFaces);
        QCOMPARE(f.yFaces, e.yFaces);
        QCOMPARE(f.zFaces, e.zFaces);
        // Equality to the bit is possible because ofRow has already put the fields of `d` in the
        // steps the file keeps; the solver's raw fields might differ from the opened ones.
        QCOMPARE(bitsOf(f.theta), bitsOf(e.theta));
    }
    // Only the row's table loses its second hour. The results in Hours are still whole, so the
    // message has to speak of the row's results.
    edit(path, "DELETE FROM RowHours WHERE Hour = 2");
    try {
        ScenarioDocument::open(path);
        QFAIL("opened");
    } catch (const DocumentError& e) {
        QVERIFY2(QString(e.what()).endsWith("is damaged: it lacks hours of its row's results."),
                 e.what());
    }
}

// A line source's fields are cross-sections of a metre of line, as computed.
void TestScenarioDocument::lineSourceKeepsItsShape() {
    ScenarioDocument d;
    d.inputs.soilName = "Loam";
    d.inputs.soil = {0.078, 0.43, 0.036, 1.56, 24.96 / 24, 0};
    d.inputs.emitters = ScenarioInputs::Emitters::Line;
    d.inputs.watering = {1};
    d.inputs.hours = 1;
    d.result = Scenario::run(d.inputs.plan(), WetgenSettings().refined(0.5));
    const QString path = folder.filePath("line.ombrix");
    d.save(path);
    const ScenarioDocument back = ScenarioDocument::open(path);
    QCOMPARE(back.inputs.emitters, ScenarioInputs::Emitters::Line);
    // The shape belongs to the field as well as to the inputs, so it is checked in both.
    QCOMPARE(back.result.fields.front().shape, EmitterGeometry::Shape::Line);
    // Either side uses its own initial water content, so the sum covers the opened field and
    // initialTheta together.
    QCOMPARE(back.result.fields.front().gainedWater(back.result.initialTheta),
             d.result.fields.front().gainedWater(d.result.initialTheta));
}

void TestScenarioDocument::failedSaveKeepsTheOldFile() {
    const QString path = folder.filePath("kept.ombrix");
    QVERIFY(QFile::copy(saved, path));
    const QByteArray before = bytesOf(path);
    // Hidden files are listed too, so a temporary file left behind would show whatever its name.
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    try {
        // The document has to outgrow this limit for the save to fail. The object lives only
        // inside the try block, ahead of the checks below.
        const FileSizeLimit fullDisc(16 * 1024);
        document.save(path);
        QFAIL("a save onto a full disc succeeded");
    } catch (const DocumentError& e) {
        // Only the start is compared, as the reason after the colon comes from the system.
        QVERIFY2(QString(e.what()).startsWith("Cannot save " + path + ": "), e.what());
    }
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

// A row either has SQL, run on a copy of a saved document, or bytes, written as the whole file;
// `layers` picks which document is copied. The row's name becomes the file's name in refused, so
// it must be unique and usable as one. Messages are compared by their start, so a row may stop
// where SQLite's own wording begins.
void TestScenarioDocument::refused_data() {
    // The row's SQL edits a copy of the saved document; %F is the copy's path.
    QTest::addColumn<bool>("layers");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const auto copy = [](const char* name, const QString& sql, const QString& message) {
        QTest::newRow(name) << false << sql << QByteArray() << message;
    };
    const auto copyLayers = [](const char* name, const QString& sql, const QString& message) {
        QTest::newRow(name) << true << sql << QByteArray() << message;
    };
    // One above formatVersion: a new format moves both this 5 and the 4 in the message.
    copy("newer version", "UPDATE Format SET Value = 5 WHERE Key = 'Version'",
         "%F was written by a newer version of Ombrix (scenario format 5; this version reads "
         "format 4 and older).");
    copy("version 0", "UPDATE Format SET Value = 0 WHERE Key = 'Version'",
         "%F is damaged: its format version is not one of a scenario.");
    // The same drop is accepted in a document of the first format; here the layered format makes
    // the table necessary.
    copyLayers("layers' table missing", "DROP TABLE Layers",
               "%F is damaged or not an Ombrix scenario: no such table: Layers");
    copyLayers("a layer's word for a number", "UPDATE Layers SET N = 'fine' WHERE Layer = 3",
               "%F is damaged: a layer's values are not numbers.");
    // Moving the top of layer 3 from 45 to 10 cm puts it above the 20 cm of layer 2. The numbers
    // are readable, so it is the check of the whole profile that refuses them, in metres.
    copyLayers(
        "layers out of order", "UPDATE Layers SET TopCm = 10 WHERE Layer = 3",
        "%F is damaged: The soil profile is not valid: layer 3 (Sandy Loam): its top at 0.1 m "
        "is not below the top of the layer above it, 0.2 m.");
    copy("another program's", "UPDATE Format SET Value = 'Other' WHERE Key = 'Program'",
         "%F is not an Ombrix scenario.");
    copy("an input missing", "DELETE FROM Inputs WHERE Key = 'FlowRate'",
         "%F is damaged: it has no FlowRate.");
    // 80 is a proper number, so it passes the reading and is refused by ScenarioInputs::problem,
    // whose sentence ends the message.
    copy("an input out of range", "UPDATE Inputs SET Value = 80 WHERE Key = 'FlowRate'",
         "%F is damaged: The flow rate must be from 0.1 to 50 L/h.");
    // The copied document is of the first format, yet the dripper it holds is checked too: 0.5 is
    // below 1.
    copy("a dripper out of range", "UPDATE Inputs SET Value = 0.5 WHERE Key = 'InletHeadM'",
         "%F is damaged: The inlet head (m) must be a number from 1 to 50.");

    copy("a word for a number", "UPDATE Inputs SET Value = 'wet' WHERE Key = 'ThetaS'",
         "%F is damaged: ThetaS is not a number.");
    // Two hours of results are left for a total time of 3.
    copy("an hour missing", "DELETE FROM Hours WHERE Hour = 2",
         "%F is damaged: it lacks hours of its results.");
    // There are still three fields, but they are numbered 1, 2 and 7.
    copy("a field of another hour", "UPDATE Fields SET Hour = 7 WHERE Hour = 3",
         "%F is damaged: its hours are not 1 to its total time.");
    // On a blob substr counts bytes: the first 40 of the compressed field stay, so the entry
    // exists but cannot give the whole field.
    copy("a field cut short", "UPDATE Fields SET Field = substr(Field, 1, 40) WHERE Hour = 3",
         "%F is damaged: the field of hour 3 is cut short or out of order.");
    copy("no tables", "DROP TABLE Format",
         "%F is damaged or not an Ombrix scenario: no such table: Format");
    QTest::newRow("text") << false << QString() << QByteArray("hour,r\n1,2\n")
                          << "%F is damaged or not an Ombrix scenario: ";
    // A single space instead of nothing, because refused takes empty bytes to mean a copy edited
    // by SQL.
    QTest::newRow("empty") << false << QString() << QByteArray(" ")
                           << "%F is damaged or not an Ombrix scenario: ";
}

void TestScenarioDocument::refused() {
    QFETCH(bool, layers);
    QFETCH(QString, sql);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    // A file for each row, so no case meets what another has changed.
    const QString path = folder.filePath(QString(QTest::currentDataTag()) + ".ombrix");
    if (bytes.isEmpty()) {
        QVERIFY(QFile::copy(layers ? savedProfile : saved, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        edit(path, sql);
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    try {
        ScenarioDocument::open(path);
        // QFAIL records the failure and returns without throwing, so the handler below does not
        // see it.
        QFAIL("opened");
    } catch (const DocumentError& e) {
        // The full path takes the place of %F, so the message has to name this very file.
        QVERIFY2(QString(e.what()).startsWith(message.replace("%F", path)), e.what());
    }
}

// No test here draws, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestScenarioDocument)
#include "test_scenario_document.moc"
