#include "link_classifier.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "foundation/item_types.h"
#include "text_util.h"
#include "videosite/error_codes.h"
#include "videosite/link_types.h"

namespace videosite {

namespace linktype {

bool isPlaylistType(int type)
{
    return isPlaylistItemType(type);
}

bool entriesAreLinks(int type)
{
    return playlistEntriesAreLinks(type);
}

} // namespace linktype

namespace {

const char kServiceBase[] = "https://www.youtube.com";

struct SUrl {
    std::string scheme; // lower case
    std::string host;   // lower case, without port
    std::string port;
    std::string path;   // with its leading '/', may be empty
    std::string query;  // without '?'
};

bool splitUrl(const std::string& url, SUrl& out)
{
    const size_t sep = url.find("://");
    if (sep == std::string::npos)
        return false;
    out.scheme = lower(url.substr(0, sep));
    if (out.scheme != "http" && out.scheme != "https")
        return false;
    const size_t start = sep + 3;
    size_t end = url.find_first_of("/?#", start);
    if (end == std::string::npos)
        end = url.size();
    std::string authority = url.substr(start, end - start);
    const size_t at = authority.rfind('@');
    if (at != std::string::npos)
        authority.erase(0, at + 1);
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos)
            return false;
        out.host = lower(authority.substr(0, close + 1));
        if (close + 1 < authority.size() && authority[close + 1] == ':')
            out.port = authority.substr(close + 2);
    } else {
        const size_t colon = authority.find(':');
        out.host = lower(authority.substr(0, colon));
        if (colon != std::string::npos)
            out.port = authority.substr(colon + 1);
    }
    if (out.host.empty())
        return false;
    for (char c : out.port)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    const size_t hash = url.find('#', end);
    const std::string rest = url.substr(end, hash == std::string::npos ? std::string::npos : hash - end);
    const size_t q = rest.find('?');
    out.path = rest.substr(0, q);
    out.query = q == std::string::npos ? std::string() : rest.substr(q + 1);
    return true;
}

std::string queryValue(const std::string& query, const std::string& key)
{
    size_t pos = 0;
    while (pos <= query.size()) {
        size_t amp = query.find('&', pos);
        if (amp == std::string::npos)
            amp = query.size();
        const std::string pair = query.substr(pos, amp - pos);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos && pair.compare(0, eq, key) == 0)
            return pair.substr(eq + 1);
        pos = amp + 1;
    }
    return std::string();
}

bool isIdChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
}

bool isListId(const std::string& id)
{
    return id.size() >= 2 && id.size() <= 64 && std::all_of(id.begin(), id.end(), isIdChar);
}

bool endsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool hostIs(const std::string& host, const std::string& domain)
{
    return host == domain || endsWith(host, "." + domain);
}

std::vector<std::string> pathSegments(const std::string& path)
{
    std::vector<std::string> parts;
    size_t pos = 0;
    while (pos < path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        if (slash > pos)
            parts.push_back(path.substr(pos, slash - pos));
        pos = slash + 1;
    }
    return parts;
}

bool isServiceHost(const std::string& host)
{
    return hostIs(host, "youtube.com") || host == "youtu.be" || hostIs(host, "youtube-nocookie.com");
}

SLinkClass serviceVideo(const std::string& id, const std::string& list)
{
    SLinkClass c;
    c.link = serviceWatchLink(id);
    c.itemType = linktype::kServiceVideo;
    if (isListId(list)) {
        c.link += "&list=" + list;
        c.itemType = linktype::kServiceVideoInPlaylist;
        c.linkFlag = 1;
        c.playlistLink = std::string(kServiceBase) + "/playlist?list=" + list;
    }
    return c;
}

SLinkClass classifyServiceLink(const SUrl& u)
{
    SLinkClass c;
    const std::vector<std::string> seg = pathSegments(u.path);
    const std::string list = queryValue(u.query, "list");
    if (u.host == "youtu.be") {
        if (seg.size() == 1 && isVideoId(seg[0]))
            return serviceVideo(seg[0], list);
    } else if (seg.size() == 1 && seg[0] == "watch") {
        const std::string v = queryValue(u.query, "v");
        if (isVideoId(v))
            return serviceVideo(v, list);
        if (isListId(list)) {
            c.itemType = linktype::kServicePlaylist;
            c.link = std::string(kServiceBase) + "/playlist?list=" + list;
            return c;
        }
    } else if (seg.size() == 1 && seg[0] == "playlist" && isListId(list)) {
        c.itemType = linktype::kServicePlaylist;
        c.link = std::string(kServiceBase) + "/playlist?list=" + list;
        return c;
    } else if (seg.size() == 2 && (seg[0] == "shorts" || seg[0] == "embed" || seg[0] == "live" || seg[0] == "v")
               && isVideoId(seg[1])) {
        return serviceVideo(seg[1], list);
    } else if (!seg.empty()) {
        // Channels: /channel/ID, /c/name, /user/name and /@handle, with an optional tab.
        std::string prefix;
        if ((seg[0] == "channel" || seg[0] == "c" || seg[0] == "user") && seg.size() >= 2
            && std::all_of(seg[1].begin(), seg[1].end(), [](char ch) { return isIdChar(ch) || ch == '.'; }))
            prefix = "/" + seg[0] + "/" + seg[1];
        else if (seg[0].size() > 1 && seg[0][0] == '@'
                 && std::all_of(seg[0].begin() + 1, seg[0].end(), [](char ch) { return isIdChar(ch) || ch == '.'; }))
            prefix = "/" + seg[0];
        if (!prefix.empty()) {
            c.itemType = linktype::kServiceChannel;
            c.link = std::string(kServiceBase) + prefix + "/videos";
            return c;
        }
    }
    c.result = err::kUnsupportedUrl;
    return c;
}

