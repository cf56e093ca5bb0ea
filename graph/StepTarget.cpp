/*
 * Checks a target's kind by name: a PictureBox passes for either setting, a Printer only for
 * PictureBoxOrPrinter, and other kinds get the refusal text.
 */
#include "graph/StepTarget.h"

#include "graph/DrawingSurface.h"

QString refuseTarget(const DrawingSurface& target, AcceptedKinds accepted, const char* step) {
    const QString kind = target.kind();
    const bool accepts =
        kind == QLatin1String("PictureBox") ||
        (accepted == AcceptedKinds::PictureBoxOrPrinter && kind == QLatin1String("Printer"));
    return accepts ? QString()
                   : QStringLiteral("Incorrect object type, Procedure ") + QLatin1String(step);
}
