#pragma once

#include <QTextBrowser>

class ChmFile;

// Shows the pages of a compiled help file: every page, picture and style sheet is read
// from the file through its `chm:` address ("chm:/welcome.htm"). Addresses of any other
// kind are not followed; they are reported through externalLinkRequested instead.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    HelpBrowser(const ChmFile& file, QWidget* parent = nullptr);

    // The address of a page of the help, e.g. pageUrl("/options.htm#axes").
    static QUrl pageUrl(const QString& path);
    static bool isHelpUrl(const QUrl& url);

    QVariant loadResource(int type, const QUrl& name) override;

signals:
    void externalLinkRequested(const QUrl& url);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    QString missingPage(const QUrl& name) const;

    const ChmFile& file;
};