bool containsSegment(const std::vector<std::string>& seg, std::initializer_list<const char*> names)
{
    for (const std::string& s : seg)
        for (const char* n : names)
            if (lower(s) == n)
                return true;
    return false;
}

SLinkClass classifySiteLink(const SUrl& u, const std::string& url)
{
    SLinkClass c;
    c.link = url;
    const std::vector<std::string> seg = pathSegments(u.path);
    const std::string lastLower = seg.empty() ? std::string() : lower(seg.back());
    if (hostIs(u.host, "soundcloud.com")) {
        if (seg.size() == 1)
            c.itemType = linktype::kSiteChannel;
        else if (seg.size() >= 3 && seg[1] == "sets")
            c.itemType = linktype::kSitePlaylist;
        else if (seg.size() == 2 && seg[1] != "sets")
            c.itemType = linktype::kAudioSiteTrack;
        else
            c.itemType = linktype::kSiteChannel;
        return c;
    }
    if (endsWith(lastLower, ".rss") || endsWith(lastLower, ".atom") || endsWith(lastLower, ".xml")
        || containsSegment(seg, {"feed", "rss", "atom"}))
        c.itemType = linktype::kSiteFeed;
    else if (containsSegment(seg, {"playlist", "playlists", "album", "sets", "showcase"}))
        c.itemType = linktype::kSitePlaylist;
    else if (containsSegment(seg, {"channel", "channels", "user", "users"})
             || (!seg.empty() && seg[0].size() > 1 && seg[0][0] == '@'))
        c.itemType = linktype::kSiteChannel;
    else
        c.itemType = linktype::kSiteVideo;
    return c;
}

} // namespace

bool isVideoId(const std::string& id)
{
    return id.size() == 11 && std::all_of(id.begin(), id.end(), isIdChar);
}

std::string serviceWatchLink(const std::string& id)
{
    return std::string(kServiceBase) + "/watch?v=" + id;
}

SLinkClass classifyLink(const std::string& rawUrl)
{
    SLinkClass c;
    std::string url = rawUrl;
    while (!url.empty() && std::isspace(static_cast<unsigned char>(url.back())))
        url.pop_back();
    size_t first = 0;
    while (first < url.size() && std::isspace(static_cast<unsigned char>(url[first])))
        ++first;
    url.erase(0, first);
    SUrl u;
    const bool controlFree = std::none_of(url.begin(), url.end(), [](unsigned char ch) {
        return ch < 0x20 || ch == 0x7f || ch == ' ';
    });
    if (url.empty() || url.size() > 8192 || !controlFree || !splitUrl(url, u)) {
        c.result = err::kUnsupportedUrl;
        return c;
    }
    if (isServiceHost(u.host))
        return classifyServiceLink(u);
    return classifySiteLink(u, url);
}

std::vector<std::string> findLinksInText(const std::string& text)
{
    std::vector<std::string> links;
    std::set<std::string> seen;
    size_t pos = 0;
    const std::string lowerText = lower(text);
    while (pos < text.size()) {
        const size_t http = lowerText.find("http", pos);
        if (http == std::string::npos)
            break;
        size_t start = http;
        const bool secure = lowerText.compare(start, 8, "https://") == 0;
        if (!secure && lowerText.compare(start, 7, "http://") != 0) {
            pos = http + 4;
            continue;
        }
        size_t end = start;
        while (end < text.size()) {
            const unsigned char ch = static_cast<unsigned char>(text[end]);
            if (ch <= 0x20 || ch == 0x7f || ch == '"' || ch == '<' || ch == '>' || ch == '\''
                || ch == '`' || ch == '{' || ch == '}' || ch == '|' || ch == '\\' || ch == '^')
                break;
            ++end;
        }
        std::string link = text.substr(start, end - start);
        // Punctuation that ends a sentence or closes a bracket is not part of the link.
        while (!link.empty() && std::string(".,;:!?)]").find(link.back()) != std::string::npos) {
            if (link.back() == ')' && link.find('(') != std::string::npos)
                break;
            link.pop_back();
        }
        SUrl u;
        if (splitUrl(link, u) && seen.insert(link).second)
            links.push_back(link);
        pos = end;
    }
    return links;
}

} // namespace videosite
