#pragma once

#include <QString>

// SQL texts of the database's own dialect, as the engine underneath reads them. A date
// literal between '#' characters becomes a text literal of the date in ISO 8601 to the
// second ('2003-04-05T13:07:09'), the form in which date columns are stored, so that it
// compares with them. Text literals in single or double quotes and names in square brackets
// pass unchanged, '#' characters in them included.
//
// The date may be written as the program writes dates (the user's short date, then the long
// or short time; see sfSqlValue), year first (2003-04-05, 2003/4/5), month first (4/5/2003,
// 4-5-03), each with an optional time (13:07, 1:07:09 PM), or as a time alone, which falls on the
// day 0 of the date columns, 30 December 1899. Two-digit years stand for 1930 to 2029.
//
// Raises NumberedError SyntaxErrorInDate for a literal that names no date or has no closing
// '#', its description followed by context in parentheses.
QString engineSql(const QString& sql, const QString& context);
