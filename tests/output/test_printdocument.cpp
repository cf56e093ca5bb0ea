/*
 * Checks how a PrintDocument lays out pages, reports errors and sends its output to the preview, a
 * PDF file or the print dialog. The tests create their own document and follow the order it needs:
 * begin, draw, start new pages, end, then read the result. Layout is checked both as recorded page
 * items in centimetres and as pixels of the rendered preview. Failures are read from lastError(),
 * and the dialog tests answer the modal window from a callback set up beforehand.
 */
#include "platform/print/PrintDocument.h"
#include "tests/support/PdfPages.h"
#include "tests/support/WhenModal.h"

#include <QPainter>
#include <QPrintDialog>
#include <QtTest>

namespace {

QImage filledImage(QSize size, QColor color) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Blue with a red bottom-right quarter, to see that the whole picture lands in its box.
QImage quarteredImage() {
    QImage image = filledImage(QSize(40, 40), Qt::blue);
    // The painter is a temporary, so it has finished with the image before the return. Red covers
    // pixels 20 to 39 both ways.
    QPainter(&image).fillRect(20, 20, 20, 20, Qt::red);
    return image;
}

// The colour of the preview picture at a point given in centimetres.
QColor previewColorAt(const PrintDocument& document, QPointF cm) {
    // Reads the page the preview currently shows, so choose it with setPreviewPage() first. The
    // scale comes from the width alone and serves both axes.
    const QImage picture = document.previewPicture();
    const double dotsPerCm = picture.width() / document.pageSizeCm().width();
    return picture.pixelColor((cm * dotsPerCm).toPoint());
}

} // namespace

