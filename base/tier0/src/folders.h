// Creating the logs folder with every missing level.
#pragma once

#include <sys/stat.h>

#include <string>

namespace Tier0::detail {

inline void makeFolders(const std::string& path)
{
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/')
            mkdir(path.substr(0, pos).c_str(), 0700);
    }
}

} // namespace Tier0::detail
