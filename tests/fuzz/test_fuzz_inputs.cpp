// Replays the fuzz targets' seed inputs and every input a fuzzer found failing, through the
// same target code, so that a fixed fault stays fixed.
#include "fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

class TestFuzzInputs : public QObject {
    Q_OBJECT
private slots:
    void holdsForKeptInputs_data();
    void holdsForKeptInputs();
};

void TestFuzzInputs::holdsForKeptInputs_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    const QDir fuzz(QStringLiteral(OMBRIX_SOURCE_DIR "/fuzz"));
    for (const FuzzTarget& target : fuzzTargets()) {
        for (const char* kind : {"corpus", "crashes"}) {
            const QDir folder(fuzz.filePath(QStringLiteral("%1/%2").arg(kind, target.name)));
            for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
                QTest::addRow("%s/%s/%s", target.name, kind, qPrintable(name))
                    << QString::fromLatin1(target.name) << folder.filePath(name);
        }
    }
}

void TestFuzzInputs::holdsForKeptInputs() {
    QFETCH(QString, target);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QString failure = findFuzzTarget(target)->run(file.readAll());
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(TestFuzzInputs)
#include "test_fuzz_inputs.moc"
