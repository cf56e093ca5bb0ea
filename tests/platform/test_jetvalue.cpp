/*
 * Feeds raw stored bytes to the Jet value decoders and checks the singles, dates, currency
 * amounts, decimals and GUIDs that come out. A data table supplies the rows and the test function
 * of the same name runs once per row: it lays the value out as stored, calls the decoder and
 * compares. Currency and decimal results can be an integer, a double or text, so they are first
 * turned into one description, and a row then checks the kind chosen as well as the digits.
 */
#include "platform/database/JetValue.h"

#include <QTest>
#include <QtEndian>
#include <array>
#include <charconv>
#include <limits>

namespace {

// to_chars writes the fewest characters that read back as the same double and adds no NUL, so the
// length comes from the end pointer. 32 characters hold any double in this form.
QByteArray shortestText(double value) {
    char text[32];
    return QByteArray(text, std::to_chars(text, text + sizeof text, value).ptr - text);
}

// A Decimal's 17 bytes: the sign, then the 128-bit magnitude as 32-bit words, high word first.
std::array<uchar, 17> decimalBytes(bool negative, quint64 high, quint64 low) {
    std::array<uchar, 17> bytes{};
    bytes[0] = negative ? 0x80 : 0x00;
    const quint32 words[4] = {quint32(high >> 32), quint32(high), quint32(low >> 32), quint32(low)};
    // The words go high first but the bytes inside a word low first: low = 0x100000000 makes the
    // words 0, 0, 1, 0 and so sets byte 9 to 1.
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(words[i], bytes.data() + 1 + 4 * i);
    return bytes;
}

// A number as its kind and text: "integer 12", "double 0.0001", "text 12.50"; doubles in
// their shortest plain form.
QByteArray described(const JetNumber& number) {
    if (const auto* whole = std::get_if<qint64>(&number))
        return "integer " + QByteArray::number(*whole);
    if (const auto* nearest = std::get_if<double>(&number)) {
        char text[64];
        // Fixed notation keeps 0.0001 from becoming 1e-04. 64 characters are enough for these
        // tables, whose longest double has 20 digits; 1e300 would not fit.
        const auto end =
            std::to_chars(text, text + sizeof text, *nearest, std::chars_format::fixed);
        return "double " + QByteArray(text, end.ptr - text);
    }
    return "text " + std::get<QByteArray>(number);
}

} // namespace

class TestJetValue : public QObject {
    Q_OBJECT

private slots:
    void single_data() {
        QTest::addColumn<float>("stored");
        QTest::addColumn<double>("expected");
        // 0.15f widened directly is about 0.150000006, so expecting 0.15 asks for the double
        // nearest to the float's shortest decimal text.
        QTest::newRow("0.15") << 0.15f << 0.15;
        QTest::newRow("0.1") << 0.1f << 0.1;
        QTest::newRow("-2.5") << -2.5f << -2.5;
        QTest::newRow("one third") << 1.0f / 3.0f << 0.33333334;
        QTest::newRow("largest") << std::numeric_limits<float>::max() << 3.4028235e38;
        QTest::newRow("smallest denormal") << std::numeric_limits<float>::denorm_min() << 1e-45;
        QTest::newRow("zero") << 0.0f << 0.0;
    }
    void single() {
        QFETCH(float, stored);
        QFETCH(double, expected);
        uchar bytes[4];
        qToLittleEndian(stored, bytes);
        const double value = jetSingle(bytes);
        // Compared with == because QCOMPARE accepts doubles that differ by about one part in
        // 10^12.
        QVERIFY2(value == expected, shortestText(value).constData());
        // Narrowing must give the stored float back, which shows that the short decimal lost
        // nothing.
        QCOMPARE(float(value), stored);
    }

    void dateText_data() {
        QTest::addColumn<double>("days");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("day zero") << 0.0 << QByteArray("1899-12-30T00:00:00");
        QTest::newRow("noon") << 27293.5 << QByteArray("1974-09-21T12:00:00");
        // The whole part and the fraction act apart: -1 steps back to 29 December, then 0.25 of a
        // day adds six hours forward.
        QTest::newRow("before day zero: days back, time forward")
            << -1.25 << QByteArray("1899-12-29T06:00:00");
        QTest::newRow("rounded to the next day")
            << 2.9999999999 << QByteArray("1900-01-02T00:00:00");
        QTest::newRow("first day") << -657434.0 << QByteArray("0100-01-01T00:00:00");
        QTest::newRow("noon of the first day") << -657434.5 << QByteArray("0100-01-01T12:00:00");
        // The fraction 0.999999999 rounds to 24:00:00 and carries forward into 2 January, although
        // the number is negative.
        QTest::newRow("last moment of the first day, rounded to the second")
            << -657434.999999999 << QByteArray("0100-01-02T00:00:00");
        // The range reaches down to just above -657435, since -657434.5 is still noon of the first
        // day. Outside the range, and for NaN, the text is empty.
        QTest::newRow("before the first day") << -657435.0 << QByteArray();
        QTest::newRow("last second") << 2958465.99998843 << QByteArray("9999-12-31T23:59:59");
        // Rounding to the nearest second would carry into the year 10000, so the text stays at
        // 23:59:59.
        QTest::newRow("last moment, kept in 9999")
            << 2958465.999999999 << QByteArray("9999-12-31T23:59:59");
        QTest::newRow("beyond the last day") << 2958466.0 << QByteArray();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QByteArray();
    }
    void dateText() {
        QFETCH(double, days);
        QFETCH(QByteArray, expected);
        uchar bytes[8];
        qToLittleEndian(days, bytes);
        QCOMPARE(jetDateText(bytes), expected);
    }

