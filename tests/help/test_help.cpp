/*
 * Drives the help viewer against the built help file and checks what the user sees: pages, links,
 * contents, index and refusals. Most viewer tests call HtmlHelp with a fresh owner widget and then
 * fetch the viewer back as that owner's child, so deleting the owner between tests leaves nothing
 * behind. Refusals and outside links bring up modal boxes, so their answer has to be arranged
 * before the call that opens them. The last tests go below the viewer and feed the file reader and
 * the contents parser directly.
 */
#include "platform/help/ChmFile.h"
#include "platform/help/HelpBrowser.h"
#include "platform/help/HelpSitemap.h"
#include "platform/help/HelpViewer.h"
#include "platform/help/HtmlHelp.h"
#include "tests/support/WhenModal.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// The directory macro is joined to the path at compile time, so the build must define it and the
// help file must be there before the tests run.
const QString helpFile = QStringLiteral(OMBRIX_PROGRAM_DIR "/help/ombrix.chm");

// Answers the next message box with `button` once it is up; its text lands in `text`.
// The wait ends with `scope` if no box ever comes.
void answerNextMessageBox(QObject* scope, QString& text, QMessageBox::StandardButton button) {
    // `text` is held by reference and must outlive the wait; `button` is copied, since the lambda
    // runs after this function has returned.
    whenModal<QMessageBox>(
        [&text, button](QMessageBox* box) {
            // The text is read before the click, because the click closes the box.
            text = box->text();
            box->button(button)->click();
        },
        {.scope = scope});
}

// Searches the whole tree, not just the top level, for an item whose first column equals `name`.
// With duplicates the first one found wins; null means there is none.
QTreeWidgetItem* findTopic(QTreeWidget* tree, const QString& name) {
    const QList<QTreeWidgetItem*> found =
        tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Where on the page the link to `href` is drawn, in viewport coordinates.
QPoint linkPosition(HelpBrowser* browser, const QString& href) {
    // Walks the document block by block and fragment by fragment. `href` is compared as the page
    // writes it, so pass "soil.htm" and not the resolved "chm:/soil.htm".
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor cursor(browser->document());
                // One character past the start puts the cursor inside the link instead of on its
                // edge, where a click could miss it.
                cursor.setPosition(it.fragment().position() + 1);
                browser->ensureCursorVisible();
                browser->setTextCursor(cursor);
                return browser->cursorRect(cursor).center();
            }
    // No point in the viewport is negative, so callers can test x() >= 0 to learn whether the link
    // was found.
    return QPoint(-1, -1);
}

// Writes the first `length` bytes of the help file into `dir` and returns the new path, or an
// empty string if either file cannot be opened. The copy is closed on return, so its bytes are on
// disk before the caller uses the path.
QString copyTruncated(const QTemporaryDir& dir, qint64 length) {
    QFile source(helpFile);
    if (!source.open(QIODevice::ReadOnly))
        return QString();
    const QString path = dir.filePath(QStringLiteral("cut%1.chm").arg(length));
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly))
        return QString();
    copy.write(source.read(length));
    return path;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private:
    // Parent of the viewer under test. A new one for each test means findChild cannot pick up a
    // viewer from an earlier test.
    std::unique_ptr<QWidget> owner;

    // Returns null when the call is refused. On a second call with the same owner it finds the
    // viewer that is already there, which secondCallBringsTheViewerBack relies on.
    HelpViewer* openHelp() {
        if (!HtmlHelp(owner.get(), helpFile, helpDisplayToc))
            return nullptr;
        return owner->findChild<HelpViewer*>();
    }

    // The viewer refuses the file with a message naming it, and no viewer opens.
    void expectRefusal(const QString& path, const QString& phrase) {
        // A failing QVERIFY returns from this helper and not from the test, so callers make it
        // their last step.
        QString text;
        // Must come before HtmlHelp: the message box blocks inside that call, and nothing after it
        // runs until the box is answered.
        answerNextMessageBox(owner.get(), text, QMessageBox::Ok);
        QVERIFY(!HtmlHelp(owner.get(), path, helpDisplayToc));
        QVERIFY2(text.contains(path), qPrintable(text));
        QVERIFY2(text.contains(phrase), qPrintable(text));
        QVERIFY(!owner->findChild<HelpViewer*>());
    }

