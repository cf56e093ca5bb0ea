/*
 * Shows the pages of a help file in a text browser, using URLs of a scheme of its own. Links
 * followed in a page arrive at doSetSource(), which loads help URLs and passes others on by
 * signal; page text, styles and images are then fetched through loadResource().
 */
#include "HelpBrowser.h"

#include "ChmFile.h"

#include <QStringDecoder>

namespace {

const QString helpScheme = QStringLiteral("chm");

// Help pages are UTF-8 or, in older files, a single-byte Western code page.
QString decodePage(const QByteArray& data) {
    // Errors are known only after decoding. One invalid sequence, such as byte 0xE9 before a plain
    // letter, turns the whole page to Latin-1.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(data);
    return utf8.hasError() ? QString::fromLatin1(data) : text;
}

} // namespace

HelpBrowser::HelpBrowser(const ChmFile& helpFile, QWidget* parent)
    : QTextBrowser(parent), file(helpFile) {
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

QUrl HelpBrowser::pageUrl(const QString& path) {
    // Parsing splits off a fragment: "intro.htm#top" looks up "/intro.htm".
    QUrl url(path.startsWith('/') ? path : '/' + path);
    url.setScheme(helpScheme);
    return url;
}

bool HelpBrowser::isHelpUrl(const QUrl& url) {
    return url.scheme() == helpScheme;
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (!isHelpUrl(name))
        return QVariant();
    const std::optional<QByteArray> data = file.read(name.path());
    if (!data)
        return type == QTextDocument::HtmlResource ? QVariant(missingPage(name)) : QVariant();
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
        return decodePage(*data);
    return *data;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    if (isHelpUrl(name))
        QTextBrowser::doSetSource(name, type);
    else
        emit externalLinkRequested(name);
}

QString HelpBrowser::missingPage(const QUrl& name) const {
    return QStringLiteral("<html><body><h2>Page not found</h2><p>The page \"%1\" is not in the "
                          "help file.</p></body></html>")
        .arg(name.path().toHtmlEscaped());
}
