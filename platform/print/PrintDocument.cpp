/*
 * Records pages as lists of items measured in centimetres and draws them only when the document
 * ends. beginDocument or beginPreview starts a fresh recording, the drawing calls add items to its
 * last page, and the matching end call replays them through paintPage, onto the printer or into
 * one image per page. Both ways share the painting code and differ only in their dots per
 * centimetre. Failures are not thrown but kept as a code for lastError.
 */
#include "platform/print/PrintDocument.h"

#include "platform/print/SurfacePicture.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QStandardPaths>
#include <limits>

namespace {

constexpr double CmPerInch = 2.54;
constexpr double PreviewDpi = 120;
constexpr double FrameLineWidthCm = 0.02;

QRectF toDevice(const QRectF& cm, double dotsPerCm) {
    return {cm.x() * dotsPerCm, cm.y() * dotsPerCm, cm.width() * dotsPerCm,
            cm.height() * dotsPerCm};
}

// Frame lines and texts are drawn in device units, so that their widths and sizes do not
// depend on the scale of the page; a frame line is at least one dot wide.
void paintItem(QPainter& painter, const PrintDocument::Item& item, double dotsPerCm) {
    const QRectF area = toDevice(item.area, dotsPerCm);
    switch (item.kind) {
    case PrintDocument::Item::Kind::Picture:
        drawSurfacePicture(painter, item.picture, area);
        break;
    case PrintDocument::Item::Kind::Rectangle:
        // At 300 dpi a centimetre has about 118 dots and the line is 2.4 dots wide; at the
        // preview's 120 dpi it would be 0.94, so the minimum of 1 applies.
        painter.setPen(QPen(Qt::black, qMax(1.0, FrameLineWidthCm * dotsPerCm)));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
        break;
    case PrintDocument::Item::Kind::Text: {
        // Binding the font to the painter's device makes its point size convert at that device's
        // resolution.
        QFont font(QFont(), painter.device());
        font.setPointSizeF(item.fontSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // drawText expects the baseline, so the ascent is added to make the item's position the
        // top of the text.
        painter.drawText(area.topLeft() + QPointF(0, painter.fontMetrics().ascent()), item.text);
        break;
    }
    }
}

void paintPage(QPainter& painter, const QList<PrintDocument::Item>& items, double dotsPerCm) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const PrintDocument::Item& item : items)
        paintItem(painter, item, dotsPerCm);
}

// Wraps an image as a picture, so that the rest of the class handles one kind only. The bounding
// rectangle is set to the image's size because drawPicture takes the proportions from it.
QPicture pictureOf(const QImage& image) {
    QPicture picture;
    QPainter painter(&picture);
    painter.drawImage(QRect(QPoint(0, 0), image.size()), image);
    painter.end();
    picture.setBoundingRect(QRect(QPoint(0, 0), image.size()));
    return picture;
}

} // namespace

PrintDocument::PrintDocument() = default;

QPrinter& PrintDocument::madePrinter() const {
    if (!m_printer) {
        // The printer is made on first use. It must be stored before applyPageLayout runs, because
        // that calls madePrinter again and would otherwise recurse without end.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setFullPage(true);
        applyPageLayout();
    }
    return *m_printer;
}

void PrintDocument::setDocumentName(const QString& name) {
    madePrinter().setDocName(name);
}

QString PrintDocument::documentName() const {
    return madePrinter().docName();
}

void PrintDocument::setOrientation(QPageLayout::Orientation orientation) {
    m_orientation = orientation;
    applyPageLayout();
}

void PrintDocument::setFontSize(double points) {
    m_fontSize = points;
}

bool PrintDocument::showPrintDialog(QWidget* parent) {
    applyPageLayout();
    proposeOutputFile();
    QPrintDialog dialog(&madePrinter(), parent);
    if (dialog.exec() != QDialog::Accepted) {
        m_lastError = Cancelled;
        return false;
    }
    // The dialog works on the printer itself and may change its layout. Applying the layout again
    // keeps the chosen paper size but restores the document's own orientation and zero margins.
    applyPageLayout();
    m_lastError = NoError;
    return true;
}

