// Output of four open simulation windows: building the print preview, exporting their data.
#include "BenchFolder.h"
#include "FigureShape.h"
#include "Figures.h"
#include "ModalAction.h"
#include "basExport.h"
#include "basGlobals.h"
#include "basMDIMain.h"
#include "basMain.h"
#include "frmMDIMain.h"
#include "frmPrintPreview.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

constexpr int WindowCount = 4;

// The main frame as start-up leaves it, with two more simulation windows opened as the
// new-window command opens them, on a program folder of its own with the coloured background.
struct FourWindows {
    FourWindows() : folder(true, BenchFolder::bundledDatabase()), startUp(OpenMainFrame()) {
        for (int i = 2; startUp.frame && i < WindowCount; ++i) {
            QString key;
            NewSimulationWindow(startUp.frame.get(), key);
            startUp.frame->showSimulationWindow(colSimWindows.Item(key));
        }
    }

    BenchFolder folder;
    StartUp startUp;
};

void preview(benchmark::State& state) {
    FourWindows four;
    const QList<QWidget*> windows = colSimWindows.windows();
    if (windows.size() != WindowCount) {
        state.SkipWithError("the four windows could not be opened");
        return;
    }
    for (auto _ : state) {
        const frmPrintPreview built(windows);
        benchmark::DoNotOptimize(built.pageOnShow());
    }
}

// The export with its file chosen in the save dialog at once.
void exportData(benchmark::State& state) {
    FourWindows four;
    const QList<QWidget*> windows = colSimWindows.windows();
    const QString file = four.folder.path() + QStringLiteral("/four windows.dat");
    if (windows.size() != WindowCount) {
        state.SkipWithError("the four windows could not be opened");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file); // a new file each time: no question about replacing it
        state.ResumeTiming();
        onNextModal([&file](QDialog* dialog) {
            qobject_cast<QFileDialog*>(dialog)->selectFile(file);
            dialog->accept();
        });
        ExportSimulationData(windows, four.startUp.frame.get());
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
