#pragma once

#include <QList>
#include <QString>

class QWidget;

// "Print Data to File": writes the data behind every open simulation window (given in
// registry order) into one comma-separated ".dat" file chosen in the shared save dialog.
// A cancelled dialog writes nothing. A file that cannot be written, a window without rows or
// with an empty value is reported in a message box over dialogParent, and the file is left
// as it was. Returns "" (its status text).
[[nodiscard]] QString ExportSimulationData(const QList<QWidget*>& windows, QWidget* dialogParent);
