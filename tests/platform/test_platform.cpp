/*
 * Checks the small shared helpers for rounding, twips, number texts and program paths. The helpers
 * are called directly with fixed inputs; two of the tests change process-wide state, the default
 * locale and the program folder, before they call.
 */
#include "platform/core/NumberText.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/Rounding.h"
#include "platform/core/Twips.h"

#include <QtTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void roundsHalvesToEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        // A half goes to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2.
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("2.6") << 2.6 << 3.0;
    }
    void roundsHalvesToEven() {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(roundHalfEven(value), expected);
    }

    void convertsTwips() {
        // A pixel is 15 twips: 6345 / 15 = 423, and 60 * 15 = 900.
        QCOMPARE(twipsToPixels(6345), 423);
        QCOMPARE(twipsToPixels(5745), 383);
        QCOMPARE(pixelsToTwips(60), 900.0);
    }

    void writesShortFloatTexts_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.5") << 1.5f << "1.5";
        QTest::newRow("0.2") << 0.2f << "0.2";
        QTest::newRow("2") << 2.0f << "2";
        QTest::newRow("0.25") << 0.25f << "0.25";
        QTest::newRow("0.15") << 0.15f << "0.15";
        // Negative zero must lose its sign in the text.
        QTest::newRow("-0") << -0.0f << "0";
    }
    void writesShortFloatTexts() {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QCOMPARE(floatText(value), expected);
    }

    void readsNumbersWithAPointWhateverTheLocale() {
        // German writes a decimal comma, so a parser that followed the default locale would accept
        // "1,5" and misread "1.5".
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(parseNumber(" 1.5 ").value(), 1.5);
        QVERIFY(!parseNumber("1,5").has_value());
        QVERIFY(!parseNumber("abc").has_value());
        QVERIFY(!parseNumber("").has_value());
        QLocale::setDefault(QLocale::c());
    }

    void mapsWindowsNamesUnderTheProgramFolder() {
        setProgramFolder("/opt/ombrix");
        // The leading backslash stands for the program folder, not the root of the disc.
        QCOMPARE(programPath("\\trickle.mdb"), QString("/opt/ombrix/trickle.mdb"));
        QCOMPARE(programPath("\\help\\ombrix.chm"), QString("/opt/ombrix/help/ombrix.chm"));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
