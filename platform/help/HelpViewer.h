#pragma once

#include <QWidget>

#include <memory>

class ChmFile;
class HelpBrowser;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
struct HelpTopic;

// The built-in help window: the contents (and the index, when the file has one) on the
// left, the page on the right, back, forward and home buttons above, and the address of
// the link under the pointer in the status bar.
class HelpViewer : public QWidget {
    Q_OBJECT
public:
    HelpViewer(std::unique_ptr<ChmFile> file, QWidget* parent = nullptr);
    ~HelpViewer() override;

    const ChmFile& file() const { return *chm; }
    QTreeWidget* contentsTree() const { return contents; }
    QListWidget* indexList() const { return index; }
    HelpBrowser* browser() const { return page; }

    // Shows the default page with the contents (or the index) tab in front.
    void showContents();
    void showIndex();
    void showPage(const QString& path);

private:
    void buildLayout();
    void fillContents();
    void fillIndex();
    void addKeywords(const QList<HelpTopic>& keywords, const QString& indent);
    void addTopics(const QList<HelpTopic>& topics, QTreeWidgetItem* parent);
    void openTreeItem(QTreeWidgetItem* item);
    void openIndexItem(QListWidgetItem* item);
    void filterIndex(const QString& text);
    void markCurrentPage(const QUrl& url);
    void askToOpenExternal(const QUrl& url);
    QString startPage() const;

    std::unique_ptr<ChmFile> chm;
    QTabWidget* tabs = nullptr;
    QTreeWidget* contents = nullptr;
    QLineEdit* indexFilter = nullptr;
    QListWidget* index = nullptr;
    HelpBrowser* page = nullptr;
    QStatusBar* status = nullptr;
};
