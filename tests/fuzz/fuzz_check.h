// Properties the fuzz targets check: a broken one aborts, so that libFuzzer keeps the input
// as a reproducer and prints it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#define FUZZ_CHECK(cond)                                                                      \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "property broken: %s at %s:%d\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (0)

namespace fuzz {

// A file in the run's temporary folder, the same for the whole process.
inline std::string scratchPath(const char* name)
{
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/" + name + "." + std::to_string(::getpid());
}

inline bool startsWithHttp(const std::string& link)
{
    return link.compare(0, 7, "http://") == 0 || link.compare(0, 8, "https://") == 0;
}

} // namespace fuzz
