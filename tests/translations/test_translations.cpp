// Every text the sources mark for translation has a finished translation in every language,
// with the same placeholders (%1, %2...) and, where the text has one, a keyboard accelerator.
// The sources' texts are read by lupdate, as scripts/translations reads them.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One entry of a .ts file. The same type serves the list lupdate makes from the sources, where
// only context, source and comment are used, and a language's file, where translation and type
// decide the outcome.
struct Message {
    QString context;
    QString source;
    QString comment;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
};

// Context, source and disambiguation: what a translation is looked up by.
QString keyOf(const Message& message) {
    // Both maps are keyed by this string, so a text whose context or disambiguation differs
    // between them counts as missing even when its source text is the same.
    return message.context + QLatin1Char('|') + message.source + QLatin1Char('|') + message.comment;
}

QString nameOf(const Message& message) {
    return message.context + QStringLiteral(": \"") + message.source + QLatin1Char('"');
}

// Walks the XML once: the context name is remembered for the messages that follow it, and each
// message is gathered child by child. An entry with a key already seen replaces the earlier one.
// An unreadable or malformed file ends the whole run.
QMap<QString, Message> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QMap<QString, Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // Stored at the closing tag, because the key needs the source and comment read in
            // between.
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.insert(keyOf(message), message);
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starts from empty fields, else a message without a comment would inherit the
            // previous one's and get a wrong key.
            message = {context, {}, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The attribute must be read first: readElementText moves the reader on to the closing
            // tag.
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        }
    }
    // An error also makes atEnd() true, so without this check a file cut short would pass for a
    // short list.
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return messages;
}

// Sorted and without duplicates, so a translation may reorder or repeat markers: "%2 of %1, %2"
// gives %1 and %2, the same as "%1: %2".
QStringList placeholders(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d+)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// The single "&" before a letter that makes a keyboard accelerator ("&&" is a plain "&").
bool hasAccelerator(const QString& text) {
    // Doubled signs go first: "Salt && Pepper" keeps no "&", while "Save && &Close" still has the
    // one before "Close". The letter is not compared, so a language may choose its own.
    return QString(text)
        .remove(QStringLiteral("&&"))
        .contains(QRegularExpression(QStringLiteral("&\\S")));
}

QString sourceRoot() {
    return QStringLiteral(OMBRIX_SOURCE_DIR);
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Filled once by initTestCase, then only read by the row of each language.
    QMap<QString, Message> m_sources;

private slots:
    void initTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
};

// The sources' texts, as lupdate finds them in the folders translations/sources.txt lists.
void TestTranslations::initTestCase() {
    QVERIFY(m_folder.isValid());
    QFile list(sourceRoot() + QStringLiteral("/translations/sources.txt"));
    QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"),
                          QStringLiteral("none"), QStringLiteral("-extensions"),
                          QStringLiteral("cpp,h")};
    // Blank lines are skipped, and so are comments, whose "#" must stand in the first column.
    for (const QString& line : QString::fromUtf8(list.readAll()).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char('#')))
            arguments << sourceRoot() + QLatin1Char('/') + line.trimmed();
    // Written to the temporary folder, so the project's own .ts files stay untouched.
    const QString sources = m_folder.filePath(QStringLiteral("sources.ts"));
    arguments << QStringLiteral("-ts") << sources;
    QProcess lupdate;
    lupdate.start(QStringLiteral(OMBRIX_LUPDATE), arguments);
    // Waits without a time limit; false here also covers a program that could not be started.
    QVERIFY2(lupdate.waitForFinished(-1), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    m_sources = readTs(sources);
    // With an empty list the comparison would have nothing to check and every language would pass.
    QVERIFY2(m_sources.size() > 100, "lupdate found hardly any texts in the sources");
}

void TestTranslations::everyTextTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : QStringLiteral(OMBRIX_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << language;
}

// One failure lists every text that needs work in a language, so that it can be added in
// one go (scripts/translations adds the new texts to the .ts files).
void TestTranslations::everyTextTranslated() {
    QFETCH(QString, language);
    const QString file = sourceRoot() + QStringLiteral("/translations/ombrix_%1.ts").arg(language);
    const QMap<QString, Message> translated = readTs(file);
    QStringList missing, unfinished, mismatched;
    // Goes by the sources, so entries a language file holds beyond them are not reported. Each
    // text lands in one list at most, the first that fits.
    for (const Message& source : m_sources) {
        const auto found = translated.constFind(keyOf(source));
        // lupdate keeps entries whose text has left the sources under these types; their old
        // translation does not count.
        if (found == translated.constEnd() || found->type == QLatin1String("vanished") ||
            found->type == QLatin1String("obsolete")) {
            missing << nameOf(source);
        } else if (found->type == QLatin1String("unfinished") || found->translation.isEmpty()) {
            unfinished << nameOf(source);
        } else if (placeholders(found->translation) != placeholders(source.source) ||
                   hasAccelerator(found->translation) != hasAccelerator(source.source)) {
            mismatched << nameOf(source) + QStringLiteral(" -> \"") + found->translation +
                              QLatin1Char('"');
        }
    }
    // Stays empty only when all three lists are empty, which is what the final check asks.
    QString report;
    if (!missing.isEmpty())
        report += QStringLiteral("\nNot in %1 (run scripts/translations, then translate):\n  ")
                      .arg(file) +
                  missing.join(QStringLiteral("\n  "));
    if (!unfinished.isEmpty())
        report += QStringLiteral("\nNot translated yet in %1:\n  ").arg(file) +
                  unfinished.join(QStringLiteral("\n  "));
    if (!mismatched.isEmpty())
        report += QStringLiteral("\nOther placeholders (%N) or accelerators (&) than the "
                                 "source in ") +
                  file + QStringLiteral(":\n  ") + mismatched.join(QStringLiteral("\n  "));
    QVERIFY2(report.isEmpty(), qPrintable(report));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
