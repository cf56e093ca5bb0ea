/*
 * Gives a global text its storage; it starts out empty.
 */
#include "LastError.h"

QString strLastError;
