/*
 * Builds property blocks byte by byte and checks which ones isWellFormedPropertyBlock accepts. The
 * helpers nest: entries go into a properties record, names into a names record, and records follow
 * the four-byte signature. Their length arguments can be made to lie, so that a row breaks one
 * rule while the rest of the block stays right.
 */
#include "JetPropertyBlock.h"

#include <QTest>
#include <QtEndian>

namespace {

// Low byte first, whatever the machine: 9 becomes 09 00. The cast keeps only the low 16 bits.
QByteArray int16Bytes(int value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(quint16(value), bytes.data());
    return bytes;
}

QByteArray int32Bytes(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// One record of a block: its length (the header's six bytes included) and type, then body.
QByteArray record(int type, const QByteArray& body, int extraLength = 0) {
    // extraLength makes the stated length wrong: "ab" with 10 extra claims 18 bytes where only 8
    // exist.
    return int32Bytes(quint32(6 + body.size() + extraLength)) + int16Bytes(type) + body;
}

// Entries refer to a name by its position in this list, counted from 0.
QByteArray names(std::initializer_list<QByteArray> list) {
    QByteArray body;
    for (const QByteArray& name : list)
        body += int16Bytes(int(name.size())) + name;
    return record(0x80, body);
}

// A property entry: length, an unused byte, the value type, the name's number, the value.
QByteArray entry(int name, const QByteArray& value, int length = -1) {
    // The eight bytes are length 2, unused 1, type 1, name number 2 and value length 2, so "Soil"
    // gives 12. The default is -1 because 0 is a length worth testing.
    const int size = 8 + int(value.size());
    return int16Bytes(length < 0 ? size : length) + QByteArray(1, '\0') + QByteArray(1, '\x0a') +
           int16Bytes(name) + int16Bytes(int(value.size())) + value;
}

QByteArray properties(const QByteArray& entries) {
    return record(0x00, QByteArray(4, '\0') + int16Bytes(0) + entries);
}

// The size is given because the text alone would end at its zero byte and yield three bytes.
const QByteArray Signature("KKD\0", 4);

} // namespace

class TestJetPropertyBlock : public QObject {
    Q_OBJECT
private slots:
    void checksEveryLength_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<bool>("wellFormed");
        const QByteArray list = names({"Caption", "Format"});
        QTest::newRow("names and properties")
            << Signature + list + properties(entry(0, "Soil") + entry(1, "0.00")) << true;
        QTest::newRow("other signature")
            << QByteArray("MR2\0", 4) + list + properties(entry(1, "x")) << true;
        QTest::newRow("signature only") << Signature << true;
        QTest::newRow("no signature") << QByteArray("KKX\0", 4) + list << false;
        // A length of 0 is less than the header itself, and a reader stepping by it would never
        // move on.
        QTest::newRow("zero record length") << Signature + int32Bytes(0) + int16Bytes(0) << false;
        QTest::newRow("record past the end") << Signature + record(0x80, "ab", 10) << false;
        QTest::newRow("cut record header") << Signature + QByteArray(3, '\x01') << false;
        // The record's own length is right; only the name claims 9 bytes where 2 are left.
        QTest::newRow("name past its record")
            << Signature + record(0x80, int16Bytes(9) + "ab") << false;
        // Name number 0 would be valid after a names record, so the order alone makes this block
        // wrong.
        QTest::newRow("properties before names") << Signature + properties(entry(0, "x")) << false;
        QTest::newRow("zero entry length")
            << Signature + list + properties(entry(0, "x", 0)) << false;
        QTest::newRow("entry past its record")
            << Signature + list + properties(entry(0, "x", 40)) << false;
        // The list holds two names, numbered 0 and 1, so 2 is the first number out of range.
        QTest::newRow("unknown name number")
            << Signature + list + properties(entry(2, "x")) << false;
        QTest::newRow("unknown record types are passed over")
            << Signature + list + record(0x10, "anything") << true;
    }
    void checksEveryLength() {
        QFETCH(QByteArray, block);
        QFETCH(bool, wellFormed);
        QCOMPARE(isWellFormedPropertyBlock(block), wellFormed);
    }
};

QTEST_GUILESS_MAIN(TestJetPropertyBlock)
#include "test_jetpropertyblock.moc"
