/*
 * Storage for the string its header declares extern; initially empty.
 */
#include "platform/core/LastError.h"

QString strLastError;
