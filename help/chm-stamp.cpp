// Sets the two time stamps the help compiler writes into a compiled help file (the
// milliseconds of the day when it ran: big-endian in the file header, little-endian in the
// system record's time entry) to the milliseconds of the day of SOURCE_DATE_EPOCH, so that
// the same pages give the same file. Without SOURCE_DATE_EPOCH the file is left as it is.
// Usage: ombrix-chm-stamp FILE
#include <QByteArray>
#include <QFile>
#include <QTextStream>
#include <QtEndian>

#include <cstdlib>
#include <optional>

namespace {

constexpr qsizetype HeaderStampOffset = 0x10;
// A system record entry: code 10 (the time stamp), 4 bytes of data.
const QByteArray TimeEntry("\x0a\x00\x04\x00", 4);
constexpr qint64 StampSpread = 60 * 1000; // both stamps are taken within a minute

int fail(const QString& why) {
    QTextStream(stderr) << "ombrix-chm-stamp: " << why << "\n";
    return 1;
}

std::optional<quint32> epochMillisecondOfDay() {
    bool ok = false;
    const qint64 epoch = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<quint32>((epoch % 86400) * 1000);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return fail(QStringLiteral("usage: ombrix-chm-stamp FILE"));
    const std::optional<quint32> stamp = epochMillisecondOfDay();
    if (!stamp)
        return 0;
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadWrite))
        return fail(file.fileName() + QStringLiteral(": ") + file.errorString());
    QByteArray bytes = file.readAll();
    if (!bytes.startsWith("ITSF") || bytes.size() < HeaderStampOffset + 4)
        return fail(file.fileName() + QStringLiteral(" is no compiled help file"));
    const quint32 written = qFromBigEndian<quint32>(bytes.constData() + HeaderStampOffset);
    qToBigEndian(*stamp, bytes.data() + HeaderStampOffset);
    bool entryFound = false;
    for (qsizetype at = bytes.indexOf(TimeEntry); at >= 0 && at + 8 <= bytes.size();
         at = bytes.indexOf(TimeEntry, at + 1)) {
        const quint32 value = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        if (std::llabs(qint64(value) - qint64(written)) < StampSpread) {
            qToLittleEndian(*stamp, bytes.data() + at + 4);
            entryFound = true;
            break;
        }
    }
    if (!entryFound)
        return fail(file.fileName() + QStringLiteral(" has no time entry in its system record"));
    if (!file.seek(0) || file.write(bytes) != bytes.size())
        return fail(file.fileName() + QStringLiteral(": ") + file.errorString());
    return 0;
}
