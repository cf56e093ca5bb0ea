// ombrix-design: the design answers of one wetting-pattern case from a trickle.mdb, own soils
// included, through the program's own query layer, settings file and design calculation,
// as "key: value" lines.
#include "data/CaseWindow.h"
#include "data/DesignCaseReader.h"
#include "design/BulbDesign.h"
#include "design/DesignReport.h"
#include "platform/core/NumberedError.h"
#include "platform/core/ProgramFolder.h"
#include "tools/design/DesignOptions.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

namespace {
constexpr int NotReached = 1;
constexpr int BadRequest = 2;

int fail(int status, const QString& message) {
    std::fprintf(stderr, "ombrix-design: %s\n", qPrintable(message));
    return status;
}

// The case's answers; D beyond the rows is the one failure of a sound request.
int report(const DesignCase& designCase, const DesignInputs& inputs) {
    const DesignAnswers answers = BulbDesign(designCase).answer(inputs);
    const DesignReport words(designCase, inputs, answers);
    if (answers.problems == QList{DesignProblem::DepthNotReached})
        return fail(NotReached, words.problemText(DesignProblem::DepthNotReached));
    if (!words.isValid())
        return fail(BadRequest, words.problemLines().join(QLatin1Char(' ')));
    std::fputs(qPrintable(words.keyValueLines().join(QLatin1Char('\n')) + QLatin1Char('\n')),
               stdout);
    return 0;
}

int answer(const DesignOptions& options) {
    const QString folder = options.folder.isEmpty() ? programFolder() : options.folder;
    if (!QFileInfo(folder).isDir())
        return fail(BadRequest, QStringLiteral("the folder '%1' does not exist").arg(folder));
    setProgramFolder(QFileInfo(folder).absoluteFilePath());
    CaseWindow window(QSize(193, 300));
    QString problem = window.loadLists();
    if (problem.isEmpty())
        problem = window.selectCase(options.choice);
    if (!problem.isEmpty())
        return fail(BadRequest, problem);
    DesignCase designCase;
    if (!readDesignCase(window.queries(), &window, designCase).isEmpty())
        return fail(BadRequest, QStringLiteral("the database holds no rows for this case"));
    designCase.shownHours = 0; // no graph: the width at D after its last time step is not asked
    return report(designCase, options.inputs);
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ombrix-design"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OMBRIX_VERSION));
    QString error;
    const std::optional<DesignOptions> options =
        DesignOptions::parse(QCoreApplication::arguments(), error);
    if (!options)
        return fail(BadRequest, error + QStringLiteral(" (see --help)"));
    if (printCommandLineRequest(options->request, DesignOptions::usage()))
        return 0;
    try {
        return answer(*options);
    } catch (const NumberedError& failure) {
        return fail(
            BadRequest,
            QStringLiteral("error %1: %2").arg(failure.number()).arg(failure.description()));
    }
}
