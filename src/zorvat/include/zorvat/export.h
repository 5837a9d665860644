// Marks what libzorvat exports; everything else in the library stays hidden.
#pragma once

#if defined(ZORVAT_BUILDING)
#define ZORVAT_API __attribute__((visibility("default")))
#else
#define ZORVAT_API
#endif