private slots:
    // QtTest runs init and cleanup around each test function and, for data-driven tests, around
    // each row.
    void init() { owner = std::make_unique<QWidget>(); }
    void cleanup() { owner.reset(); }

    void opensAtItsTableOfContents() {
        HelpViewer* viewer = openHelp();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Ombrix Help"));
        QTreeWidget* tree = viewer->contentsTree();
        QVERIFY(tree->isVisible());
        QStringList top;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            top << tree->topLevelItem(i)->text(0);
        QCOMPARE(top, QStringList({"Welcome to Ombrix", "Using Ombrix", "Output",
                                   "Files beside the program"}));
        QCOMPARE(tree->topLevelItem(1)->childCount(), 6);
        QCOMPARE(findTopic(tree, "The graph")->parent()->text(0),
                 QStringLiteral("The simulation window"));
        QCOMPARE(findTopic(tree, "Scenario inputs")->parent()->text(0),
                 QStringLiteral("The scenario window"));
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Welcome to Ombrix"));

        HelpBrowser* page = viewer->browser();
        QCOMPARE(page->source(), QUrl("chm:/welcome.htm"));
        QCOMPARE(page->documentTitle(), QStringLiteral("Welcome to Ombrix"));
        QVERIFY(page->toPlainText().contains("A first simulation in five steps"));
        // Pictures and the style sheet come out of the help file too.
        const QImage picture = QImage::fromData(
            page->loadResource(QTextDocument::ImageResource, QUrl("chm:/images/tap.png"))
                .toByteArray());
        // A picture that failed to decode has size 0 x 0, so this also proves that the bytes were
        // a readable image.
        QCOMPARE(picture.size(), QSize(32, 32));
        QVERIFY(page->loadResource(QTextDocument::StyleSheetResource, QUrl("chm:/ombrix.css"))
                    .toString()
                    .contains("font-family"));
    }

    void followsLinksAndAnchors() {
        HelpViewer* viewer = openHelp();
        QVERIFY(viewer);
        // The link position and the click need a window that is laid out and on screen.
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        HelpBrowser* page = viewer->browser();

        const QPoint link = linkPosition(page, "soil.htm");
        QVERIFY(link.x() >= 0);
        QTest::mouseClick(page->viewport(), Qt::LeftButton, {}, link);
        QTRY_COMPARE(page->source(), QUrl("chm:/soil.htm"));
        QVERIFY(page->toPlainText().contains("The soil list"));
        // Following a link in the page must also move the selection in the contents tree.
        QCOMPARE(viewer->contentsTree()->currentItem()->text(0), QStringLiteral("Choosing a soil"));

        page->backward();
        QCOMPARE(page->source(), QUrl("chm:/welcome.htm"));

        // A link to a place on another page, written in other letter case.
        page->setSource(QUrl("chm:/MainWindow.HTM#toolbar"));
        QVERIFY(page->toPlainText().contains("Print PreView of Simulation"));
        QCOMPARE(viewer->contentsTree()->currentItem()->text(0), QStringLiteral("Toolbar"));
        // A scrolled page shows that the anchor was honoured; opening the page without it would
        // leave the bar at 0.
        QVERIFY(page->verticalScrollBar()->value() > 0);

        page->setSource(QUrl("chm:/nowhere.htm"));
        QVERIFY(page->toPlainText().contains("is not in the help file"));
    }

    void contentsAndIndexOpenPages() {
        HelpViewer* viewer = openHelp();
        QVERIFY(viewer);
        QTreeWidgetItem* options = findTopic(viewer->contentsTree(), "Graph options");
        QVERIFY(options);
        // Emitting the signal stands in for a click, so the item need not be expanded or scrolled
        // into view.
        emit viewer->contentsTree()->itemClicked(options, 0);
        QCOMPARE(viewer->browser()->source(), QUrl("chm:/options.htm"));

        QListWidget* index = viewer->indexList();
        QVERIFY(index);
        QVERIFY(index->count() > 20);
        auto* filter = viewer->findChild<QLineEdit*>();
        filter->setText("wet");
        // Typing lower-case "wet" selects the entry "Wet (3m Suction)", so the match ignores case.
        // Return then opens that entry, anchor included.
        QCOMPARE(index->currentItem()->text(), QStringLiteral("Wet (3m Suction)"));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(viewer->browser()->source(), QUrl("chm:/water.htm#wet"));
    }

    void externalLinksWaitForTheUser_data() {
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<bool>("offered");
        QTest::newRow("web page") << QUrl("https://example.org/drip") << true;
        QTest::newRow("mail") << QUrl("mailto:someone@example.org") << true;
        QTest::newRow("script") << QUrl("javascript:alert(1)") << false;
        QTest::newRow("local file") << QUrl::fromLocalFile(OMBRIX_SOURCE_DIR "/README.md") << false;
    }
    void externalLinksWaitForTheUser() {
        QFETCH(QUrl, address);
        QFETCH(bool, offered);
        HelpViewer* viewer = openHelp();
        QVERIFY(viewer);
        QString text;
        // Offered addresses are answered with No, so the test never agrees to open one. The
        // refused ones bring a box that is closed with Ok.
        answerNextMessageBox(owner.get(), text, offered ? QMessageBox::No : QMessageBox::Ok);
        viewer->browser()->setSource(address);
        // If no box came up, `text` is still empty and this fails too.
        QVERIFY(text.contains(address.toDisplayString()));
        QCOMPARE(text.contains("Open it"), offered);
        QCOMPARE(viewer->browser()->source(), QUrl("chm:/welcome.htm"));
    }

    // Pictures, style sheets and pages come from the help file only, whatever a page names.
    void readsNothingOutsideTheHelpFile_data() {
        // Stored as int because loadResource takes its type as an int, and QFETCH needs exactly
        // the column's type.
        QTest::addColumn<int>("type");
        QTest::addColumn<QUrl>("address");
        const QUrl local = QUrl::fromLocalFile(OMBRIX_SOURCE_DIR "/README.md");
        QTest::newRow("picture") << int(QTextDocument::ImageResource) << local;
        QTest::newRow("style sheet") << int(QTextDocument::StyleSheetResource) << local;
        QTest::newRow("page") << int(QTextDocument::HtmlResource) << local;
        QTest::newRow("web picture")
            << int(QTextDocument::ImageResource) << QUrl("https://example.org/logo.png");
    }
    void readsNothingOutsideTheHelpFile() {
        QFETCH(int, type);
        QFETCH(QUrl, address);
        HelpViewer* viewer = openHelp();
        QVERIFY(viewer);
        // An invalid QVariant means that nothing was loaded.
        QVERIFY(!viewer->browser()->loadResource(type, address).isValid());
        // A relative address climbing out of the pages stays inside the help file.
        const QUrl climbing = viewer->browser()->source().resolved(QUrl("../../../etc/hostname"));
        QVERIFY(HelpBrowser::isHelpUrl(climbing));
    }

    void secondCallBringsTheViewerBack() {
        HelpViewer* viewer = openHelp();
        QVERIFY(viewer);
        viewer->browser()->setSource(QUrl("chm:/export.htm"));
        // Hidden, not closed, so the viewer object lives on and its pointer can be compared with
        // the next result.
        viewer->hide();
        QCOMPARE(openHelp(), viewer);
        QCOMPARE(owner->findChildren<HelpViewer*>().size(), 1);
        QVERIFY(viewer->isVisible());
        // Calling again for the contents goes back to the start page, although export.htm was the
        // last page shown.
        QCOMPARE(viewer->browser()->source(), QUrl("chm:/welcome.htm"));
        QVERIFY(!HtmlHelp(owner.get(), helpFile, 77));
    }

    void withoutOwnerOneViewerServes() {
        // Asking for the index first and the contents second shows that the same viewer switches
        // over, rather than a second one opening.
        QVERIFY(HtmlHelp(nullptr, helpFile, helpDisplayIndex));
        QVERIFY(HtmlHelp(nullptr, helpFile, helpDisplayToc));
        QList<HelpViewer*> viewers;
        // Without an owner there is no parent to search, so the viewer is looked for among the
        // application's top-level windows.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* viewer = qobject_cast<HelpViewer*>(widget))
                viewers.append(viewer);
        QCOMPARE(viewers.size(), 1);
        QVERIFY(viewers[0]->contentsTree()->isVisible());
        QVERIFY(viewers[0]->close());
        // The viewer may already be deleted here, so just its address is compared. The retry gives
        // the event loop time to remove it after close().
        QTRY_VERIFY(QApplication::topLevelWidgets().indexOf(viewers[0]) < 0);
    }

    void missingFileGivesAClearMessage() {
        expectRefusal(QStringLiteral("/nonexistent/help/ombrix.chm"), "could not be found");
    }

    void damagedFileGivesAClearMessage_data() {
        QTest::addColumn<double>("keptShare");
        QTest::newRow("empty") << 0.0;
        QTest::newRow("header only") << 0.01;
        QTest::newRow("a quarter") << 0.25;
        QTest::newRow("half") << 0.5;
        QTest::newRow("three quarters") << 0.75;
        QTest::newRow("last bytes cut") << 0.99;
    }
    void damagedFileGivesAClearMessage() {
        QFETCH(double, keptShare);
        QTemporaryDir dir;
        // The product is cut to whole bytes: a file of 100000 bytes at 0.25 keeps 25000, and a
        // share of 0.0 makes an empty file.
        const QString damaged = copyTruncated(dir, qint64(QFileInfo(helpFile).size() * keptShare));
        QVERIFY(!damaged.isEmpty());
        expectRefusal(damaged, "damaged");
    }

    // Files of other kinds in the help file's place, however big, are refused by name.
    void foreignFilesAreRefusedByName_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray noise(10 * 1024 * 1024, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 2654435761u) >> 13);
        QTest::newRow("binary") << noise.left(64 * 1024);
        QTest::newRow("10 MB") << noise;
        QTest::newRow("help signature, then noise") << "ITSF" + noise.left(64 * 1024);
        // A null array marks the folder row. The test asks isNull(), so a row of zero bytes made
        // from non-null data would still write a file.
        QTest::newRow("folder") << QByteArray();
    }
    void foreignFilesAreRefusedByName() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("ombrix.chm");
        if (bytes.isNull()) {
            QVERIFY(QDir(dir.path()).mkdir("ombrix.chm"));
        } else {
            // Declared inside this branch so that it is closed, and its bytes written out, before
            // the viewer opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        expectRefusal(path, QString());
    }

    void otherFilesAreNotHelpFiles() {
        QTemporaryDir dir;
        const QString text = dir.filePath("notes.chm");
        QFile file(text);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body>Not a compiled help file</body></html>\n");
        // Closed by hand because `file` is still in scope when the reader opens the same path;
        // unflushed text would not be seen.
        file.close();
        ChmFile chm;
        QVERIFY(!chm.open(text));
        QVERIFY(chm.errorString().contains(text));
        // The same ChmFile is used again after a failure, and a folder is reported as not found
        // rather than damaged.
        QVERIFY(!chm.open(dir.path()));
        QVERIFY(chm.errorString().contains("could not be found"));
    }

    void readsTheSystemRecord() {
        ChmFile chm;
        QVERIFY2(chm.open(helpFile), qPrintable(chm.errorString()));
        QCOMPARE(chm.contentsFile(), QStringLiteral("/ombrix.hhc"));
        QCOMPARE(chm.indexFile(), QStringLiteral("/ombrix.hhk"));
        QCOMPARE(chm.defaultTopic(), QStringLiteral("/welcome.htm"));
        QCOMPARE(chm.title(), QStringLiteral("Ombrix Help"));
        QVERIFY(chm.contains("IMAGES/Door.png"));
        // Lookup resolves "." and ".." before searching, so this path becomes /welcome.htm. The
        // line above shows that letter case and a missing leading slash do not matter either.
        QVERIFY(chm.contains("./images/../welcome.htm"));
        QVERIFY(!chm.read("/missing.htm"));
        QVERIFY(chm.read("welcome.htm")->contains("<title>Welcome to Ombrix</title>"));
    }

    void sitemapIsReadTolerantly() {
        const QString sloppy = QStringLiteral(
            "<html><!-- <ul><li><object type=\"text/sitemap\"><param name=Name value=Hidden>"
            "</object></ul> --><object type='text/site properties'><param name=\"Font\" "
            "value=\"x\"></object>\n"
            "<ul><LI><Object Type=\"text/sitemap\"><PARAM NAME=name VALUE='Soils &amp; water'>"
            "<param name=\"Local\" value=\"soil.htm\"></OBJECT>\n"
            "<ul><li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Dry\">"
            "<param name=\"Local\" value=water.htm#dry>" // the entry is never closed
            "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Caf&#233;\">"
            "</object></ul>stray text"
            "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Keyword\">"
            "<param name=\"Local\" value=\"a.htm\"><param name=\"Name\" value=\"Other\">"
            "<param name=\"Local\" value=\"b.htm\"></object></ul></ul></ul>");
        const QList<HelpTopic> topics = parseHelpSitemap(sloppy);
        // Neither the entry inside the HTML comment nor the "text/site properties" object may
        // become a topic.
        QCOMPARE(topics.size(), 2);
        QCOMPARE(topics[0].name, QStringLiteral("Soils & water"));
        QCOMPARE(topics[0].local, QStringLiteral("soil.htm"));
        QCOMPARE(topics[0].children.size(), 2);
        QCOMPARE(topics[0].children[0].name, QStringLiteral("Dry"));
        // The object is never closed, so the next <li> has to end it; the unquoted value keeps its
        // "#dry".
        QCOMPARE(topics[0].children[0].local, QStringLiteral("water.htm#dry"));
        QCOMPARE(topics[0].children[1].name, QStringLiteral("Caf\u00e9"));
        QVERIFY(topics[0].children[1].local.isEmpty());
        QCOMPARE(topics[1].name, QStringLiteral("Keyword"));
        // With repeated Name and Local parameters the first pair wins, so "Other" and "b.htm" are
        // dropped.
        QCOMPARE(topics[1].local, QStringLiteral("a.htm"));
        // A list item without an object yields no topic, and the surplus closing tag does no harm.
        QVERIFY(parseHelpSitemap("<ul><li>no entries</li></ul></ul>").isEmpty());
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated .moc has to be included
// after it.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
