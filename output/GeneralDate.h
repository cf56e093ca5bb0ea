#pragma once

#include <QString>

class QDateTime;

// A date and time in the user's general form: the locale's short date, a space and its
// long time (without a time-zone name), as the export's first line and printed pages show.
QString generalDateText(const QDateTime& moment);
