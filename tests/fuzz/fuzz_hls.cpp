// HLS playlists saved beside a download, and the response header lines the transfers read.
// Rewriting keeps every line, comment and line end, and makes every link absolute against
// an http(s) base; header values come without the blanks around them, and a Content-Range
// total is a size or -1.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "curl_easy.h"
#include "foundation/text_split.h"
#include "fuzz_check.h"
#include "hls_playlist.h"

namespace {

bool hasScheme(const std::string& ref)
{
    const size_t colon = ref.find(':');
    return colon != std::string::npos && colon > 0
        && ref.find_first_not_of(
               "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-.")
        >= colon;
}

void checkRewrite(const std::string& playlist, const std::string& base, bool httpBase)
{
    const std::string out = videosite::absolutizeHlsPlaylist(playlist, base);
    std::vector<std::string> before, after;
    splitString(playlist, "\n", before);
    splitString(out, "\n", after);
    FUZZ_CHECK(before.size() == after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        std::string line = after[i];
        const bool cr = !line.empty() && line.back() == '\r';
        FUZZ_CHECK(cr == (!before[i].empty() && before[i].back() == '\r'));
        if (cr)
            line.pop_back();
        const bool comment = before[i].empty() || before[i][0] == '#' || before[i] == "\r";
        if (comment)
            FUZZ_CHECK(before[i].compare(0, 4, "#EXT") == 0 || after[i] == before[i]);
        else if (httpBase)
            FUZZ_CHECK(hasScheme(line));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    videosite::isHlsPlaylist(input);
    checkRewrite(input, "https://media.example/path/to/list.m3u8?token=1", true);
    // The first line as the base, the rest as the playlist.
    const size_t nl = input.find('\n');
    if (nl != std::string::npos) {
        const std::string base = input.substr(0, nl);
        checkRewrite(input.substr(nl + 1), base, false);
    }

    std::vector<std::string> lines;
    splitString(input, "\n", lines);
    for (const std::string& line : lines) {
        for (const char* name : {"Content-Range", "Content-Length", "Location"}) {
            std::string value;
            if (!net::detail::headerValue(line.data(), line.size(), name, value))
                continue;
            FUZZ_CHECK(line.find(value) != std::string::npos);
            FUZZ_CHECK(value.empty()
                       || (value.front() != ' ' && value.front() != '\t'
                           && !std::isspace(static_cast<unsigned char>(value.back()))));
            FUZZ_CHECK(net::detail::contentRangeTotal(value) >= -1);
        }
    }
    return 0;
}
