// A fresh folder under TMPDIR for one test.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// Creates a unique new folder by letting mkdtemp fill in the XXXXXX of TMPDIR/prefix_XXXXXX (using
// /tmp when TMPDIR is unset or empty), and returns an empty string if that fails.
inline std::string makeTestFolder(const std::string& prefix)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = mkdtemp(buffer.data());
    return made ? std::string(made) : std::string();
}
