#pragma once

#include <QList>
#include <QString>

// One entry of a help file's contents or index: its caption, the page it opens
// (empty for a heading that only groups others) and the entries below it.
struct HelpTopic {
    QString name;
    QString local;
    QList<HelpTopic> children;
};

// Reads the entries of a contents (.hhc) or index (.hhk) file. These files are loose HTML,
// not XML: tags and attribute names in any case, unquoted or single-quoted values,
// unclosed list items and stray text are all accepted; anything unreadable is skipped.
QList<HelpTopic> parseHelpSitemap(const QString& html);
