// File helpers of the test site: pattern files, comparison, temporary folders.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "testsite/test_site.h"

namespace testsite {

// Byte order within a word runs lowest first: offset 10 is in word 1 and takes its byte 2 (shift
// 16). A size of zero or less leaves an empty file.
bool makePatternFile(const std::string& path, int64_t size, uint32_t seed)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // Each 8-byte word holds its own offset mixed with the seed, so no two places of the
    // file (or of two files with different seeds) look alike.
    std::vector<unsigned char> block(1 << 20);
    bool ok = true;
    for (int64_t at = 0; at < size && ok;) {
        // Chunks are at most 1 MiB, so a 2.5 MiB file goes out as 1, 1 and 0.5 MiB.
        const size_t n = static_cast<size_t>(std::min<int64_t>(block.size(), size - at));
        for (size_t i = 0; i < n; ++i) {
            const uint64_t pos = static_cast<uint64_t>(at) + i;
            const uint64_t word = (pos / 8) * 0x9E3779B97F4A7C15ull ^ (uint64_t(seed) << 32 | seed);
            block[i] = static_cast<unsigned char>(word >> ((pos % 8) * 8));
        }
        ok = std::fwrite(block.data(), 1, n, f) == n;
        at += static_cast<int64_t>(n);
    }
    // fclose is checked as well, since buffered bytes may fail only when it flushes them.
    return (std::fclose(f) == 0) && ok;
}

bool sameFileContent(const std::string& a, const std::string& b)
{
    std::FILE* fa = std::fopen(a.c_str(), "rb");
    std::FILE* fb = std::fopen(b.c_str(), "rb");
    // A file that cannot be opened makes the answer false with no read at all.
    bool same = fa && fb;
    std::vector<char> ba(1 << 20), bb(1 << 20);
    while (same) {
        const size_t na = std::fread(ba.data(), 1, ba.size(), fa);
        const size_t nb = std::fread(bb.data(), 1, bb.size(), fb);
        same = na == nb && std::memcmp(ba.data(), bb.data(), na) == 0;
        // Files of different lengths differ in some chunk's count; equal files end with two empty
        // reads, which compare equal and stop the loop.
        if (na == 0)
            break;
    }
    if (fa)
        std::fclose(fa);
    if (fb)
        std::fclose(fb);
    return same;
}

std::string makeTempFolder(const std::string& prefix)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, so it needs a writable, terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

CFolderRemover::~CFolderRemover()
{
    // makeTempFolder's failure result is an empty string, which is left alone.
    if (m_folder.empty())
        return;
    std::error_code ec;
    // The error_code form keeps a failure from throwing out of a destructor.
    std::filesystem::remove_all(m_folder, ec);
}

} // namespace testsite
