#pragma once

#include "data/CaseWindow.h"
#include "data/CommandLineRequest.h"
#include "scenario/RowSections.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

// What ombrix-render is asked to do, read from its command line.
struct RenderOptions {
    CommandLineRequest request = CommandLineRequest::Run;
    bool list = false; // the cases to choose from on standard output, in place of a drawing
    CaseChoice choice{QStringLiteral("1"), QString(), QStringLiteral("24")};
    QSize size{450, 700};
    QString folder;                                       // stands in for the program folder
    QString output = QStringLiteral("ombrix-render.png"); // PNG, SVG or PDF by its extension
    QString scenario;                           // a saved scenario to draw in place of a case
    int hour = 0;                               // of the scenario; 0: its last
    RowSection section = RowSection::AtEmitter; // of an emitter row's scenario
    double planDepth = 0.3;                     // m, of its plan

    // The options, or nothing with error set to what is wrong.
    static std::optional<RenderOptions> parse(const QStringList& arguments, QString& error);
    static QString usage();
};
