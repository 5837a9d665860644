// Small file helpers shared by the foundation tests.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace testfiles {

// Gives TMPDIR when it is set and non-empty, otherwise /tmp; it does not check that the folder
// exists.
inline std::string tempFolder()
{
    const char* dir = getenv("TMPDIR");
    return dir && *dir ? dir : "/tmp";
}

inline void writeFile(const std::string& path, const std::string& content)
{
    // The unnamed stream is flushed and closed when this statement ends, so a following readFile
    // sees the whole content. A path that cannot be opened writes nothing and reports nothing.
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // When the file cannot be opened, nothing is copied and the result is an empty string.
    text << in.rdbuf();
    return text.str();
}

} // namespace testfiles
