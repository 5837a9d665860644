/*
 * Reads a media playlist line by line into its segment list, pairing each #EXTINF with the next
 * URI line, resolving that URI against the playlist's URL and carrying byte ranges along. A text
 * whose first line is not #EXTM3U gives a result marked as no playlist, with no segments.
 */
#include "hls_playlist.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

namespace MMConv {

namespace {

bool startsWith(const std::string& text, const char* prefix, std::string* rest = nullptr)
{
    // rfind from position 0 can match only at the very start, so a tag further inside a line does
    // not count.
    if (text.rfind(prefix, 0) != 0)
        return false;
    if (rest)
        *rest = text.substr(std::char_traits<char>::length(prefix));
    return true;
}

} // namespace

SMediaPlaylist parseMediaPlaylist(const std::string& text, const std::string& playlistUrl)
{
    SMediaPlaylist out;
    std::istringstream in(text);
    std::string line;
    bool first = true;
    bool segmentFollows = false;
    int64_t nextOffset = 0;
    int64_t nextLength = -1;
    while (std::getline(in, line)) {
        // Drops trailing spaces and the CR of CRLF lines before any tag is compared.
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
            line.pop_back();
        if (first) {
            first = false;
            out.isPlaylist = startsWith(line, "#EXTM3U");
            if (!out.isPlaylist)
                return out;
            continue;
        }
        std::string rest;
        if (startsWith(line, "#EXTINF:")) {
            segmentFollows = true;
        } else if (startsWith(line, "#EXT-X-BYTERANGE:", &rest)) {
            // "1000@500" gives length 1000 and offset 500; a later "200" without @ then starts at
            // 1500.
            nextLength = std::strtoll(rest.c_str(), nullptr, 10);
            if (const size_t at = rest.find('@'); at != std::string::npos)
                nextOffset = std::strtoll(rest.c_str() + at + 1, nullptr, 10);
        } else if (startsWith(line, "#EXT-X-ENDLIST")) {
            out.finished = true;
        } else if (!line.empty() && line[0] != '#' && segmentFollows) {
            segmentFollows = false;
            net::SegmentRef ref;
            ref.url = net::resolveUrl(playlistUrl, line);
            ref.offset = nextLength >= 0 ? nextOffset : 0;
            ref.length = nextLength;
            // Without a new offset, a byte range continues where the last one ended.
            nextOffset = nextLength >= 0 ? nextOffset + nextLength : 0;
            nextLength = -1;
            out.segments.push_back(std::move(ref));
        }
    }
    return out;
}

} // namespace MMConv
