#pragma once

#include <QString>

// The program's single record of the most recent status text: callers store the status
// text of the routines they call here. It starts empty and nothing shows it to the user.
extern QString strLastError;
