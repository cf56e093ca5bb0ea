// ombrix-render: draws one wetting-pattern case from a trickle.mdb into a PNG file, through
// the program's own query layer, settings file and graph control, without a display.
#include "tools/render/CaseWindow.h"
#include "platform/core/NumberedError.h"
#include "platform/core/ProgramFolder.h"
#include "tools/render/RenderOptions.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {
constexpr int BadRequest = 2;

int fail(int status, const QString& message) {
    std::fprintf(stderr, "ombrix-render: %s\n", qPrintable(message));
    return status;
}

int render(const RenderOptions& options) {
    const QString folder = options.folder.isEmpty()
                               ? QDir(QCoreApplication::applicationDirPath()).filePath("../ombrix")
                               : options.folder;
    if (!QFileInfo(folder).isDir())
        return fail(BadRequest, QStringLiteral("the folder '%1' does not exist").arg(folder));
    setProgramFolder(QFileInfo(folder).absoluteFilePath());
    CaseWindow window(options.size);
    window.show();
    QCoreApplication::processEvents();
    const QString notFound = window.selectCase(options);
    if (!notFound.isEmpty())
        return fail(BadRequest, notFound);
    if (!window.draw().isEmpty())
        return fail(BadRequest, QStringLiteral("the database holds no rows for this case"));
    if (!window.picture().save(options.output, "PNG"))
        return fail(1, QStringLiteral("cannot write '%1'").arg(options.output));
    return 0;
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QString error;
    bool help = false;
    const std::optional<RenderOptions> options =
        RenderOptions::parse(QCoreApplication::arguments(), error, help);
    if (help) {
        std::fputs(qPrintable(RenderOptions::usage()), stdout);
        return 0;
    }
    if (!options)
        return fail(BadRequest, error + QStringLiteral(" (see --help)"));
    try {
        return render(*options);
    } catch (const NumberedError& failure) {
        return fail(
            1, QStringLiteral("error %1: %2").arg(failure.number()).arg(failure.description()));
    }
}
