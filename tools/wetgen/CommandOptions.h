#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// The options of a command, read and checked: a bad value throws std::runtime_error naming
// the option and the value.
class CommandOptions {
public:
    // Parses `arguments` (the command word first). An unknown option or --help ends the program
    // as QCommandLineParser does; arguments after the command word are refused unless the
    // command takes them.
    static void parse(QCommandLineParser& parser, const QStringList& arguments,
                      bool takesArguments = false);
    static int wholeNumber(const QCommandLineParser& parser, const QString& name, int minimum);
    // A finite number.
    static double number(const QCommandLineParser& parser, const QString& name);
    // -o FILE, and the file it gives.
    static QCommandLineOption outputOption();
    static QString output(const QCommandLineParser& parser);
};
