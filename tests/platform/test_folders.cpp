/*
 * Checks how the program's folder is found from its executable and whether the user's files go
 * beside the program or into the user's own folders. Before each test init makes a new temporary
 * folder and points HOME and the XDG variables into it, so the real home stays out of play. Tests
 * lay out files below it through path and touch, then call the folder functions. Those that read
 * the current program folder need setProgramFolder first, and cleanup resets it afterwards.
 */
#include "platform/core/ProgramFolder.h"
#include "platform/core/UserFolders.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Makes an empty file along with its parent folders; the search only needs the file to exist. A
// failing QVERIFY returns from this helper alone, so the calling test is marked as failed but runs
// on.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

// Where the program finds its files, and where it keeps the user's.
class TestFolders : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Has to come first, because path reads m_dir. Replacing the pointer also deletes the
        // previous test's folder. Qt Test runs init before each data row too, so rows cannot find
        // each other's files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        qputenv("HOME", QFile::encodeName(m_dir->path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path("config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
    }
    // Runs after a failed test as well, so the next one does not start with a program folder that
    // is about to be deleted.
    void cleanup() { setProgramFolder(QString()); }

    // A build folder, a copied folder, an installed prefix and the build's tools folder.
    void findsTheProgramsFilesFromTheExecutable_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("expected");
        QTest::newRow("beside") << "ombrix/trickle.mdb"
                                << "ombrix"
                                << "ombrix";
        // From usr/bin the search goes to the sibling share/ombrix, and in the next row from
        // build/tools to the sibling ombrix.
        QTest::newRow("installed") << "usr/share/ombrix/trickle.mdb"
                                   << "usr/bin"
                                   << "usr/share/ombrix";
        QTest::newRow("tools") << "build/ombrix/trickle.mdb"
                               << "build/tools"
                               << "build/ombrix";
        // With no database in reach the answer is the executable's own folder, not an empty path.
        QTest::newRow("none") << "elsewhere/trickle.mdb"
                              << "usr/bin"
                              << "usr/bin";
    }
    void findsTheProgramsFilesFromTheExecutable() {
        QFETCH(QString, database);
        QFETCH(QString, executable);
        QFETCH(QString, expected);
        touch(path(database));
        // In the installed and tools rows the database lies elsewhere, so touch has not made the
        // executable's folder.
        QDir().mkpath(path(executable));
        QCOMPARE(findProgramFolder(path(executable)), path(expected));
    }

    // Beside the program even when the installed layout also holds a database.
    void aFolderHoldingTheDatabaseComesFirst() {
        touch(path("usr/bin/trickle.mdb"));
        touch(path("usr/share/ombrix/trickle.mdb"));
        QCOMPARE(findProgramFolder(path("usr/bin")), path("usr/bin"));
    }

    void tellsTheInstalledShareFolder() {
        const QString bin = path("usr/bin");
        QVERIFY(isInstalledProgramFolder(path("usr/share/ombrix"), bin));
        // The ".." and the closing slash must be resolved before comparing. Nothing is created on
        // disk in this test, so the answer has to come from the paths alone.
        QVERIFY(isInstalledProgramFolder(path("usr/bin/../share/ombrix/"), bin));
        QVERIFY(!isInstalledProgramFolder(bin, bin));
        // The ending share/ombrix is not enough; the folder must belong to the same prefix as the
        // executable's.
        QVERIFY(!isInstalledProgramFolder(path("opt/share/ombrix"), bin));
    }

    // A writable program folder keeps the settings and the exports' start beside the program.
    void aWritableProgramFolderKeepsTheUsersFiles() {
        const QString program = path("program");
        QVERIFY(QDir().mkpath(program));
        setProgramFolder(program);
        QVERIFY(userFilesBesideProgram());
        QCOMPARE(settingsFolder(), program);
        QCOMPARE(userDataFolder(), program);
        QCOMPARE(exportStartFolder(), program + "/data");
        // Asking for the folders must not create the unused ones as a side effect.
        QVERIFY(!QFileInfo::exists(path("config")));
    }

    // Installed, even a folder the user may write (the super-user, say) is left alone.
    void anInstalledProgramKeepsThemInTheUsersFolders() {
        const QString share = path("usr/share/ombrix");
        QVERIFY(QDir().mkpath(share));
        // The folder is the same and writable in both calls, so the flag for an installed program
        // alone turns the answer.
        QVERIFY(!userFilesBesideProgram(share, true));
        QVERIFY(userFilesBesideProgram(share, false));
    }

    void anUnwritableProgramFolderKeepsThemInTheUsersFolders() {
        const QString program = path("program");
        QVERIFY(QDir().mkpath(program));
        setProgramFolder(program);
        // Comes after mkpath, since the folder must exist before it can be made read-only. If that
        // does not take hold, the test stops at the next line, as the checks below would mean
        // nothing.
        ReadOnlyFolder readOnly(program);
        QVERIFY2(readOnly.active(), ReadOnlyFolder::Refused);
        QVERIFY(!userFilesBesideProgram());
        QCOMPARE(settingsFolder(), path("config/ombrix"));
        QCOMPARE(userDataFolder(), path("data/ombrix"));
        // Nothing in the test creates these two folders, so the functions that name them must also
        // make them.
        QVERIFY(QFileInfo(settingsFolder()).isDir());
        QVERIFY(QFileInfo(userDataFolder()).isDir());
        QCOMPARE(exportStartFolder(), QDir::homePath()); // no documents folder yet
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Once the documents folder exists the same call gives a new answer, so the choice must be
        // made afresh each time and not remembered.
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(exportStartFolder(), documents);
    }

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir; // a fresh folder for each test
};

QTEST_GUILESS_MAIN(TestFolders)
#include "test_folders.moc"
