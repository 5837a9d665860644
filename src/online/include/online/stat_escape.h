// The percent-style escaping of every statistics value that goes into an address or a
// form field. The receiving services read a space as "%2D" and a "." as "%2E"; every
// byte but ASCII letters, digits, "-", "_" and "~" is encoded as upper-case "%XX".
#pragma once

#include <string>

std::string escapeStatString(const std::string& text);
