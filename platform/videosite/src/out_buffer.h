// Filling the callers' fixed-size character buffers: never past their end, always
// terminated, and never half a line or half a UTF-8 character.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace videosite {

// Whole lines separated by "\n"; lines that do not fit are left out. The number written.
size_t copyLines(const std::vector<std::string>& lines, char* out, size_t size);

// The text, cut at a character boundary when it does not fit.
void copyText(const std::string& text, char* out, size_t size);

} // namespace videosite
