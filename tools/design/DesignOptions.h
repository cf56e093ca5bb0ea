#pragma once

#include "data/CaseWindow.h"
#include "data/CommandLineRequest.h"
#include "design/BulbDesign.h"

#include <QString>
#include <QStringList>
#include <optional>

// What ombrix-design is asked to do, read from its command line.
struct DesignOptions {
    CommandLineRequest request = CommandLineRequest::Run;
    CaseChoice choice;
    DesignInputs inputs;
    QString folder; // stands in for the program folder

    // The options, or nothing with error set to what is wrong.
    static std::optional<DesignOptions> parse(const QStringList& arguments, QString& error);
    static QString usage();
};
