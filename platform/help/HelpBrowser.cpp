/*
 * Feeds a text browser from an open help file. Following a link reaches doSetSource, which hands
 * help addresses to the base class, whose loading then asks loadResource for the page, its style
 * sheets and its pictures; other addresses only raise a signal. The help file is held by
 * reference, so it must stay alive while pages are loaded.
 */
#include "platform/help/HelpBrowser.h"

#include "platform/help/ChmFile.h"

namespace {

const QString helpScheme = QStringLiteral("chm");

} // namespace

HelpBrowser::HelpBrowser(const ChmFile& helpFile, QWidget* parent)
    : QTextBrowser(parent), file(helpFile) {
    setOpenExternalLinks(false);
    setOpenLinks(true);
}

QUrl HelpBrowser::pageUrl(const QString& path) {
    // Parsing splits off an anchor: "options.htm#axes" becomes path "/options.htm" with fragment
    // "axes", and loadResource looks up the path alone.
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
    if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource) {
        const std::optional<QString> text = file.readText(name.path());
        if (text)
            return *text;
        // Only a page gets a text to show in its place; a missing style sheet yields nothing.
        return type == QTextDocument::HtmlResource ? QVariant(missingPage(name)) : QVariant();
    }
    const std::optional<QByteArray> bytes = file.read(name.path());
    return bytes ? QVariant(*bytes) : QVariant();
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
