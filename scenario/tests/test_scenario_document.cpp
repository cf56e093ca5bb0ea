// Checks of the scenario document: a saved scenario opens as it was saved, a failed save
// keeps the old file, and newer, damaged and foreign files are refused naming the file.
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

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

class TestScenarioDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void openGivesWhatWasSaved();
    void failedSaveKeepsTheOldFile();
    void refused_data();
    void refused();

private:
    QTemporaryDir folder;
    ScenarioDocument document;
    QString saved;
};

void TestScenarioDocument::initTestCase() {
    document = computed();
    saved = folder.filePath("loam.ombrix");
    document.save(saved);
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

void TestScenarioDocument::failedSaveKeepsTheOldFile() {
    const QString path = folder.filePath("kept.ombrix");
    QVERIFY(QFile::copy(saved, path));
    const QByteArray before = bytesOf(path);
    const QStringList filesBefore = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    try {
        const FileSizeLimit fullDisc(16 * 1024);
        document.save(path);
        QFAIL("a save onto a full disc succeeded");
    } catch (const DocumentError& e) {
        QVERIFY2(QString(e.what()).startsWith("Cannot save " + path + ": "), e.what());
    }
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), filesBefore);
}

void TestScenarioDocument::refused_data() {
    // The row's SQL edits a copy of the saved document; %F is the copy's path.
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const auto copy = [](const char* name, const QString& sql, const QString& message) {
        QTest::newRow(name) << sql << QByteArray() << message;
    };
    copy("newer version", "UPDATE Format SET Value = 2 WHERE Key = 'Version'",
         "%F was written by a newer version of Ombrix (scenario format 2; this version reads "
         "format 1 and older).");
    copy("another program's", "UPDATE Format SET Value = 'Other' WHERE Key = 'Program'",
         "%F is not an Ombrix scenario.");
    copy("an input missing", "DELETE FROM Inputs WHERE Key = 'FlowRate'",
         "%F is damaged: it has no FlowRate.");
    copy("an input out of range", "UPDATE Inputs SET Value = 80 WHERE Key = 'FlowRate'",
         "%F is damaged: The flow rate must be from 0.1 to 50 L/h.");
    copy("a word for a number", "UPDATE Inputs SET Value = 'wet' WHERE Key = 'ThetaS'",
         "%F is damaged: ThetaS is not a number.");
    copy("an hour missing", "DELETE FROM Hours WHERE Hour = 2",
         "%F is damaged: it lacks hours of its results.");
    copy("a field of another hour", "UPDATE Fields SET Hour = 7 WHERE Hour = 3",
         "%F is damaged: its hours are not 1 to its total time.");
    copy("a field cut short", "UPDATE Fields SET Field = substr(Field, 1, 40) WHERE Hour = 3",
         "%F is damaged: the field of hour 3 is cut short or out of order.");
    copy("no tables", "DROP TABLE Format",
         "%F is damaged or not an Ombrix scenario: no such table: Format");
    QTest::newRow("text") << QString() << QByteArray("hour,r\n1,2\n")
                          << "%F is damaged or not an Ombrix scenario: ";
    QTest::newRow("empty") << QString() << QByteArray(" ")
                           << "%F is damaged or not an Ombrix scenario: ";
}

void TestScenarioDocument::refused() {
    QFETCH(QString, sql);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = folder.filePath(QString(QTest::currentDataTag()) + ".ombrix");
    if (bytes.isEmpty()) {
        QVERIFY(QFile::copy(saved, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        edit(path, sql);
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    try {
        ScenarioDocument::open(path);
        QFAIL("opened");
    } catch (const DocumentError& e) {
        QVERIFY2(QString(e.what()).startsWith(message.replace("%F", path)), e.what());
    }
}

QTEST_GUILESS_MAIN(TestScenarioDocument)
#include "test_scenario_document.moc"
