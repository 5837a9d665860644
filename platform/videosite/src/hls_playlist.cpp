#include "hls_playlist.h"

#include "net/transfer.h"

namespace videosite {

namespace {

// Control characters as %XX: the resolver refuses them, as it escapes blanks and non-ASCII
// bytes itself.
std::string escapeControls(const std::string& ref)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : ref) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f)
            out.append({'%', kHex[c >> 4], kHex[c & 0xf]});
        else
            out += ch;
    }
    return out;
}

// The link as the transfer core resolves it. One the resolver cannot read keeps what it
// is: a link with its own scheme (a "data:" key) stays as the server wrote it, a
// scheme-relative one with a broken host takes the playlist's scheme.
std::string resolved(const std::string& base, const std::string& ref)
{
    if (ref.empty())
        return ref;
    const std::string link = net::resolveUrl(base, escapeControls(ref));
    if (!link.empty())
        return link;
    const size_t schemeEnd = base.find("://");
    if (ref.compare(0, 2, "//") == 0 && schemeEnd != std::string::npos)
        return base.substr(0, schemeEnd + 1) + ref;
    return ref;
}

} // namespace

bool isHlsPlaylist(const std::string& text)
{
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    return text.compare(start, 7, "#EXTM3U") == 0;
}

std::string absolutizeHlsPlaylist(const std::string& text, const std::string& baseUrl)
{
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(pos, end - pos);
        const bool cr = !line.empty() && line.back() == '\r';
        if (cr)
            line.pop_back();
        if (!line.empty() && line[0] != '#') {
            line = resolved(baseUrl, line);
        } else if (line.compare(0, 4, "#EXT") == 0) {
            const size_t uri = line.find("URI=\"");
            if (uri != std::string::npos) {
                const size_t valueStart = uri + 5;
                const size_t close = line.find('"', valueStart);
                if (close != std::string::npos)
                    line = line.substr(0, valueStart)
                        + resolved(baseUrl, line.substr(valueStart, close - valueStart)) + line.substr(close);
            }
        }
        out += line;
        if (cr)
            out += '\r';
        if (end < text.size())
            out += '\n';
        pos = end + 1;
    }
    return out;
}

} // namespace videosite
