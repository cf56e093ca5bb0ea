/*
 * Reads the parts of a sharded build, joins them in memory and writes the result as one database.
 * Errors from the called functions pass straight through, as nothing is caught here, and 0 is
 * returned once the write has come back.
 */
#include "tools/wetgen/MergeCommand.h"

#include "frontdb/DatabaseBuild.h"
#include "frontdb/DatabaseMerge.h"
#include "frontdb/DatabaseWriter.h"
#include "frontdb/PendingFile.h"
#include "tools/wetgen/CommandOptions.h"

#include <QTextStream>

int MergeCommand::run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Joins the parts of a sharded build into the database, checking that they come from "
        "the same settings and catalogue and hold every case once.");
    parser.addPositionalArgument("merge", "the command");
    parser.addPositionalArgument("parts", "The parts that `build --shard K/N` wrote.", "PART...");
    parser.addOption(CommandOptions::outputOption());
    CommandOptions::parse(parser, arguments, true);
    const QString output = CommandOptions::output(parser);
    // Checking the target first reports an unusable output path before the parts are read and
    // joined.
    PendingFile::checkTarget(output);
    const BuildResult whole = DatabaseMerge::merge(parser.positionalArguments());
    DatabaseWriter::write(output, whole);
    QTextStream(stderr) << "ombrix-wetgen: wrote " << output << " (" << whole.results.size()
                        << " cases from " << whole.mergedShards
                        << (whole.mergedShards == 1 ? " part)\n" : " parts)\n");
    return 0;
}
