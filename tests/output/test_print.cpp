/*
 * Tests the graph printout at three levels: the items composed on each page, the preview dialog
 * and the printing to a PDF file. Pages are composed into a PrintDocument, whose item lists, page
 * count and last error can be read back without a printer. Message boxes and printer dialogs block
 * the call that opens them, so their handlers are queued before that call. A temporary folder
 * serves as program folder, and whether it holds a logo file decides what a page begins with.
 */
#include "output/PreviewPageArea.h"
#include "output/basPrint.h"
#include "output/frmPrintPreview.h"
#include "platform/core/ProgramFolder.h"
#include "platform/print/PrintDocument.h"
#include "tests/output/SimulationWindows.h"
#include "tests/support/FileBytes.h"
#include "tests/support/PdfPages.h"
#include "tests/support/WhenModal.h"

#include <QBuffer>
#include <QLabel>
#include <QMessageBox>
#include <QPicture>
#include <QPrintDialog>
#include <QPushButton>
#include <QtTest>
#include <memory>

using Kind = PrintDocument::Item::Kind;

namespace {

// The items a page holds besides its graphs: logo (when shown), frame, page number, date.
void verifyFurniture(const QList<PrintDocument::Item>& items, int page, bool logo) {
    // Index of the first item after the logo. Without a logo the items move up by one place, so
    // the checks below count from here.
    int i = 0;
    if (logo) {
        QCOMPARE(items[i].kind, Kind::Picture);
        QCOMPARE(items[i].area.topLeft(), QPointF(1, 1));
        QCOMPARE(items[i].area.height(), 3.5);
        // The height is fixed and the width follows the proportions of the 600 by 380 image from
        // writeLogo: 3.5 * 600 / 380 is about 5.53. Another image size there has to be changed
        // here too.
        QCOMPARE(items[i].area.width(), 3.5 * 600 / 380);
        ++i;
    }
    QCOMPARE(items[i].kind, Kind::Rectangle);
    // Given by two corners, so the frame is 23 wide and 13.5 high.
    QCOMPARE(items[i].area, QRectF(QPointF(2, 5), QPointF(25, 18.5)));
    QCOMPARE(items[i + 1].kind, Kind::Text);
    QCOMPARE(items[i + 1].text, QStringLiteral("Page Number %1").arg(page));
    QCOMPARE(items[i + 1].area.topLeft(), QPointF(12, 19));
    QCOMPARE(items[i + 2].kind, Kind::Text);
    QVERIFY(items[i + 2].text.startsWith("Printed "));
    QVERIFY(
        items[i + 2].text.contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)));
    QCOMPARE(items[i + 2].area.topLeft(), QPointF(3, 19));
    QCOMPARE(items[i + 2].fontSize, 12.0);
}

// A graph takes two items, the picture and then a frame around the same area. One area is written
// as position and size, the other as two corners: with x = 3 both run from (3, 6) to (12, 18).
void verifyGraph(const PrintDocument::Item& picture, const PrintDocument::Item& frame,
                 const QWidget* window, double x) {
    QCOMPARE(picture.kind, Kind::Picture);
    QCOMPARE(picture.area, QRectF(x, 6, 9, 12));
    QCOMPARE(picture.picture.data(), SimulationWindows::graphOf(window)->Image().data());
    QCOMPARE(frame.kind, Kind::Rectangle);
    QCOMPARE(frame.area, QRectF(QPointF(x, 6), QPointF(x + 9, 18)));
}

