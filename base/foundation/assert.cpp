/*
 * Prints the failed condition with its file and line to stderr, flushes it, then aborts the
 * process.
 */
#include "foundation/assert.h"

#include <cstdio>
#include <cstdlib>

namespace sys {

void assertionFailed(const char* condition, const char* file, int line)
{
    fprintf(stderr, "Assertion failed: %s (%s:%d)\n", condition, file, line);
    fflush(stderr);
    abort();
}

} // namespace sys