void PrintDocument::beginDocument() {
    begin(false);
}

void PrintDocument::beginPreview() {
    begin(true);
}

void PrintDocument::begin(bool preview) {
    // A document starts with one empty page, so addItem has a last page to append to. The picture
    // and the position are reset as well, so both must be set after the begin call; font size and
    // orientation carry over.
    m_pages = {QList<Item>()};
    m_previewPictures.clear();
    m_picture.reset();
    m_position = QPointF();
    m_previewPage = 1;
    m_preview = preview;
    m_open = true;
    m_lastError = NoError;
}

void PrintDocument::endDocument() {
    // Each end call accepts only its own kind of document; a mismatch sets the error and leaves
    // the document open.
    if (!m_open || m_preview) {
        m_lastError = NoDocument;
        return;
    }
    // Closed before the printer is started, so the document is also over when starting fails; the
    // recorded pages stay readable until the next begin.
    m_open = false;
    applyPageLayout();
    QPainter painter;
    if (!painter.begin(&madePrinter())) {
        m_lastError = CannotStartDocument;
        return;
    }
    const double dotsPerCm = madePrinter().resolution() / CmPerInch;
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        // Starting the painter has already opened the first sheet, so a new page is needed only
        // between pages.
        if (i > 0)
            madePrinter().newPage();
        paintPage(painter, m_pages[i], dotsPerCm);
    }
    painter.end();
}

void PrintDocument::endPreview() {
    if (!m_open || !m_preview) {
        m_lastError = NoDocument;
        return;
    }
    m_open = false;
    const double dotsPerCm = PreviewDpi / CmPerInch;
    // A4 upright, 21 by 29.7 cm at about 47.24 dots per centimetre, gives an image of 992 by 1403
    // pixels.
    const QSize size = (pageSizeCm() * dotsPerCm).toSize();
    for (const QList<Item>& page : m_pages) {
        QImage image(size, QImage::Format_RGB32);
        // The image must carry the preview resolution, since the fonts take their size in dots
        // from it; the unit is dots per metre, hence the factor 100.
        image.setDotsPerMeterX(qRound(dotsPerCm * 100));
        image.setDotsPerMeterY(qRound(dotsPerCm * 100));
        image.fill(Qt::white);
        QPainter painter(&image);
        paintPage(painter, page, dotsPerCm);
        painter.end();
        m_previewPictures.append(image);
    }
}

void PrintDocument::newPage() {
    if (canDraw())
        m_pages.append(QList<Item>());
}

void PrintDocument::setPicture(const QPicture& picture) {
    m_picture = picture;
}

void PrintDocument::setPicture(const QImage& image) {
    if (image.isNull())
        m_picture.reset();
    else
        m_picture = pictureOf(image);
}

void PrintDocument::drawPicture(double left, double top, std::optional<double> width, double height,
                                bool keepProportions) {
    if (!canDraw())
        return;
    if (!m_picture) {
        m_lastError = NoPicture;
        return;
    }
    const QSizeF own = m_picture->boundingRect().size();
    QSizeF size(width.value_or(0), height);
    // A missing width means no limit on it: a 400 by 200 picture with height 5 becomes 10 by 5.
    // With width 6 and proportions kept it becomes 6 by 3; with proportions not kept it is
    // stretched to 6 by 5.
    if ((keepProportions || !width) && !own.isEmpty()) {
        const QSizeF limit(width.value_or(std::numeric_limits<double>::max()), height);
        size = own.scaled(limit, Qt::KeepAspectRatio);
    }
    Item item{Item::Kind::Picture, QRectF(QPointF(left, top), size)};
    item.picture = *m_picture;
    addItem(std::move(item));
}

