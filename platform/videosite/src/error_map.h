// Turns yt-dlp's error messages into the library's failure numbers.
#pragma once

#include <string>

namespace videosite {

// The number for yt-dlp's standard error text (its "ERROR:" lines are looked at first).
int errorFromYtdlpMessage(const std::string& stderrText);

} // namespace videosite
