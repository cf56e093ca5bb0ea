// ombrix-render: draws one wetting-pattern case from a trickle.mdb, or a saved scenario, into
// a PNG, SVG or PDF file, through the program's own query layer, settings file and graph
// control, without a display.
#include "data/CaseWindow.h"
#include "graph/PictureFile.h"
#include "platform/core/NumberedError.h"
#include "platform/core/ProgramFolder.h"
#include "scenario/ScenarioDocument.h"
#include "scenario/ScenarioPicture.h"
#include "tools/render/RenderOptions.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPicture>
#include <cstdio>

namespace {
// The exit status for a request that cannot be met, such as a missing folder or a case that is not
// there. Status 1 is used for a scenario that does not open, a failed write and a NumberedError.
constexpr int BadRequest = 2;

// Hands the status back so that a caller can report and leave in one return statement.
int fail(int status, const QString& message) {
    std::fprintf(stderr, "ombrix-render: %s\n", qPrintable(message));
    return status;
}

// The picture into the output file: the raster as shown for a PNG, the vector recording for
// SVG and PDF.
template <typename Window> QString writePicture(const Window& window, const QString& output) {
    // A template because CaseWindow and ScenarioPicture both offer picture() and recording().
    // parse has already refused names without a known format, so what is not PNG here is SVG or
    // PDF.
    if (PictureFile::formatOf(output) != PictureFile::Format::Png)
        return PictureFile::write(window.recording(), output);
    return PictureFile::writePng(window.picture(), output);
}

int renderScenario(const RenderOptions& options) {
    ScenarioDocument document;
    try {
        document = ScenarioDocument::open(options.scenario);
    } catch (const DocumentError& e) {
        return fail(1, QString::fromStdString(e.what()));
    }
    ScenarioPicture picture(options.size);
    // Without --hour the option is 0 and the document's own number of hours is used; with --hour
    // 12 it is 12.
    const QString problem =
        picture.draw(document, options.hour > 0 ? options.hour : document.inputs.hours,
                     FieldQuantity::WaterContent, options.section, options.planDepth);
    if (!problem.isEmpty())
        return fail(BadRequest, problem);
    const QString writeError = writePicture(picture, options.output);
    return writeError.isEmpty() ? 0 : fail(1, writeError);
}

int render(const RenderOptions& options) {
    // A scenario is drawn from its own file, so --folder, --list and the case options have no
    // effect with it.
    if (!options.scenario.isEmpty())
        return renderScenario(options);
    const QString folder = options.folder.isEmpty() ? programFolder() : options.folder;
    if (!QFileInfo(folder).isDir())
        return fail(BadRequest, QStringLiteral("the folder '%1' does not exist").arg(folder));
    // Set before the window is made, so that its query layer starts with the chosen folder. The
    // path is made absolute so that it no longer depends on the working directory.
    setProgramFolder(QFileInfo(folder).absoluteFilePath());
    CaseWindow window(options.size);
    // Shows the window and handles the pending events before any data goes in; on the offscreen
    // platform nothing appears on a display.
    window.show();
    QCoreApplication::processEvents();
    QString problem = window.loadLists();
    // Listing needs the filled lists but no valid case, so it comes before selectCase. If loading
    // failed, control falls through to the common error exit below.
    if (problem.isEmpty() && options.list) {
        std::fputs(qPrintable(window.listing()), stdout);
        return 0;
    }
    if (problem.isEmpty())
        problem = window.selectCase(options.choice);
    if (!problem.isEmpty())
        return fail(BadRequest, problem);
    if (!window.draw().isEmpty())
        return fail(BadRequest, QStringLiteral("the database holds no rows for this case"));
    const QString writeError = writePicture(window, options.output);
    return writeError.isEmpty() ? 0 : fail(1, writeError);
}
} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when QApplication is constructed, so this must come first. A value
    // already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ombrix-render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OMBRIX_VERSION));
    QString error;
    const std::optional<RenderOptions> options =
        RenderOptions::parse(QCoreApplication::arguments(), error);
    if (!options)
        return fail(BadRequest, error + QStringLiteral(" (see --help)"));
    if (printCommandLineRequest(options->request, RenderOptions::usage()))
        return 0;
    try {
        // Database failures arrive here as NumberedError; a scenario that cannot be opened is
        // dealt with in renderScenario.
        return render(*options);
    } catch (const NumberedError& failure) {
        return fail(
            1, QStringLiteral("error %1: %2").arg(failure.number()).arg(failure.description()));
    }
}
