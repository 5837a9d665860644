// Small text helpers shared by the library's parsers.
#pragma once

#include <string>

namespace videosite {

// The text with its ASCII letters in lower case.
std::string lower(std::string s);

// The text as a URL component: unreserved characters as they are, every other byte as %XX.
std::string percentEncode(const std::string& v);

} // namespace videosite
