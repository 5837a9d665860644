// Fatal precondition checks: the message names the failed condition, then the process stops.
#pragma once

namespace sys {
[[noreturn]] void assertionFailed(const char* condition, const char* file, int line);
}

#define SAFFREL_ASSERT(cond) \
    ((cond) ? static_cast<void>(0) : ::sys::assertionFailed(#cond, __FILE__, __LINE__))
