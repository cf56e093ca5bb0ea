#include "output/basPrint.h"

#include "data/SimulationControls.h"
#include "design/DesignSheet.h"
#include "graph/GraphEllipse.h"
#include "output/GeneralDate.h"
#include "platform/core/LastError.h"
#include "platform/core/ProgramFolder.h"
#include "platform/print/PrintDocument.h"
#include "platform/widgets/UserMessage.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPicture>
#include <QWidget>

namespace {

constexpr double PageTextPoints = 12; // the page number and printing date
constexpr double GraphTop = 6;
constexpr double GraphWidth = 9;
constexpr double GraphHeight = 12;
// The design answers under a graph: their text size, line pitch and margins in the slot.
constexpr double AnswerPoints = 8;
constexpr double AnswerLine = 0.36;
constexpr double AnswerMargin = 0.2;

QString logoPath() {
    return programPath(QStringLiteral("\\Images\\OmbrixLogo.jpg"));
}

// The picture a window's graph control already holds; empty when it has none.
QPicture graphPicture(const QWidget* window) {
    const auto* graph = WindowControls::find(window, SimulationControls::Graph);
    return graph ? graph->Image() : QPicture();
}

// The answers of the window's open design panel; none without one.
QStringList designLines(const QWidget* window) {
    const auto* sheet = WindowControls::find(window, SimulationControls::DesignPrintout);
    return sheet ? sheet->lines() : QStringList();
}

// The lines broken between words so that each fits the width (cm) in the current text size.
QStringList wrapped(const PrintDocument& control, const QStringList& lines, double width) {
    QStringList fitted;
    for (const QString& line : lines) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString longer = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (!current.isEmpty() && control.textWidth(longer) > width) {
                fitted.append(current);
                current = word;
            } else {
                current = longer;
            }
        }
        fitted.append(current);
    }
    return fitted;
}

// The graph stretched into its slot, as without answers.
void drawGraph(PrintDocument& control, double x, const QPicture& picture) {
    control.setPicture(picture);
    control.drawPicture(x, GraphTop, GraphWidth, GraphHeight, false);
}

// The graph above its design answers: it keeps its proportions in the part of the slot the
// answers leave, centred, and the answers follow below it.
void drawGraphWithAnswers(PrintDocument& control, double x, const QPicture& picture,
                          const QStringList& answers) {
    control.setFontSize(AnswerPoints);
    const QStringList lines = wrapped(control, answers, GraphWidth - 2 * AnswerMargin);
    const double textHeight = lines.size() * AnswerLine + 2 * AnswerMargin;
    const double height = GraphHeight - textHeight;
    QSizeF size(GraphWidth, height);
    if (!picture.boundingRect().isEmpty())
        size = QSizeF(picture.boundingRect().size()).scaled(size, Qt::KeepAspectRatio);
    control.setPicture(picture);
    control.drawPicture(x + (GraphWidth - size.width()) / 2, GraphTop, size.width(), size.height(),
                        false);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        control.setCurrentX(x + AnswerMargin);
        control.setCurrentY(GraphTop + height + AnswerMargin + static_cast<double>(i) * AnswerLine);
        control.printText(lines[i]);
    }
    control.setFontSize(PageTextPoints);
}

// Logo, outer frame, page number and printing date; the logo file is looked for anew.
void drawPageFurniture(PrintDocument& control, int pageNumber) {
    if (QFileInfo(logoPath()).isFile()) {
        control.setPicture(QImage(logoPath()));
        control.drawPicture(1, 1, std::nullopt, 3.5, true);
    }
    control.setFontSize(PageTextPoints);
    control.drawRectangle(2, 5, 25, 18.5);
    control.setCurrentX(12);
    control.setCurrentY(19);
    control.printText(QCoreApplication::translate("basPrint", "Page Number %1").arg(pageNumber));
    control.setCurrentX(3);
    control.setCurrentY(19);
    control.printText(QCoreApplication::translate("basPrint", "Printed %1")
                          .arg(generalDateText(QDateTime::currentDateTime())));
}

// The print layer's last failure, if any, in the print layer's message box.
void reportPrintError(const PrintDocument& control) {
    if (control.lastError() == PrintDocument::NoError)
        return;
    showMessage(
        {QApplication::activeWindow(), QStringLiteral("PrintPRO"),
         QCoreApplication::translate("basPrint", "PrintPRO error: %1").arg(control.lastError()),
         QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel});
}

} // namespace

QString SetUpPrintDocument(PrintDocument& control) {
    control.setDocumentName(QStringLiteral("Ombrix Graphical Output"));
    control.setOrientation(QPageLayout::Landscape);
    return QString();
}

QString ComposePages(PrintDocument& control, const QList<QWidget*>& windows) {
    int pageNumber = 1;
    for (int i = 1; i <= windows.size(); ++i) {
        const bool firstOfPage = (i - 1) % 2 == 0;
        if (i > 2 && firstOfPage)
            control.newPage();
        if (firstOfPage)
            drawPageFurniture(control, pageNumber++);
        const double x = 3 + 12 * ((i - 1) % 2);
        const QStringList answers = designLines(windows[i - 1]);
        if (answers.isEmpty())
            drawGraph(control, x, graphPicture(windows[i - 1]));
        else
            drawGraphWithAnswers(control, x, graphPicture(windows[i - 1]), answers);
        control.drawRectangle(x, GraphTop, x + GraphWidth, GraphTop + GraphHeight);
    }
    return QString();
}

QString PrintGraphs(PrintDocument& control, const QList<QWidget*>& windows) {
    if (windows.isEmpty())
        return QString();
    strLastError = SetUpPrintDocument(control);
    if (!control.showPrintDialog(QApplication::activeWindow()))
        return QString();
    control.beginDocument();
    strLastError = ComposePages(control, windows);
    control.endDocument();
    reportPrintError(control);
    return QString();
}

QString PreviewGraphs(PrintDocument& control, const QList<QWidget*>& windows) {
    if (windows.isEmpty())
        return QString();
    strLastError = SetUpPrintDocument(control);
    control.beginPreview();
    strLastError = ComposePages(control, windows);
    control.endPreview();
    reportPrintError(control);
    return QString();
}
