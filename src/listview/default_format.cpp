/*
 * Defines the global default format value g_nDefaultFormat, starting at 0.
 */
#include "listview/default_format.h"

int g_nDefaultFormat = 0;
