#pragma once

#include <QImage>
#include <QList>
#include <QPicture>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>

class QWidget;

// A print and preview document: pages composed of pictures, rectangles and texts placed in
// centimetres from the top-left corner of a landscape page, printed through the system's
// printers (or to a PDF file) or kept as one picture per page for a preview. The last
// failure is kept as a code (lastError), 0 when there was none.
class PrintDocument {
public:
    enum Error : qint16 {
        NoError = 0,
        CannotStartDocument = -3001, // the printer or the output file refused the document
        NoDocument = -3002,          // a page operation outside a begun document
        NoPicture = -3003,           // a picture drawn without one being set
        NoSuchPage = -3004,          // a preview page that does not exist
        Cancelled = -3005,           // the printer dialog was cancelled
    };

    // One thing placed on a page; area in centimetres (for a text, its top-left corner).
    struct Item {
        enum class Kind { Picture, Rectangle, Text };
        Item(Kind itemKind, const QRectF& itemArea) : kind(itemKind), area(itemArea) {}
        Kind kind;
        QRectF area;
        QPicture picture;
        QString text;
        double fontSize = 0;
    };

    PrintDocument();

    void setDocumentName(const QString& name);
    QString documentName() const;
    void setOrientation(QPageLayout::Orientation orientation);
    // Text size in points for the texts printed after it.
    void setFontSize(double points);

    // Shows the printer dialog; false, with lastError Cancelled, when it is cancelled. Without
    // a printer it offers a PDF file named after the document in the documents folder.
    bool showPrintDialog(QWidget* parent);

    // A printed document: endDocument sends the pages to the printer.
    void beginDocument();
    void endDocument();
    // A preview document: endPreview makes one picture per page.
    void beginPreview();
    void endPreview();

    void newPage();
    void setPicture(const QPicture& picture);
    void setPicture(const QImage& image);
    // Draws the current picture at (left, top), height high and width wide. Without a width,
    // or with keepProportions, the picture keeps its proportions within that height (and
    // width); otherwise it is stretched.
    void drawPicture(double left, double top, std::optional<double> width, double height,
                     bool keepProportions);
    void drawRectangle(double x1, double y1, double x2, double y2);
    void setCurrentX(double x);
    void setCurrentY(double y);
    // Prints the text with its top-left corner at the current position.
    void printText(const QString& text);
    // The width of the text in the current text size, in centimetres.
    double textWidth(const QString& text) const;

    int pageCount() const;
    const QList<Item>& pageItems(int page) const; // pages count from 1
    // Makes a preview page current; its picture is previewPicture().
    void setPreviewPage(int page);
    int previewPage() const;
    QImage previewPicture() const;

    qint16 lastError() const;
    QPrinter& printer();
    // The paper's size in centimetres, as laid out for the document.
    QSizeF pageSizeCm() const;

private:
    void proposeOutputFile();
    bool canDraw();
    void begin(bool preview);
    void applyPageLayout() const;
    void addItem(Item item);

    // The system's printer, set up when first needed: making one asks the printing system,
    // which a program that never prints should not wait for.
    QPrinter& madePrinter() const;

    mutable std::unique_ptr<QPrinter> m_printer;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QList<QList<Item>> m_pages;
    QList<QImage> m_previewPictures;
    std::optional<QPicture> m_picture;
    QPointF m_position;
    double m_fontSize = 10;
    int m_previewPage = 1;
    bool m_open = false;
    bool m_preview = false;
    qint16 m_lastError = NoError;
};
