/*
 * Builds the help window and keeps its parts in step. The constructor lays out the widgets, then
 * fills the contents tree and, if the file has keywords, an index tab; each row carries the page
 * it opens. Clicks, the home button and the outside callers all go through showPage, which sets
 * the browser's source. The browser's sourceChanged signal then leads back to markCurrentPage, so
 * the tree also follows links and history steps. Links that leave the help come back as a signal
 * and are opened only after a question.
 */
#include "platform/help/HelpViewer.h"

#include "platform/help/ChmFile.h"
#include "platform/help/HelpBrowser.h"
#include "platform/help/HelpSitemap.h"
#include "platform/widgets/UserMessage.h"

#include <QDesktopServices>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Data role under which tree and index rows keep their topic's page; the value is empty for a
// heading.
constexpr int pageRole = Qt::UserRole;

QList<HelpTopic> readSitemap(const ChmFile& file, const QString& path) {
    if (path.isEmpty())
        return {};
    const std::optional<QString> text = file.readText(path);
    return text ? parseHelpSitemap(*text) : QList<HelpTopic>();
}

// Schemes a web browser or mail program can take; anything else is only shown.
bool isBrowsable(const QUrl& url) {
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("mailto"), QStringLiteral("ftp")};
    return schemes.contains(url.scheme().toLower());
}

} // namespace

HelpViewer::HelpViewer(std::unique_ptr<ChmFile> file, QWidget* parent)
    : QWidget(parent, Qt::Window), chm(std::move(file)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(chm->title().isEmpty() ? chm->fileName() : chm->title());
    // The layout comes first because both fill steps put their rows into widgets made there.
    buildLayout();
    fillContents();
    fillIndex();
    resize(900, 620);
}

// Defined here, where ChmFile is a complete type, as the unique_ptr needs it to delete the file;
// the header only declares the class.
HelpViewer::~HelpViewer() = default;

void HelpViewer::buildLayout() {
    page = new HelpBrowser(*chm);
    page->setObjectName(QStringLiteral("helpPage"));
    page->setAccessibleName(tr("Help page"));
    contents = new QTreeWidget;
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setAccessibleName(tr("Contents"));
    contents->setHeaderHidden(true);
    tabs = new QTabWidget;
    tabs->setAccessibleName(tr("Topics"));
    tabs->addTab(contents, tr("Contents"));

    auto* toolbar = new QToolBar;
    toolbar->setAccessibleName(tr("Navigation"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"),
                                       page, &QTextBrowser::backward);
    QAction* forward = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                          tr("Forward"), page, &QTextBrowser::forward);
    toolbar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"), this,
                       [this] { showPage(startPage()); });
    // There is no history at the start; from then on the browser's two signals switch the buttons.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(page, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(page, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(tabs);
    splitter->addWidget(page);
    // Only the page pane has a stretch factor, so it takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    status = new QStatusBar;
    status->setAccessibleName(tr("Status"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(splitter, 1);
    layout->addWidget(status);

    // Activation covers the keyboard and clicked covers a single mouse click. Where one click
    // raises both signals, the second call finds the page already set and showPage does nothing.
    connect(contents, &QTreeWidget::itemActivated, this, &HelpViewer::openTreeItem);
    connect(contents, &QTreeWidget::itemClicked, this, &HelpViewer::openTreeItem);
    connect(page, &QTextBrowser::sourceChanged, this, &HelpViewer::markCurrentPage);
    connect(page, &QTextBrowser::highlighted, this, [this](const QUrl& url) {
        // An external address is shown, while a help link clears the bar. The signal also comes
        // with an empty URL when the pointer leaves a link, and its empty text clears the bar too.
        status->showMessage(HelpBrowser::isHelpUrl(url) ? QString() : url.toString());
    });
    connect(page, &HelpBrowser::externalLinkRequested, this, &HelpViewer::askToOpenExternal);
}

void HelpViewer::fillContents() {
    addTopics(readSitemap(*chm, chm->contentsFile()), nullptr);
    for (int i = 0; i < contents->topLevelItemCount(); ++i)
        contents->topLevelItem(i)->setExpanded(true);
}

// Adds the topics depth first, each item before its children. A null parent puts the items at the
// top level of the tree.
void HelpViewer::addTopics(const QList<HelpTopic>& topics, QTreeWidgetItem* parent) {
    for (const HelpTopic& topic : topics) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents);
        item->setText(0, topic.name);
        item->setData(0, pageRole, topic.local);
        item->setIcon(0, style()->standardIcon(topic.children.isEmpty() ? QStyle::SP_FileIcon
                                                                        : QStyle::SP_DirIcon));
        addTopics(topic.children, item);
    }
}

