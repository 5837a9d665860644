// Encoder options as a conversion's parameters write them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace MMConv {

// Splits "a=1:b=2", "a=1 b=2" or "-a 1 -b 2" into name/value pairs.
std::vector<std::pair<std::string, std::string>> parseCodecOptions(const std::string& text);

} // namespace MMConv