class TestPrintDocument : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    void picturesKeepProportionsOrStretch_data() {
        QTest::addColumn<bool>("withWidth");
        QTest::addColumn<bool>("keepProportions");
        QTest::addColumn<QRectF>("expected");
        // A missing width follows from the height: 3.5 * 600 / 380 is about 5.53 cm.
        QTest::newRow("height only") << false << true << QRectF(1, 1, 3.5 * 600 / 380, 3.5);
        // The width is the tighter limit here: 9 cm across gives 5.7 cm of height, while filling
        // all 12 cm of height would need about 18.9 cm of width.
        QTest::newRow("box, proportions kept") << true << true << QRectF(1, 1, 9, 9 * 380 / 600.);
        QTest::newRow("box, stretched") << true << false << QRectF(1, 1, 9, 12);
    }
    void picturesKeepProportionsOrStretch() {
        QFETCH(bool, withWidth);
        QFETCH(bool, keepProportions);
        QFETCH(QRectF, expected);
        PrintDocument document;
        document.beginPreview();
        document.setPicture(filledImage(QSize(600, 380), Qt::red));
        document.drawPicture(1, 1, withWidth ? std::optional<double>(9) : std::nullopt, 12,
                             keepProportions);
        // The call above has already added a picture 12 cm high; this one comes after it, so
        // last() returns the 3.5 cm one that the row expects.
        if (!withWidth)
            document.drawPicture(1, 1, std::nullopt, 3.5, keepProportions);
        const PrintDocument::Item& item = document.pageItems(1).last();
        QCOMPARE(item.kind, PrintDocument::Item::Kind::Picture);
        QCOMPARE(item.area, expected);
        QCOMPARE(document.lastError(), qint16(PrintDocument::NoError));
    }

    void failuresLeaveTheirCode() {
        PrintDocument document;
        document.drawRectangle(1, 1, 2, 2);
        QCOMPARE(document.lastError(), qint16(PrintDocument::NoDocument));
        document.beginPreview();
        QCOMPARE(document.lastError(), qint16(PrintDocument::NoError));
        document.drawPicture(1, 1, 2, 2, false);
        QCOMPARE(document.lastError(), qint16(PrintDocument::NoPicture));
        // Starting again clears the earlier NoPicture, so the next one comes from the null image,
        // which counts as no picture.
        document.beginPreview();
        document.setPicture(QImage());
        document.drawPicture(1, 1, 2, 2, false);
        QCOMPARE(document.lastError(), qint16(PrintDocument::NoPicture));
        document.endPreview();
        // The preview has a single page, so page 2 is refused and the page shown stays at 1.
        document.setPreviewPage(2);
        QCOMPARE(document.lastError(), qint16(PrintDocument::NoSuchPage));
        QCOMPARE(document.previewPage(), 1);
    }

    void previewKeepsOnePicturePerPage() {
        PrintDocument document;
        document.setOrientation(QPageLayout::Landscape);
        document.beginPreview();
        document.drawRectangle(2, 5, 25, 18.5);
        document.newPage();
        document.setPicture(quarteredImage());
        document.drawPicture(3, 6, 9, 12, false);
        document.setCurrentX(12);
        document.setCurrentY(19);
        document.setFontSize(12);
        document.printText("Page Number 2");
        document.endPreview();
        QCOMPARE(document.pageCount(), 2);
        // The picture and the text; setting the position and the font size records no item.
        QCOMPARE(document.pageItems(2).size(), 2);
        QCOMPARE(document.pageItems(2).last().text, QString("Page Number 2"));
        QCOMPARE(document.pageItems(2).last().area.topLeft(), QPointF(12, 19));

        const QImage first = document.previewPicture();
        QVERIFY(first.width() > first.height());
        // A point on the rectangle's left edge, tested as dark rather than exactly black because a
        // thin line can blend with the paper. The next point lies inside and must be white, so the
        // rectangle is an outline.
        QCOMPARE(previewColorAt(document, {2, 10}).lightness() < 128, true);
        QCOMPARE(previewColorAt(document, {7, 12}), QColor(Qt::white));
        document.setPreviewPage(2);
        // The picture is stretched over x 3 to 12 and y 6 to 18, so its red quarter begins at x
        // 7.5 and y 12. The points at x 8 and x 7 lie half a centimetre either side of that
        // boundary, and x 12.5 is just outside the box.
        QCOMPARE(previewColorAt(document, {5, 9}), QColor(Qt::blue));
        QCOMPARE(previewColorAt(document, {11.5, 17.5}), QColor(Qt::red));
        QCOMPARE(previewColorAt(document, {8, 12.5}), QColor(Qt::red));
        QCOMPARE(previewColorAt(document, {7, 12.5}), QColor(Qt::blue));
        QCOMPARE(previewColorAt(document, {12.5, 12}), QColor(Qt::white));
    }

    void printsLandscapePagesToAPdfFile() {
        PrintDocument document;
        document.setDocumentName("Test Output");
        document.setOrientation(QPageLayout::Landscape);
        const QString pdf = m_dir.filePath("pages.pdf");
        document.printer().setOutputFileName(pdf);
        document.beginDocument();
        document.drawRectangle(2, 5, 25, 18.5);
        document.newPage();
        document.printText("second");
        document.endDocument();
        QCOMPARE(document.lastError(), qint16(PrintDocument::NoError));
        // Read only after endDocument(), since a PDF is not complete until painting on it has
        // ended.
        const QList<QSizeF> pages = pdfPageSizes(pdf);
        QCOMPARE(pages.size(), 2);
        for (const QSizeF& page : pages)
            QVERIFY2(page.width() > page.height(), "a page is not landscape");
    }

    void unwritableOutputCannotStart() {
        PrintDocument document;
        document.printer().setOutputFileName(m_dir.filePath("missing/folder/pages.pdf"));
        document.beginDocument();
        // Ending a document that never started must leave the first error code in place, so the
        // code is checked after this call.
        document.endDocument();
        QCOMPARE(document.lastError(), qint16(PrintDocument::CannotStartDocument));
    }

    void cancellingThePrinterDialog() {
        PrintDocument document;
        bool sawDialog = false;
        // Registered before showPrintDialog(), which does not return until the dialog is closed.
        // The flag proves that a dialog really appeared and was rejected.
        whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
            sawDialog = true;
            dialog->reject();
        });
        QVERIFY(!document.showPrintDialog(nullptr));
        QVERIFY(sawDialog);
        QCOMPARE(document.lastError(), qint16(PrintDocument::Cancelled));
    }

    void proposesAPdfFileNamedAfterTheDocument() {
        PrintDocument document;
        // QPrinter falls back to PDF output when the machine has no printer, and only then is a
        // file name proposed for the test to check.
        if (document.printer().outputFormat() != QPrinter::PdfFormat)
            QSKIP("this machine has printers");
        document.setDocumentName("Graphs");
        whenModal<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        QVERIFY(document.showPrintDialog(nullptr));
        QCOMPARE(QFileInfo(document.printer().outputFileName()).fileName(), QString("Graphs.pdf"));
        QCOMPARE(document.lastError(), qint16(PrintDocument::NoError));
    }
};

// The print dialog is a widget, so the test needs the full application that QTEST_MAIN creates.
QTEST_MAIN(TestPrintDocument)
#include "test_printdocument.moc"
