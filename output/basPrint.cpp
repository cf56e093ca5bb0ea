#include "output/basPrint.h"

#include "data/SimulationControls.h"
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

QString logoPath() {
    return programPath(QStringLiteral("\\Images\\OmbrixLogo.jpg"));
}

// The picture a window's graph control already holds; empty when it has none.
QPicture graphPicture(const QWidget* window) {
    const auto* graph = WindowControls::find(window, SimulationControls::Graph);
    return graph ? graph->Image() : QPicture();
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
    control.printText(QStringLiteral("Page Number ") + QString::number(pageNumber));
    control.setCurrentX(3);
    control.setCurrentY(19);
    control.printText(QStringLiteral("Printed ") + generalDateText(QDateTime::currentDateTime()));
}

// The print layer's last failure, if any, in the print layer's message box.
void reportPrintError(const PrintDocument& control) {
    if (control.lastError() == PrintDocument::NoError)
        return;
    showMessage({QApplication::activeWindow(), QStringLiteral("PrintPRO"),
                 QStringLiteral("PrintPRO error: ") + QString::number(control.lastError()),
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
        control.setPicture(graphPicture(windows[i - 1]));
        const double x = 3 + 12 * ((i - 1) % 2);
        control.drawPicture(x, GraphTop, GraphWidth, GraphHeight, false);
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
