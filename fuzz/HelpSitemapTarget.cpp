// Fuzz target of the help's contents and index reader.
#include "fuzz/FuzzTargets.h"
#include "platform/help/HelpSitemap.h"

namespace {

// Every entry read has a caption: entries without one are skipped.
QString checkTopics(const QList<HelpTopic>& topics) {
    for (const HelpTopic& topic : topics) {
        if (topic.name.isEmpty())
            return QStringLiteral("an entry without a caption was read");
        if (const QString failure = checkTopics(topic.children); !failure.isEmpty())
            return failure;
    }
    return QString();
}

} // namespace

QString fuzzHelpSitemap(const QByteArray& data) {
    return checkTopics(parseHelpSitemap(QString::fromUtf8(data)));
}