void HelpViewer::fillIndex() {
    const QList<HelpTopic> keywords = readSitemap(*chm, chm->indexFile());
    // Without keywords there is no index tab, and index and indexFilter stay null; code outside
    // the index's own signal handlers has to allow for that.
    if (keywords.isEmpty())
        return;
    auto* indexPage = new QWidget;
    indexFilter = new QLineEdit;
    indexFilter->setPlaceholderText(tr("Type a keyword"));
    index = new QListWidget;
    index->setObjectName(QStringLiteral("helpIndex"));
    addKeywords(keywords, QString());
    auto* layout = new QVBoxLayout(indexPage);
    layout->addWidget(indexFilter);
    layout->addWidget(index);
    tabs->addTab(indexPage, tr("Index"));
    connect(indexFilter, &QLineEdit::textChanged, this, &HelpViewer::filterIndex);
    // Return opens the current row, which filterIndex has set to the first match. When nothing
    // matches there is no current row, and openIndexItem ignores the null.
    connect(indexFilter, &QLineEdit::returnPressed, this,
            [this] { openIndexItem(index->currentItem()); });
    connect(index, &QListWidget::itemActivated, this, &HelpViewer::openIndexItem);
    connect(index, &QListWidget::itemClicked, this, &HelpViewer::openIndexItem);
}

// Sub-keywords follow their keyword, indented, so that the list stays flat and sorted.
void HelpViewer::addKeywords(const QList<HelpTopic>& keywords, const QString& indent) {
    for (const HelpTopic& keyword : keywords) {
        auto* item = new QListWidgetItem(indent + keyword.name, index);
        item->setData(pageRole, keyword.local);
        addKeywords(keyword.children, indent + QStringLiteral("    "));
    }
}

void HelpViewer::filterIndex(const QString& text) {
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < index->count(); ++i) {
        QListWidgetItem* item = index->item(i);
        // Trimming the row drops the indent of sub-keywords, so "ax" finds "    axes". An empty
        // filter is a prefix of every row and shows the whole list again.
        const bool shown = item->text().trimmed().startsWith(text.trimmed(), Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && first == nullptr)
            first = item;
    }
    index->setCurrentItem(first);
}

void HelpViewer::showContents() {
    tabs->setCurrentIndex(0);
    showPage(startPage());
}

void HelpViewer::showIndex() {
    // The index is the last tab when it exists; otherwise the count is 1 and this selects the
    // contents at position 0.
    tabs->setCurrentIndex(tabs->count() - 1);
    showPage(startPage());
    if (indexFilter)
        indexFilter->setFocus();
}

void HelpViewer::showPage(const QString& path) {
    const QUrl url = HelpBrowser::pageUrl(path);
    // An empty path comes from a heading or from a help file without a start page, and leaves the
    // current page in place.
    if (!path.isEmpty() && url != page->source())
        page->setSource(url);
}

QString HelpViewer::startPage() const {
    if (!chm->defaultTopic().isEmpty())
        return chm->defaultTopic();
    // With no default topic, the first tree entry that names a page is used, in display order: a
    // heading without a page followed by its child "a.htm" gives "a.htm".
    QTreeWidgetItemIterator it(contents);
    for (; *it; ++it)
        if (!(*it)->data(0, pageRole).toString().isEmpty())
            return (*it)->data(0, pageRole).toString();
    return QString();
}

void HelpViewer::openTreeItem(QTreeWidgetItem* item) {
    if (item)
        showPage(item->data(0, pageRole).toString());
}

void HelpViewer::openIndexItem(QListWidgetItem* item) {
    if (item)
        showPage(item->data(pageRole).toString());
}

// Keeps the contents entry of the page on show selected: the entry naming the exact
// address (page and anchor) if there is one, else the first naming the page.
void HelpViewer::markCurrentPage(const QUrl& url) {
    QTreeWidgetItem* samePage = nullptr;
    QTreeWidgetItem* exact = nullptr;
    // For "/options.htm#axes" with entries "options.htm" and "options.htm#axes", the first is
    // remembered as samePage, the second becomes exact, ends the loop and wins. Paths ignore
    // letter case, but anchors must match exactly.
    for (QTreeWidgetItemIterator it(contents); *it && !exact; ++it) {
        const QUrl entry = HelpBrowser::pageUrl((*it)->data(0, pageRole).toString());
        if (entry.path().compare(url.path(), Qt::CaseInsensitive) != 0)
            continue;
        if (entry.fragment() == url.fragment())
            exact = *it;
        else if (!samePage)
            samePage = *it;
    }
    QTreeWidgetItem* mark = exact ? exact : samePage;
    // Setting the current item raises neither itemClicked nor itemActivated, so marking does not
    // lead back into showPage.
    if (mark)
        contents->setCurrentItem(mark);
    else
        contents->clearSelection();
}

void HelpViewer::askToOpenExternal(const QUrl& url) {
    const QString address = url.toDisplayString();
    // Schemes outside the short list are never passed to the desktop; the user only sees the
    // address.
    if (!isBrowsable(url)) {
        showMessage({this, windowTitle(),
                     tr("This link cannot be shown in the help:\n%1").arg(address),
                     QMessageBox::Information});
        return;
    }
    const auto answer = showMessage(
        {this, windowTitle(),
         tr("This link leads out of the help to\n%1\n\nOpen it in your web browser or mail "
            "program?")
             .arg(address),
         QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    if (answer == QMessageBox::Yes)
        QDesktopServices::openUrl(url);
}
