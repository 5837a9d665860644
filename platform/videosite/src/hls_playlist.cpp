#include "hls_playlist.h"

#include <cctype>

namespace videosite {

namespace {

bool hasScheme(const std::string& ref)
{
    const size_t colon = ref.find(':');
    if (colon == std::string::npos || colon == 0)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(ref[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

} // namespace

bool isHlsPlaylist(const std::string& text)
{
    size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    return text.compare(start, 7, "#EXTM3U") == 0;
}

std::string resolveUrl(const std::string& base, const std::string& ref)
{
    if (ref.empty() || hasScheme(ref))
        return ref;
    const size_t schemeEnd = base.find("://");
    if (schemeEnd == std::string::npos)
        return ref;
    if (ref.compare(0, 2, "//") == 0)
        return base.substr(0, schemeEnd + 1) + ref;
    const size_t pathStart = base.find('/', schemeEnd + 3);
    const std::string origin = base.substr(0, pathStart);
    if (ref[0] == '/')
        return origin + ref;
    std::string path = pathStart == std::string::npos ? "/" : base.substr(pathStart);
    path = path.substr(0, path.find_first_of("?#"));
    if (ref[0] == '?')
        return origin + path + ref;
    return origin + path.substr(0, path.rfind('/') + 1) + ref;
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
            line = resolveUrl(baseUrl, line);
        } else if (line.compare(0, 4, "#EXT") == 0) {
            const size_t uri = line.find("URI=\"");
            if (uri != std::string::npos) {
                const size_t valueStart = uri + 5;
                const size_t close = line.find('"', valueStart);
                if (close != std::string::npos)
                    line = line.substr(0, valueStart)
                        + resolveUrl(baseUrl, line.substr(valueStart, close - valueStart)) + line.substr(close);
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