    // Exact to the last ten-thousandth: numbers a double holds to their digits as doubles, the
    // others as their text.
    void currency_data() {
        // The stored integer counts ten-thousandths: 35000 is 3.5 and 70000 is a whole 7.
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("3.5") << qint64(35000) << QByteArray("double 3.5");
        QTest::newRow("-3.5") << qint64(-35000) << QByteArray("double -3.5");
        QTest::newRow("whole") << qint64(70000) << QByteArray("integer 7");
        QTest::newRow("zero") << qint64(0) << QByteArray("integer 0");
        QTest::newRow("one ten-thousandth") << qint64(1) << QByteArray("double 0.0001");
        QTest::newRow("largest whole")
            << qint64(9223372036854770000) << QByteArray("integer 922337203685477");
        QTest::newRow("largest") << std::numeric_limits<qint64>::max()
                                 << QByteArray("text 922337203685477.5807");
        // The magnitude is one more than the largest qint64, so it cannot be had by negating the
        // stored value in 64 bits.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                                  << QByteArray("text -922337203685477.5808");
        // 2^53 + 1 has 16 digits, more than the 15 a double is sure to keep, so the amount stays
        // text.
        QTest::newRow("beyond a double's digits")
            << qint64(9007199254740993) << QByteArray("text 900719925474.0993");
    }
    void currency() {
        QFETCH(qint64, stored);
        QFETCH(QByteArray, expected);
        uchar bytes[8];
        qToLittleEndian(stored, bytes);
        QCOMPARE(described(jetCurrency(bytes)), expected);
    }

    void decimal_data() {
        QTest::addColumn<bool>("negative");
        QTest::addColumn<quint64>("high");
        QTest::addColumn<quint64>("low");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("one") << false << quint64(0) << quint64(1) << 0 << QByteArray("integer 1");
        QTest::newRow("minus one")
            << true << quint64(0) << quint64(1) << 0 << QByteArray("integer -1");
        // A zero magnitude drops its sign and its scale.
        QTest::newRow("negative zero")
            << true << quint64(0) << quint64(0) << 2 << QByteArray("integer 0");
        QTest::newRow("whole, with a scale")
            << false << quint64(0) << quint64(1200) << 2 << QByteArray("integer 12");
        QTest::newRow("trailing zero")
            << false << quint64(0) << quint64(1250) << 2 << QByteArray("double 12.5");
        QTest::newRow("below one")
            << true << quint64(0) << quint64(5) << 3 << QByteArray("double -0.005");
        QTest::newRow("across the words")
            << false << quint64(0) << quint64(0x100000000) << 0 << QByteArray("integer 4294967296");
        QTest::newRow("15 digits") << false << quint64(0) << quint64(123456789012345) << 4
                                   << QByteArray("double 12345678901.2345");
        QTest::newRow("18 digits, scale 4") << false << quint64(0) << quint64(123456789012345678)
                                            << 4 << QByteArray("text 12345678901234.5678");
        // Text keeps as many decimals as the scale says, here four, while a double such as 12.50
        // loses its trailing zero.
        QTest::newRow("18 digits, trailing zero kept in the text")
            << true << quint64(0) << quint64(123456789012345670) << 4
            << QByteArray("text -12345678901234.5670");
        // 2^64 is too large for qint64 but is exact as a double; 2^64 + 1 in the next row is not,
        // so it becomes text.
        QTest::newRow("beyond 64 bits, whole")
            << false << quint64(1) << quint64(0) << 0 << QByteArray("double 18446744073709551616");
        QTest::newRow("beyond 64 bits")
            << false << quint64(1) << quint64(1) << 0 << QByteArray("text 18446744073709551617");
        QTest::newRow("largest, scale 28") << false << quint64(0xffffffff) << ~quint64(0) << 28
                                           << QByteArray("text 7.9228162514264337593543950335");
    }
    void decimal() {
        QFETCH(bool, negative);
        QFETCH(quint64, high);
        QFETCH(quint64, low);
        QFETCH(int, scale);
        QFETCH(QByteArray, expected);
        QCOMPARE(described(jetDecimal(decimalBytes(negative, high, low).data(), scale)), expected);
    }

    // The first three groups are stored little-endian.
    void guid() {
        // The bytes run 00, 11, 22 up to FF, so their order shows in the text: 00 11 22 33 reads
        // as 33221100, while the last eight bytes keep their order.
        std::array<uchar, 16> bytes{};
        for (int i = 0; i < 16; ++i)
            bytes[i] = uchar(0x11 * i);
        QCOMPARE(jetGuidText(bytes.data()), QByteArray("{33221100-5544-7766-8899-AABBCCDDEEFF}"));
    }
};

QTEST_GUILESS_MAIN(TestJetValue)
#include "test_jetvalue.moc"