// Gives null for an unknown name; the tests use the result unchecked, so a renamed button ends in
// a crash and not in a failed comparison.
QPushButton* buttonOf(const QDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    // Puts a logo where the pages look for it. An empty format leaves a file of zero bytes instead
    // of an image. A failed check in here marks the test as failed but returns only from this
    // helper.
    void writeLogo(const QByteArray& format = "JPG") {
        QDir(m_dir.path()).mkpath("Images");
        QImage logo(600, 380, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        // Opening for writing is enough to create the empty file; the temporary QFile closes it at
        // the end of the statement.
        if (format.isEmpty())
            QVERIFY(QFile(m_dir.filePath("Images/OmbrixLogo.jpg")).open(QIODevice::WriteOnly));
        else
            QVERIFY(logo.save(m_dir.filePath("Images/OmbrixLogo.jpg"), format));
    }

private slots:
    // Each data row starts without a logo and without PDF files. Tests that want a logo write it
    // themselves, and those that expect no printout can rely on an empty listing.
    void init() {
        QVERIFY(m_dir.isValid());
        setProgramFolder(m_dir.path());
        QDir(m_dir.filePath("Images")).removeRecursively();
        for (const QString& pdf : QDir(m_dir.path()).entryList({"*.pdf"}, QDir::Files))
            QFile::remove(m_dir.filePath(pdf));
    }

    // One, three and four windows cover a single half-filled page, a half-filled last page and two
    // full pages.
    void composesTwoGraphsToAPage_data() {
        QTest::addColumn<int>("windowCount");
        QTest::addColumn<bool>("logo");
        QTest::newRow("1 window") << 1 << true;
        QTest::newRow("3 windows") << 3 << true;
        QTest::newRow("4 windows") << 4 << true;
        QTest::newRow("3 windows, no logo file") << 3 << false;
    }
    void composesTwoGraphsToAPage() {
        QFETCH(int, windowCount);
        QFETCH(bool, logo);
        if (logo)
            writeLogo();
        SimulationWindows windows;
        for (int i = 1; i <= windowCount; ++i)
            windows.add(QStringLiteral("Ombrix Simulation %1").arg(i));
        PrintDocument control;
        QCOMPARE(SetUpPrintDocument(control), QString());
        // The pages have to be composed between beginPreview and endPreview; their items are read
        // back afterwards.
        control.beginPreview();
        QCOMPARE(ComposePages(control, windows.list()), QString());
        control.endPreview();
        QCOMPARE(control.lastError(), qint16(PrintDocument::NoError));
        QCOMPARE(control.documentName(), QString("Ombrix Graphical Output"));
        // Two graphs to a page, rounded up: 3 windows and 4 windows both need 2 pages.
        QCOMPARE(control.pageCount(), (windowCount + 1) / 2);
        const int furniture = logo ? 4 : 3;
        for (int page = 1; page <= control.pageCount(); ++page) {
            const QList<PrintDocument::Item>& items = control.pageItems(page);
            // With 3 windows, page 2 gets min(2, 3 - 2) = 1 graph.
            const int graphs = qMin(2, windowCount - 2 * (page - 1));
            QCOMPARE(items.size(), furniture + 2 * graphs);
            verifyFurniture(items, page, logo);
            // Windows fill the pages in list order: slot 1 on page 2 is the window at index 3. The
            // left edges are 3 and 15.
            for (int slot = 0; slot < graphs; ++slot)
                verifyGraph(items[furniture + 2 * slot], items[furniture + 2 * slot + 1],
                            windows.list()[2 * (page - 1) + slot], 3 + 12 * slot);
        }
        // The preview must be landscape like the printed page.
        QVERIFY(control.previewPicture().width() > control.previewPicture().height());
    }

    void previewNavigatesThePages_data() {
        QTest::addColumn<int>("windowCount");
        QTest::newRow("1 window") << 1;
        QTest::newRow("3 windows") << 3;
    }
    void previewNavigatesThePages() {
        QFETCH(int, windowCount);
        SimulationWindows windows;
        for (int i = 1; i <= windowCount; ++i)
            windows.add(QStringLiteral("Ombrix Simulation %1").arg(i));
        // The constructor already composes the pages, so the first one can be examined without
        // showing the dialog.
        frmPrintPreview preview(windows.list());
        QCOMPARE(preview.windowTitle(), QString("Print Preview"));
        QPushButton* next = buttonOf(preview, "cmdNext");
        QPushButton* previous = buttonOf(preview, "cmdPrev");
        QCOMPARE(next->text(), QString("Next"));
        QCOMPARE(next->toolTip(), QString("Click to see next page"));
        QCOMPARE(previous->text(), QString("Previous"));
        QCOMPARE(previous->toolTip(), QString("Click to see previous page"));
        QCOMPARE(buttonOf(preview, "cmdOK")->text(), QString("Return"));
        QCOMPARE(buttonOf(preview, "cmdOK")->toolTip(), QString("Click OK to return to Ombrix"));
        QCOMPARE(buttonOf(preview, "cmdPrint")->text(), QString("Print"));
        QCOMPARE(preview.findChild<QLabel*>("lblPrintPreview")->text(),
                 QString("Click Return to Return to Ombrix"));
        auto* area = preview.findChild<PreviewPageArea*>("imgPrintPreview");
        const QImage firstPage = area->picture();
        QVERIFY(!firstPage.isNull());

        QCOMPARE(preview.pageOnShow(), qint16(1));
        QVERIFY(!previous->isEnabled());
        // More than two windows means a second page to go to.
        QCOMPARE(next->isEnabled(), windowCount > 2);
        // The rest turns pages, which a single page doesn't allow.
        if (windowCount <= 2)
            return;
        next->click();
        QCOMPARE(preview.pageOnShow(), qint16(2));
        QVERIFY(!next->isEnabled());
        QVERIFY(previous->isEnabled());
        QVERIFY(area->picture() != firstPage);
        QMetaObject::invokeMethod(next, "click"); // disabled: nothing happens
        QCOMPARE(preview.pageOnShow(), qint16(2));
        previous->click();
        QCOMPARE(preview.pageOnShow(), qint16(1));
        QVERIFY(!previous->isEnabled());
        QVERIFY(next->isEnabled());
        // Going back must show the very same picture, not merely the right page number.
        QCOMPARE(area->picture(), firstPage);
    }

    void previewFitsThePageKeepingProportions() {
        SimulationWindows windows;
        windows.add("Ombrix Simulation 1");
        frmPrintPreview preview(windows.list());
        // In a square window a landscape page is limited by its width, which is why the check
        // below is on the width.
        preview.resize(900, 900);
        preview.show();
        // The areas get their final sizes only with the layout of the shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        auto* area = preview.findChild<PreviewPageArea*>("imgPrintPreview");
        const QRect shown = area->pictureRect();
        const QSize page = area->picture().size();
        QVERIFY(area->rect().contains(shown));
        QCOMPARE(shown.width(), area->width() - 16);
        // The tolerance allows for sizes rounded to whole pixels.
        QVERIFY(qAbs(double(shown.width()) / shown.height() -
                     double(page.width()) / page.height()) < 0.01);
    }

    void previewReportsAFailureWithTheLayersCode() {
        writeLogo(QByteArray()); // an empty file is no picture
        SimulationWindows windows;
        windows.add("Ombrix Simulation 1");
        QString text, title;
        // Queued ahead of the preview, because the message appears while its constructor runs. It
        // takes the first dialog of whatever kind and then insists that it is a message box.
        whenModal([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            QVERIFY(box);
            text = box->text();
            title = box->windowTitle();
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            box->button(QMessageBox::Ok)->click();
        });
        frmPrintPreview preview(windows.list());
        QCOMPARE(text, QStringLiteral("PrintPRO error: %1").arg(PrintDocument::NoPicture));
        QCOMPARE(title, QString("PrintPRO"));
        // The failure costs the logo, not the preview: a page is still on show.
        QVERIFY(!preview.findChild<PreviewPageArea*>("imgPrintPreview")->picture().isNull());
    }

    // A logo file that is no picture, or one too big to load, is reported with the layer's
    // code as an empty one is; a cut one shows what it holds. The preview stays usable.
    void damagedLogoLeavesThePreviewUsable_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reported");
        QImage logo(600, 380, QImage::Format_RGB32);
        logo.fill(Qt::darkGreen);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(logo.save(&buffer, "JPG"));
        QByteArray huge = jpeg;
        // Finds the marker of the JPEG frame header. The marker, a length and the precision take 5
        // bytes, and the 4 after them hold height and width, so only the stated size changes while
        // the file stays small.
        const qsizetype frame = huge.indexOf("\xff\xc0");
        QVERIFY(frame > 0);
        huge.replace(frame + 5, 4, "\xea\x60\xea\x60"); // 60000 by 60000 pixels
        QByteArray binary(64 * 1024, '\0');
        // A computed pattern gives the same bytes on each run. It begins with 0, which no JPEG
        // file does.
        for (qsizetype i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 7919) >> 3);
        QTest::newRow("binary") << binary << true;
        QTest::newRow("cut in half") << jpeg.left(jpeg.size() / 2) << false;
        QTest::newRow("60000 pixels square") << huge << true;
        // Null bytes, as opposed to merely empty ones, ask the test to create a folder under the
        // logo's name.
        QTest::newRow("folder") << QByteArray() << false;
    }
    void damagedLogoLeavesThePreviewUsable() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reported);
        QDir(m_dir.path()).mkpath("Images");
        if (bytes.isNull())
            QVERIFY(QDir(m_dir.path()).mkpath("Images/OmbrixLogo.jpg"));
        else
            writeAll(m_dir.filePath("Images/OmbrixLogo.jpg"), bytes);
        SimulationWindows windows;
        windows.add("Ombrix Simulation 1");
        QString text;
        // The preview reports while it composes its pages: the wait for a message ends with
        // the composing.
        auto composing = std::make_unique<QObject>();
        // Not every row brings a message, so this wait must be able to end without one, either
        // with the object or at the deadline.
        whenModal<QMessageBox>(
            [&](QMessageBox* box) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            },
            {QDeadlineTimer(60000), composing.get()});
        frmPrintPreview preview(windows.list());
        composing.reset();
        // Without a message box the text stays empty, which is what the unreported rows expect.
        QCOMPARE(text, reported ? QStringLiteral("PrintPRO error: %1").arg(PrintDocument::NoPicture)
                                : QString());
        QVERIFY(!preview.findChild<PreviewPageArea*>("imgPrintPreview")->picture().isNull());
        QVERIFY(buttonOf(preview, "cmdOK")->isEnabled());
    }

    void printsLandscapePagesToAPdfFile() {
        writeLogo();
        SimulationWindows windows;
        for (int i = 1; i <= 3; ++i)
            windows.add(QStringLiteral("Ombrix Simulation %1").arg(i));
        PrintDocument control;
        const QString pdf = m_dir.filePath("graphs.pdf");
        // Set ahead of PrintGraphs, so that accepting the dialog unchanged prints to this file.
        control.printer().setOutputFileName(pdf);
        whenModal([](QDialog* dialog) {
            QVERIFY(qobject_cast<QPrintDialog*>(dialog));
            dialog->accept();
        });
        QCOMPARE(PrintGraphs(control, windows.list()), QString());
        QCOMPARE(control.lastError(), qint16(PrintDocument::NoError));
        const QList<QSizeF> pages = pdfPageSizes(pdf);
        // Three windows make two pages.
        QCOMPARE(pages.size(), 2);
        for (const QSizeF& page : pages)
            QVERIFY2(page.width() > page.height(), "a page is not landscape");
    }

    // No dialog handler is queued: with an empty list both calls have to return before they ask
    // anything.
    void printingWithoutWindowsDoesNothing() {
        PrintDocument control;
        control.printer().setOutputFileName(m_dir.filePath("none.pdf"));
        QCOMPARE(PrintGraphs(control, {}), QString());
        QCOMPARE(PreviewGraphs(control, {}), QString());
        QCOMPARE(control.pageCount(), 0);
        QVERIFY(!QFile::exists(m_dir.filePath("none.pdf")));
    }

    void aFailedPrintIsReported() {
        SimulationWindows windows;
        windows.add("Ombrix Simulation 1");
        PrintDocument control;
        // The folder "missing" doesn't exist, so the printer can't open its output file and the
        // document fails to start.
        control.printer().setOutputFileName(m_dir.filePath("missing/graphs.pdf"));
        QString text;
        whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
            dialog->accept();
            // Accepting only ends the printer dialog; the message comes once printing has been
            // tried, so there is still time to queue its handler here.
            whenModal<QMessageBox>([&](QMessageBox* box) {
                text = box->text();
                box->accept();
            });
        });
        // The failure goes to the message box, so the return string is empty as after a success.
        QCOMPARE(PrintGraphs(control, windows.list()), QString());
        QCOMPARE(text,
                 QStringLiteral("PrintPRO error: %1").arg(PrintDocument::CannotStartDocument));
    }

    void cancellingThePrinterDialogInThePreviewPrintsNothing() {
        SimulationWindows windows;
        windows.add("Ombrix Simulation 1");
        frmPrintPreview preview(windows.list());
        preview.show();
        bool sawDialog = false;
        whenModal([&](QDialog* dialog) {
            // Recorded here and checked after the click, so the test also fails if no printer
            // dialog appeared at all.
            sawDialog = qobject_cast<QPrintDialog*>(dialog) != nullptr;
            dialog->reject();
        });
        buttonOf(preview, "cmdPrint")->click();
        QVERIFY(sawDialog);
        // Cancelling the printer dialog must leave the preview itself open.
        QVERIFY(preview.isVisible());
        QVERIFY(QDir(m_dir.path()).entryList({"*.pdf"}, QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestPrint)
#include "test_print.moc"
