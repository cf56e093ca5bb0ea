#pragma once

#include <QList>
#include <QString>

class PrintDocument;
class QWidget;

// Printing and previewing the graphs of the open simulation windows (given in registry
// order), two to a landscape page. Each routine returns a status text that is always "".

// The document settings of every print and preview run.
[[nodiscard]] QString SetUpPrintDocument(PrintDocument& control);
// Draws all pages: logo, outer frame, page number and printing date on each page, and each
// window's graph picture stretched into its slot with its frame; a window whose design panel
// is open has its design answers below its graph, in the same slot.
[[nodiscard]] QString ComposePages(PrintDocument& control, const QList<QWidget*>& windows);
// Prints all pages after the printer dialog; a cancelled dialog prints nothing, a failed
// print is shown in the message box of PreviewGraphs.
[[nodiscard]] QString PrintGraphs(PrintDocument& control, const QList<QWidget*>& windows);
// Builds the preview document; a failure of the print layer is shown in a message box.
[[nodiscard]] QString PreviewGraphs(PrintDocument& control, const QList<QWidget*>& windows);
