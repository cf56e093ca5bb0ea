#include "output/basExport.h"

#include "data/SimulationControls.h"
#include "data/clsBusinessLayer.h"
#include "graph/GraphEllipse.h"
#include "output/ExportText.h"
#include "output/frmResources.h"
#include "platform/core/LastError.h"
#include "platform/core/NumberedError.h"
#include "platform/core/UserFolders.h"
#include "platform/widgets/UserMessage.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QRadioButton>
#include <QSaveFile>

namespace {

QString messageTitle() {
    return QCoreApplication::translate("basExport", "Print Data to File");
}

void configureSaveDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.setDirectory(exportStartFolder());
    dialog.setNameFilter(QCoreApplication::translate("basExport", "Simulation Data (*.dat)"));
    dialog.setDefaultSuffix(QString());
}

QString unreadable(const QString& title, const QString& reason) {
    return QCoreApplication::translate("basExport",
                                       "The simulation data of \"%1\" could not be read: %2")
        .arg(title, reason);
}

// The window's block: the case from its graph control, the rows from its query layer.
// "" on success, otherwise what went wrong, naming the window.
QString readBlock(QWidget* window, SimulationBlock& block) {
    block.title = window->windowTitle();
    const auto* graph = WindowControls::find(window, SimulationControls::Graph);
    auto* query = WindowControls::find(window, SimulationControls::QueryLayer);
    if (!graph || !query)
        return QStringLiteral("\"%1\" has no simulation to write.").arg(block.title);
    const auto* buried = WindowControls::find(window, SimulationControls::BuriedOption);
    block.buried = buried && buried->isChecked();
    block.soilType = graph->SoilType();
    block.flowRate = graph->FlowRate();
    block.waterContent = graph->WaterContent();
    block.emitterDepth = graph->EmitterDepth();
    block.units = graph->Units();
    try {
        strLastError = query->ReturnDataForPrint(window, block.rows);
    } catch (const NumberedError& error) {
        return unreadable(block.title, error.description());
    } catch (const std::exception& error) {
        return unreadable(block.title, QString::fromLocal8Bit(error.what()));
    }
    if (block.rows.isEmpty() && !strLastError.isEmpty())
        return QStringLiteral("\"%1\" has no simulation data to write: %2")
            .arg(block.title, strLastError.simplified());
    return QString();
}

// The whole file's text; "" in `error` on success.
QByteArray exportBytes(const QList<QWidget*>& windows, QString& error) {
    ExportText text(QDateTime::currentDateTime());
    for (QWidget* window : windows) {
        SimulationBlock block;
        error = readBlock(window, block);
        if (error.isEmpty())
            error = text.addBlock(block);
        if (!error.isEmpty())
            return QByteArray();
    }
    return text.bytes();
}

// Why a save failed; a write cut short without an error of its own is a full disc.
QString failureReason(const QSaveFile& file) {
    if (file.error() == QFileDevice::NoError)
        return QCoreApplication::translate(
            "basExport", "only part of it could be written; the disc may be full");
    return file.errorString();
}

// Replaces the file in one step; an existing file stays as it was when this fails. The file
// is written unbuffered, so that a write the disc cuts short is seen here and not lost in a
// flush that reports success.
QString writeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(bytes) == bytes.size() && file.commit())
        return QString();
    return QCoreApplication::translate("basExport", "The file \"%1\" could not be written: %2")
        .arg(QDir::toNativeSeparators(fileName), failureReason(file));
}

} // namespace

QString ExportSimulationData(const QList<QWidget*>& windows, QWidget* dialogParent) {
    frmResources& resources = frmResources::instance();
    configureSaveDialog(resources.CommonDialog1());
    const QString fileName = resources.ShowSave(dialogParent);
    if (fileName.isEmpty())
        return QString();
    QString error;
    const QByteArray bytes = exportBytes(windows, error);
    if (error.isEmpty())
        error = writeFile(fileName, bytes);
    if (!error.isEmpty())
        showMessage({dialogParent, messageTitle(), error, QMessageBox::Warning});
    return QString();
}
