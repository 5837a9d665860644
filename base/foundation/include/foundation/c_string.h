// Reading a C string that a library hands back: many return NULL where one would expect
// an empty text or a message (an error text that was never set, a missing attribute).
#pragma once

#include <string>

// The text of s; empty when s is NULL.
inline std::string fromCString(const char* s)
{
    return s ? std::string(s) : std::string();
}

// The text of s, or fallback when s is NULL or empty: for messages that must say something.
inline std::string fromCString(const char* s, const char* fallback)
{
    return s && *s ? std::string(s) : std::string(fallback);
}
