/*
 * Turns the loose HTML of a contents or index file into a tree of topics without a real HTML
 * parser. Regular expressions pick out the tags, and a reader takes them in document order: object
 * tags open and close an entry, param tags fill it, and list tags move a stack of pointers that
 * says where the next finished entry goes. Attribute values have their character references
 * decoded on the way.
 */
#include "platform/help/HelpSitemap.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The character a reference such as "&amp;" or "&#233;" stands for; the reference itself
// when it is not known.
QString referenceText(const QString& reference, const QString& name) {
    static const QHash<QString, QString> named{{QStringLiteral("amp"), QStringLiteral("&")},
                                               {QStringLiteral("lt"), QStringLiteral("<")},
                                               {QStringLiteral("gt"), QStringLiteral(">")},
                                               {QStringLiteral("quot"), QStringLiteral("\"")},
                                               {QStringLiteral("apos"), QStringLiteral("'")},
                                               {QStringLiteral("nbsp"), QString(QChar(0xa0))}};
    bool ok = false;
    ushort code = 0;
    if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive))
        code = name.mid(2).toUShort(&ok, 16);
    else if (name.startsWith('#'))
        code = name.mid(1).toUShort(&ok);
    else
        return named.value(name, reference);
    // The number must fit in 16 bits: "&#233;" gives the character 233, while "&#70000;" makes the
    // conversion fail and "&#0;" gives zero, so both stay as written.
    return ok && code != 0 ? QString(QChar(char16_t(code))) : reference;
}

// Makes a single pass and does not look at its own output again, so "&amp;lt;" becomes "&lt;" and
// not "<".
QString decodeEntities(const QString& text) {
    static const QRegularExpression reference(
        QStringLiteral("&(#[xX][0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    QString decoded;
    qsizetype last = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        decoded += text.mid(last, match.capturedStart() - last);
        decoded += referenceText(match.captured(0), match.captured(1));
        last = match.capturedEnd();
    }
    return decoded + text.mid(last);
}

QString attribute(const QString& attributes, const QString& wanted) {
    static const QRegularExpression pair(
        QStringLiteral("([A-Za-z_:-]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>\"']+))"));
    for (const QRegularExpressionMatch& match : pair.globalMatch(attributes)) {
        if (match.captured(1).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // Groups 2 to 4 are the double-quoted, single-quoted and bare forms. The start of a group
        // is tested, not its text, because a quoted value may be empty and still be the answer.
        for (int group = 2; group <= 4; ++group)
            if (match.capturedStart(group) >= 0)
                return decodeEntities(match.captured(group)).trimmed();
    }
    return QString();
}

// Walks the tags in order, keeping the stack of lists that <UL> and </UL> open and close.
class SitemapReader {
public:
    QList<HelpTopic> read(const QString& html) {
        static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression tag(QStringLiteral("<\\s*(/?)\\s*([A-Za-z]+)([^>]*)>"));
        QString text = html;
        // Comments go first, so that tags inside them are not taken for entries.
        text.remove(comment);
        lists = {&topics};
        for (const QRegularExpressionMatch& match : tag.globalMatch(text))
            handle(match.captured(1) == QLatin1String("/"), match.captured(2).toLower(),
                   match.captured(3));
        return topics;
    }

private:
    void handle(bool closing, const QString& name, const QString& attributes) {
        // An entry left open ends where the next list item, list or entry begins.
        const bool structural = name == QLatin1String("li") || name == QLatin1String("ul") ||
                                name == QLatin1String("object");
        // A closing object tag is left to its own branch below. Closing before the list is handled
        // matters: when <ul> follows an unclosed entry "A", "A" must already be in the current
        // list for openList to nest the new one under it.
        if (inEntry && structural && !(closing && name == QLatin1String("object")))
            closeEntry();
        if (name == QLatin1String("ul"))
            closing ? closeList() : openList();
        else if (name == QLatin1String("object"))
            closing ? closeEntry() : openEntry(attributes);
        else if (name == QLatin1String("param") && inEntry)
            addParameter(attributes);
    }

    void openList() {
        QList<HelpTopic>* current = lists.last();
        // A new list belongs to the last entry of the current one. With no entry yet, as at a
        // file's first <ul>, the same list is pushed again so that the matching </ul> has
        // something to pop. The pointers stay valid because entries are appended only to the top
        // list, and no pointer on the stack leads into that list's elements.
        lists.append(current->isEmpty() ? current : &current->last().children);
    }

    void closeList() {
        // The root list stays on the stack, so surplus </ul> tags do no harm and lists.last() has
        // a target.
        if (lists.size() > 1)
            lists.removeLast();
    }

    void openEntry(const QString& attributes) {
        // An object of another type leaves inEntry false, and its parameters are then ignored.
        inEntry = attribute(attributes, QStringLiteral("type"))
                      .compare(QLatin1String("text/sitemap"), Qt::CaseInsensitive) == 0;
        entry = HelpTopic();
    }

    void addParameter(const QString& attributes) {
        const QString key = attribute(attributes, QStringLiteral("name"));
        const QString value = attribute(attributes, QStringLiteral("value"));
        // An index entry may list several pages: the first name and page are kept.
        if (key.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0 && entry.name.isEmpty())
            entry.name = value;
        else if (key.compare(QLatin1String("Local"), Qt::CaseInsensitive) == 0 &&
                 entry.local.isEmpty())
            entry.local = value;
    }

    void closeEntry() {
        // An entry without a name is dropped. Clearing inEntry keeps a late </object> from adding
        // an entry that a list tag has already ended.
        if (inEntry && !entry.name.isEmpty())
            lists.last()->append(entry);
        inEntry = false;
    }

    QList<HelpTopic> topics;
    QList<QList<HelpTopic>*> lists;
    HelpTopic entry;
    bool inEntry = false;
};

} // namespace

QList<HelpTopic> parseHelpSitemap(const QString& html) {
    return SitemapReader().read(html);
}
