#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// Reads a date or a time of day typed into a date field. The accepted forms, whatever the
// user's locale:
//   month/day/year and month-day-year ("12/3/2002", "12-3-02"); when the first number cannot
//     be a month (above 12) it is read as the day: "25/12/2002" is the 25th of December;
//   year/month/day and year-month-day when the first number has four digits ("2002-12-03");
//   a year of four digits, or of one or two digits (0-29 means 2000-2029, 30-99 1930-1999);
//   one separator kind per date ("12/3-2002" is not a date);
//   a time of day standing alone, 24-hour "H:MM" or "H:MM:SS" ("14:30", "7:05:09").
// A date and a time cannot be combined: a date field's characters hold no space.
// Gives a QDate or a QTime; nothing when the text is none of these or names no real day.
std::optional<QVariant> parseDateText(const QString& text);
