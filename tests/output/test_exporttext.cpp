/*
 * Checks the text that ExportText builds in memory, with no window, database or file involved. A
 * test makes a SimulationBlock from hand-written rows, passes it to addBlock, which answers with
 * an empty string or an error message, and splits the resulting bytes into lines. The time stamp
 * is handed to the constructor, so the header can be compared exactly.
 */
#include "output/ExportText.h"

#include <QDateTime>
#include <QtTest>

namespace {

// Rows of one table given row by row, stored column first as the query layer gives them.
QVector<QVector<QVariant>> columnsOf(const QList<QVariantList>& rows) {
    // The first row sets the number of columns, so no later row may be longer. Two rows of seven
    // values become seven columns of two; no rows give no columns.
    QVector<QVector<QVariant>> columns(rows.isEmpty() ? 0 : rows.first().size());
    for (const QVariantList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            columns[c].append(row[c]);
    return columns;
}

// The expected lines show how a row is used: of its seven values the first three aren't written,
// and the other four are the time step and three measured values.
SimulationBlock block(const QList<QVariantList>& rows) {
    SimulationBlock b;
    b.title = "Ombrix Simulation 3";
    b.soilType = "Loam";
    b.flowRate = "8";
    b.waterContent = "Moist (6m Suction)";
    b.buried = true;
    b.emitterDepth = 0.15f;
    b.rows = columnsOf(rows);
    return b;
}

QStringList linesOf(const ExportText& text) {
    return QString::fromLocal8Bit(text.bytes()).split("\r\n");
}

} // namespace

class TestExportText : public QObject {
    Q_OBJECT
private slots:
    void writesValuesInTheirShortestForm() {
        // French writes a decimal comma, so the points expected below prove that the default
        // locale has no say in the numbers.
        QLocale::setDefault(QLocale(QLocale::French));
        ExportText text(QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7)));
        // Mixes types on purpose: 0.1f must come out as 0.1 without float noise, a third as
        // 0.3333333, and text unchanged, even with a comma in it.
        QCOMPARE(text.addBlock(block({{1, 1, 1, 1, 0.1f, 0.2, QString("a,b")},
                                      {2, 1, 1, qint64(2), 1.0f / 3, 2.5, 7}})),
                 QString());
        const QStringList lines = linesOf(text);
        QLocale::setDefault(QLocale::c());
        QCOMPARE(lines.first(),
                 QString("Ombrix Simulation Data         Generated: 04/03/2026 15:06:07"));
        // Skips the five lines ahead of the first block.
        QCOMPARE(lines.mid(5),
                 QStringList({"Ombrix Simulation 3", "SoilType: Loam", "FlowRate: 8L/Hr",
                              "Initial water content: Moist (6m Suction)",
                              "Emitter:Buried at 0.15 (m)", "", "TimeStep,Radius,Zplus,Zminus",
                              "1,0.1,0.2,a,b", "2,0.3333333,2.5,7", "", "", ""}));
    }

    // In US units the flow is in gallons an hour and every length in inches, the headers
    // naming the units; the time steps stay as they are.
    void writesUsCustomaryUnitsWithTheirNames_data() {
        QTest::addColumn<bool>("buried");
        QTest::addColumn<QStringList>("lines");
        // The inputs are metric: 0.254 m / 0.0254 = 10 in, 0.15 m gives 5.905512 in, and 8 litres
        // are 2.11 gallons.
        QTest::newRow("buried") << true
                                << QStringList{"FlowRate: 2.11gal/h",
                                               "Initial water content: Moist (6m Suction)",
                                               "Emitter:Buried at 5.905512 (in)",
                                               "",
                                               "TimeStep,Radius (in),Zplus (in),Zminus (in)",
                                               "1,10,20,5",
                                               "2,12.5,25,10"};
        // Values are written by position: the surface case changes the emitter line and the
        // headings, not the numbers.
        QTest::newRow("on the surface") << false
                                        << QStringList{"FlowRate: 2.11gal/h",
                                                       "Initial water content: Moist (6m Suction)",
                                                       "Emitter:Surface ",
                                                       "",
                                                       "TimeStep,Zplus (in),Radius (in)",
                                                       "1,10,20,5",
                                                       "2,12.5,25,10"};
    }
    void writesUsCustomaryUnitsWithTheirNames() {
        QFETCH(bool, buried);
        QFETCH(QStringList, lines);
        ExportText text(QDateTime(QDate(2026, 3, 4), QTime(15, 6, 7)));
        SimulationBlock b =
            block({{0, 0, 0, 1, 0.254f, 0.508, 0.127f}, {0, 0, 0, 2, 0.3175f, 0.635, 0.254f}});
        b.buried = buried;
        b.units = UnitSystem::UsCustomary;
        QCOMPARE(text.addBlock(b), QString());
        // Starts after the five header lines, the title and the soil type.
        QCOMPARE(linesOf(text).mid(7, lines.size()), lines);
    }

    void refusesBlocksItCannotWrite_data() {
        QTest::addColumn<QList<QVariantList>>("rows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no rows") << QList<QVariantList>()
                                 << "\"Ombrix Simulation 3\" has no simulation data to write.";
        // Row and column in the message count from 0: the second row is row 1, and the fifth value
        // is column 4.
        QTest::newRow("invalid value")
            << QList<QVariantList>{{1, 1, 1, 1, 0.1, 0.2, 0.3}, {1, 1, 1, 2, QVariant(), 0.2, 0.3}}
            << "The simulation data of \"Ombrix Simulation 3\" has an empty value (row 1, column "
               "4).";
        // A typed but null value must be refused just like an invalid one.
        QTest::newRow("null value")
            << QList<QVariantList>{{1, 1, 1, 1, 0.1, QVariant(QMetaType::fromType<double>()), 0.3}}
            << "The simulation data of \"Ombrix Simulation 3\" has an empty value (row 0, column "
               "5).";
    }
    void refusesBlocksItCannotWrite() {
        QFETCH(QList<QVariantList>, rows);
        QFETCH(QString, expected);
        ExportText text(QDateTime::currentDateTime());
        // Already holds the header, so equal bytes afterwards mean that a refused block leaves
        // nothing half written.
        const QByteArray before = text.bytes();
        QCOMPARE(text.addBlock(block(rows)), expected);
        QCOMPARE(text.bytes(), before);
    }
};

QTEST_GUILESS_MAIN(TestExportText)
#include "test_exporttext.moc"
