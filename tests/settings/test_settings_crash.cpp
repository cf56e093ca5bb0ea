// Kills a process in the middle of saving the settings, many times, and checks that the
// settings file is always one whole file: the one before the save or the one after it.
// The same executable is the saving child when started with --save-loop <folder>.
#include "platform/core/ProgramFolder.h"
#include "platform/core/StatusText.h"
#include "settings/basIndProfile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GraphSettingsDefaults.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

const char* const SaveLoopOption = "--save-loop";
constexpr int Runs = 60;

// Every key differs from the first settings, so that a half-saved file shows.
GraphSettings secondSettings() {
    GraphSettings s;
    s.AutoScaleX = s.AutoScaleY = s.BackOn = 1;
    s.MaxX = 0.7f;
    s.MaxY = 1.25f;
    s.XDecPlaces = s.YDecPlaces = 2;
    s.EmitterDepth = 0.5f;
    s.MaxSim = 4;
    s.Color = {0, 255, 65280, 16711680, 65535, 16776960, 16711935, 8421504, 16777215};
    s.Width = 3;
    s.TimeScale = "LIN";
    return s;
}

// The child: saves the two settings in turn until it is killed, after telling the parent
// that the first save is about to begin.
int saveForever(const QString& folder) {
    setProgramFolder(folder);
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (;;) {
        ignoreStatus(SaveGraphSettings(secondSettings()));       // always ""
        ignoreStatus(SaveGraphSettings(defaultGraphSettings())); // always ""
    }
}

// The whole file after saving these settings over a file that also holds the soil list's
// section, which every save must keep.
QByteArray savedFile(const GraphSettings& settings) {
    ignoreStatus(SaveGraphSettings(settings)); // always ""
    return readAll(SettingsPath());
}

} // namespace

class TestSettingsCrash : public QObject {
    Q_OBJECT
private slots:
    void survivesKillsWhileSaving();
};

void TestSettingsCrash::survivesKillsWhileSaving() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    setProgramFolder(folder.path());
    LVSoilSettings soil;
    QCOMPARE(LoadLVSoilSettings(soil), QString());
    const QByteArray second = savedFile(secondSettings());
    const QByteArray first = savedFile(defaultGraphSettings());
    QVERIFY(first != second);

    int newFiles = 0;
    for (int run = 0; run < Runs; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(SaveLoopOption), folder.path()});
        QVERIFY2(child.waitForReadyRead(60000), "the saving child did not start");
        QTest::qSleep(QRandomGenerator::global()->bounded(1, 25));
        child.kill();
        QVERIFY(child.waitForFinished(60000));
        const QByteArray bytes = readAll(SettingsPath());
        QVERIFY2(bytes == first || bytes == second,
                 qPrintable(QStringLiteral("run %1 left a mixed file:\n%2")
                                .arg(run)
                                .arg(QString::fromLatin1(bytes))));
        newFiles += bytes == second ? 1 : 0;
    }
    // The kills fell at different points of the saving loop, not always before its start.
    QVERIFY2(newFiles > 0 && newFiles < Runs, qPrintable(QString::number(newFiles)));
}

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], SaveLoopOption) == 0) {
        QCoreApplication application(argc, argv);
        return saveForever(QString::fromLocal8Bit(argv[2]));
    }
    QCoreApplication application(argc, argv);
    TestSettingsCrash test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_crash.moc"
