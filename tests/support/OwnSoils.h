#pragma once

#include "frontdb/DatabaseBuild.h"
#include "soils/BundledDatabase.h"
#include "tests/support/FixtureFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A program folder holding a copy of the committed trickle.mdb, its flow-rate and time lists
// cut to the first entries so that an own soil has few and short cases to compute (with the
// first flow rate and one hour, six cases of an hour each). Its data tables keep every row.
class BundledCopy {
public:
    explicit BundledCopy(int flowRates = 1, int hours = 1) {
        QFile::copy(QStringLiteral(OMBRIX_SOURCE_DIR "/tools/wetgen/trickle.mdb"), path());
        QFile(path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        m_error = runSql(path(), QStringLiteral("DELETE FROM FlowRateData WHERE FlowRateNo > %1; "
                                                "DELETE FROM TimeData WHERE ID > %2;")
                                     .arg(flowRates)
                                     .arg(hours));
    }

    QString error() const { return m_error; }
    QString folder() const { return m_dir.path(); }
    QString path() const { return m_dir.filePath(QStringLiteral("trickle.mdb")); }
    QString ownPath() const { return m_dir.filePath(QStringLiteral("own-soils.db")); }

private:
    QTemporaryDir m_dir;
    QString m_error;
};

// A computed soil without the solver: every case of the layout, its sizes growing with the
// hour and the flow rate, every mass balance exact.
inline BuildResult syntheticBuild(const SoilRecord& soil, const DatabaseLayout& layout) {
    BuildResult build;
    build.plan.layout = layout;
    build.plan.soils = {soil};
    build.plan.soilSource = QStringLiteral("a test");
    for (int state = 0; state < int(layout.states.size()); ++state)
        for (bool buried : {false, true})
            for (int flow = 0; flow < int(layout.flowRates.size()); ++flow) {
                build.keys.push_back({state, buried, 0, flow});
                CaseResult result;
                for (int hour = 1; hour <= layout.hours; ++hour) {
                    HourResult h;
                    h.hour = hour;
                    h.r = 0.01 * hour + 0.001 * flow;
                    h.zplus = 0.02 * hour + 0.001 * state;
                    h.zminus = buried ? 0.005 * hour : 0.0;
                    h.applied = h.stored = hour;
                    result.hours.push_back(h);
                }
                build.results.push_back(result);
            }
    return build;
}

// A soil that keeps every rule, with the parameters of the bundled loam.
inline SoilRecord ownLoam(const QString& name = QStringLiteral("Field 7 loam")) {
    SoilRecord soil;
    soil.name = name;
    soil.texture = QStringLiteral("Medium");
    soil.clayPercent = 20;
    soil.classification = QStringLiteral("from the lab sheet");
    soil.parameters = {0.078, 0.43, 0.036, 1.56, 24.96 / 24};
    return soil;
}

// Leaves the own-soils database as a writer killed during a commit would: the pages the
// commit changed (every soil and its rows deleted) in the file, the old ones in the journal
// beside it.
inline void cutACommitShort(const QString& own) {
    QTemporaryDir crash;
    const QString cut = crash.filePath(QStringLiteral("own-soils.db"));
    sqlite3* writer = nullptr;
    QCOMPARE(sqlite3_open(own.toUtf8().constData(), &writer), SQLITE_OK);
    QString removal = QStringLiteral("PRAGMA cache_size = 1; BEGIN; DELETE FROM SoilTypeData;");
    for (const QString& table : BundledDatabase::dataTables())
        removal += QStringLiteral(" DELETE FROM [%1];").arg(table);
    QCOMPARE(sqlite3_exec(writer, removal.toUtf8().constData(), nullptr, nullptr, nullptr),
             SQLITE_OK);
    QVERIFY(QFile::copy(own, cut));
    QVERIFY(QFile::copy(own + QStringLiteral("-journal"), cut + QStringLiteral("-journal")));
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    QVERIFY(QFile::remove(own));
    QVERIFY(QFile::copy(cut, own));
    QVERIFY(QFile::copy(cut + QStringLiteral("-journal"), own + QStringLiteral("-journal")));
}

// Names at and beyond the 50 characters a name may have, counted as a reader counts them:
// letters with combining marks, emoji with skin-tone modifiers, flags, and CJK characters
// within and beyond the basic plane; each with the message of the name's rule ("" when the
// name is accepted).
inline void addNameLengthRows() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const auto tooLong = [](int count) {
        return QStringLiteral("The name may have at most 50 characters; this one has %1.")
            .arg(count);
    };
    const QString thumb = QString::fromUtf8("\U0001F44D\U0001F3FD"); // a skin tone on it
    QTest::newRow("50 emoji with skin tones") << thumb.repeated(50) << QString();
    QTest::newRow("51 emoji with skin tones") << thumb.repeated(51) << tooLong(51);
    QTest::newRow("50 flags") << QString::fromUtf8("\U0001F1F3\U0001F1F1").repeated(50)
                              << QString();
    const QString marked = QString::fromUtf8("a\u0323\u0308"); // a dot below, a diaeresis
    QTest::newRow("50 letters with two marks") << marked.repeated(50) << QString();
    QTest::newRow("51 letters with two marks") << marked.repeated(51) << tooLong(51);
    const QString clay = QString::fromUtf8("\u9ecf\u571f"); // two CJK characters
    QTest::newRow("50 CJK characters") << clay.repeated(25) << QString();
    QTest::newRow("51 CJK characters") << clay.repeated(25) + clay.left(1) << tooLong(51);
    QTest::newRow("50 CJK characters beyond the basic plane")
        << QString::fromUtf8("\U00020BB7").repeated(50) << QString();
}