void PrintDocument::drawRectangle(double x1, double y1, double x2, double y2) {
    // Normalising lets the two corners be given in either order.
    if (canDraw())
        addItem(Item(Item::Kind::Rectangle, QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized()));
}

void PrintDocument::setCurrentX(double x) {
    m_position.setX(x);
}

void PrintDocument::setCurrentY(double y) {
    m_position.setY(y);
}

void PrintDocument::printText(const QString& text) {
    if (!canDraw())
        return;
    // The item keeps the position and font size of this moment, so later changes affect only later
    // texts. Printing does not move the position; the caller sets it for the next text.
    Item item{Item::Kind::Text, QRectF(m_position, QSizeF())};
    item.text = text;
    item.fontSize = m_fontSize;
    addItem(std::move(item));
}

// Measured on a fine raster: texts are drawn in the device's own resolution, so their
// width in centimetres hardly depends on it.
double PrintDocument::textWidth(const QString& text) const {
    constexpr double ProbeDpi = 720;
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(qRound(ProbeDpi / CmPerInch * 100));
    probe.setDotsPerMeterY(qRound(ProbeDpi / CmPerInch * 100));
    QFont font(QFont(), &probe);
    font.setPointSizeF(m_fontSize);
    // The advance is in probe dots, so 720 of them make 2.54 cm.
    return QFontMetricsF(font, &probe).horizontalAdvance(text) / ProbeDpi * CmPerInch;
}

int PrintDocument::pageCount() const {
    return static_cast<int>(m_pages.size());
}

// Pages count from 1, and any other number gives a shared empty list. The reference should not be
// kept across newPage or a begin call, which change the page list.
const QList<PrintDocument::Item>& PrintDocument::pageItems(int page) const {
    static const QList<Item> none;
    return page >= 1 && page <= m_pages.size() ? m_pages[page - 1] : none;
}

void PrintDocument::setPreviewPage(int page) {
    // A number out of range sets the error and keeps the page chosen before.
    if (page < 1 || page > m_previewPictures.size()) {
        m_lastError = NoSuchPage;
        return;
    }
    m_previewPage = page;
}

int PrintDocument::previewPage() const {
    return m_previewPage;
}

QImage PrintDocument::previewPicture() const {
    // Gives a null image while there are no preview pictures, as before endPreview has run.
    return m_previewPictures.value(m_previewPage - 1);
}

qint16 PrintDocument::lastError() const {
    return m_lastError;
}

QPrinter& PrintDocument::printer() {
    return madePrinter();
}

QSizeF PrintDocument::pageSizeCm() const {
    // The full sheet in its current orientation, from millimetres to centimetres: 210 by 297
    // becomes 21 by 29.7.
    return madePrinter().pageLayout().fullRect(QPageLayout::Millimeter).size() / 10.0;
}

// Printing to a PDF file (the only choice on a machine without printers) proposes a file
// named after the document in the user's documents folder.
void PrintDocument::proposeOutputFile() {
    // Other output formats need no file, and a file name already set is kept.
    if (madePrinter().outputFormat() != QPrinter::PdfFormat ||
        !madePrinter().outputFileName().isEmpty())
        return;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString name =
        madePrinter().docName().isEmpty() ? QStringLiteral("Document") : madePrinter().docName();
    madePrinter().setOutputFileName(QDir(folder).filePath(name + QStringLiteral(".pdf")));
}

// Guards the drawing calls and records the error itself, so callers simply return on false. It
// holds for printing and preview alike.
bool PrintDocument::canDraw() {
    if (!m_open)
        m_lastError = NoDocument;
    return m_open;
}

// The whole layout at once: the chosen paper, the document's orientation, no margins, so
// that positions count from the paper's corner.
void PrintDocument::applyPageLayout() const {
    madePrinter().setPageLayout(QPageLayout(madePrinter().pageLayout().pageSize(), m_orientation,
                                            QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

void PrintDocument::addItem(Item item) {
    // Relies on canDraw having succeeded: an open document has at least one page.
    m_pages.last().append(std::move(item));
}
