// Output of four open simulation windows: building the print preview, exporting their data.
#include "bench/FigureShape.h"
#include "bench/Figures.h"
#include "bench/ProgramWindows.h"
#include "output/basExport.h"
#include "output/frmPrintPreview.h"
#include "platform/core/StatusText.h"
#include "tests/support/WhenModal.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

constexpr int WindowCount = 4;

void preview(benchmark::State& state) {
    const ProgramWindows four(true, BenchFolder::bundledDatabase(), WindowCount);
    const QList<QWidget*> windows = four.windows();
    if (!four.error().isEmpty()) {
        state.SkipWithError(four.error().toLocal8Bit().constData());
        return;
    }
    for (auto _ : state) {
        const frmPrintPreview built(windows);
        benchmark::DoNotOptimize(built.pageOnShow());
    }
}

// The export with its file chosen in the save dialog at once.
void exportData(benchmark::State& state) {
    const ProgramWindows four(true, BenchFolder::bundledDatabase(), WindowCount);
    const QList<QWidget*> windows = four.windows();
    const QString file = four.folderPath() + QStringLiteral("/four windows.dat");
    if (!four.error().isEmpty()) {
        state.SkipWithError(four.error().toLocal8Bit().constData());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file); // a new file each time: no question about replacing it
        state.ResumeTiming();
        whenModal(
            [&file](QDialog* dialog) {
                qobject_cast<QFileDialog*>(dialog)->selectFile(file);
                dialog->accept();
            },
            {.poll = 0});
        // Always "": the written file tells whether the export worked.
        ignoreStatus(ExportSimulationData(windows, four.frame()));
        if (QFileInfo(file).size() == 0) {
            state.SkipWithError("the export wrote no file");
            break;
        }
    }
}

} // namespace

void registerOutputBenchmarks() {
    benchmark::RegisterBenchmark(Figure::PreviewFour, preview)->Apply(inProcessFigure);
    benchmark::RegisterBenchmark(Figure::ExportFour, exportData)->Apply(inProcessFigure);
}
