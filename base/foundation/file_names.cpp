/*
 * Builds and cleans file names and paths. A single-pass replaceAll drives sanitizeFileName and
 * decodeHtmlEntities, each applying an ordered table of replacements where earlier passes feed
 * later ones. Extensions come from media format codes, quality labels from itag numbers, and
 * makeSafeFileTitle and makeUniqueFileName keep names within kMaxFileNameBytes. makeUniqueFileName
 * appends a counter until its taken test fails, by default a check of the filesystem.
 */
#include "foundation/file_names.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

// Replaces every occurrence of from by to, resuming the search just before the end of the
// inserted text, so that a replacement forming a new occurrence with what precedes it is
// replaced too ("&amp;amp;" decodes fully). The result is built on a stack in one pass, as
// a rescan would be quadratic on a text made of matches: a match can only end at a byte
// equal to from's last, and a new one may start no earlier than the search would resume.
void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty() || text.find(from) == std::string::npos)
        return;
    const size_t n = from.size();
    const char last = from.back();
    std::string out;
    out.reserve(text.size());
    size_t minStart = 0; // where the search would resume, in out
    size_t in = 0;
    while (in < text.size()) {
        // Only a byte equal to from's last can end a match, so the scan jumps between such bytes.
        const size_t end = text.find(last, in);
        if (end == std::string::npos) {
            out.append(text, in, std::string::npos);
            break;
        }
        out.append(text, in, end + 1 - in);
        in = end + 1;
        // Tracing "&amp;amp;" with "&amp;" to "&": the first ";" completes "&amp;", which becomes
        // "&"; the next ";" makes "&amp;" again in out, which also becomes "&", so the result is
        // "&". A match must end at a newly appended byte, so replacing "aa" by "aa" can't loop.
        if (out.size() < n || out.size() - n < minStart
            || out.compare(out.size() - n, n, from) != 0)
            continue;
        const size_t start = out.size() - n;
        out.resize(start);
        out += to;
        // The next match may start no earlier than n bytes before the byte that follows the
        // inserted text, clamped at 0.
        minStart = start + to.size() + 1 > n ? start + to.size() + 1 - n : 0;
    }
    text.swap(out);
}

std::string formatInt(long long value)
{
    char text[32];
    snprintf(text, sizeof text, "%lld", value);
    return text;
}

} // namespace

std::string replaceFileExtension(const std::string& path, const std::string& newExtension)
{
    const size_t dot = path.rfind('.');
    // No dot, or a dot as the last character, returns the path unchanged.
    if (dot == std::string::npos || dot + 1 == path.size())
        return path;
    std::string ext = newExtension;
    // A leading dot on the new extension is dropped so the result never holds "..": ".mp4" and
    // "mp4" give the same name.
    if (!ext.empty() && ext.rfind('.') == 0)
        ext.erase(0, 1);
    return path.substr(0, dot + 1) + ext;
}

std::string getExtensionByFormat(int itemType, int mediaFormat, bool withDot)
{
    const std::string prefix = withDot ? "." : "";
    // Item type 7900 is always mp3, whatever the format; an unknown format returns only the
    // prefix.
    if (itemType == 7900)
        return prefix + "mp3";
    switch (mediaFormat) {
    case 0:
    case 2:
    case 7:
        return prefix + "flv";
    case 1:
        return prefix + "mp4";
    case 3:
        return prefix + "3gp";
    case 4:
        return prefix + "webm";
    case 5:
        return prefix + "mpg";
    case 6:
        return prefix + "ogg";
    case 10:
        return prefix + "mkv";
    case 11:
        return prefix + "m4a";
    case 12:
        return prefix + "jpg";
    default:
        return prefix;
    }
}

std::string sanitizeFileName(const std::string& name)
{
    std::string out = name;
    // The order matters: "..." runs before "..", so "...." becomes ".." and then "."; quotes are
    // removed rather than replaced.
    static const std::pair<const char*, const char*> kPasses[] = {
        {"<", "-"}, {">", "-"}, {":", "-"}, {"\"", ""}, {"/", "-"}, {"\\", "-"},
        {"|", "-"}, {"?", "-"}, {"*", "-"}, {"...", "."}, {"..", "."}};
    for (const auto& [from, to] : kPasses)
        replaceAll(out, from, to);
    const size_t first = out.find_first_not_of(' ');
    // Only leading spaces are trimmed; a name of spaces alone becomes empty.
    return first == std::string::npos ? std::string() : out.substr(first);
}

std::string getQualityName(int itag)
{
    // Built once on the first call, as a function-local static; the labels are kept exactly as
    // written.
    static const std::map<int, const char*> kLabels = [] {
        const std::pair<const char*, std::vector<int>> groups[] = {
            {" ", {4}},
            {"240p'", {5, 83, 92, 132}},
            {"270p'", {6}},
            {"360p'", {18, 34, 43, 93}},
            {"480p'", {35, 44, 94}},
            {"720p'", {22, 45, 95}},
            {"1080p'", {37, 46, 96}},
            {"4320p'", {38}},
            {"72p", {151}},
            {"240p", {133}},
            {"360p", {134}},
            {"480p", {135, 244}},
            {"720p", {136, 247}},
            {"1080p", {137, 248}},
            {"1440p", {264, 271}},
            {"2160p", {266, 272, 313}},
            {"4320p", {138}},
            {"720p50", {298, 302, 320}},
            {"1080p60", {299, 303}},
            {"1440p60", {308}},
            {"96k", {127, 128}},
            {"128k", {140, 171}},
            {"256k", {141}},
            {"HQ (~160k)", {251}},
        };
        std::map<int, const char*> labels;
        for (const auto& [label, itags] : groups) {
            for (int itag : itags)
                labels[itag] = label;
        }
        return labels;
    }();
    const auto it = kLabels.find(itag);
    // An itag not in the table gives an empty label.
    return it == kLabels.end() ? std::string() : it->second;
}

std::string makeTimeBasedName()
{
    // The last three digits of the seconds followed by the steady clock's milliseconds, e.g.
    // seconds "98765" and 4321 ms give "7654321"; two calls in the same millisecond return the
    // same name.
    const std::string seconds = formatInt(static_cast<int32_t>(time(nullptr)));
    const std::string tail = seconds.size() > 3 ? seconds.substr(seconds.size() - 3) : seconds;
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    return tail + formatInt(static_cast<int32_t>(millis));
}

std::string makeSafeFileTitle(const std::string& sanitised, size_t reservedBytes)
{
    static const std::string kFallback = "video";
    // Leading dots and spaces are stripped so the title can't make a hidden or blank name.
    const size_t first = sanitised.find_first_not_of(". ");
    std::string title = first == std::string::npos ? std::string() : sanitised.substr(first);
    // When the reserved bytes use all of kMaxFileNameBytes, the title still gets a room of 1.
    const size_t room = reservedBytes < kMaxFileNameBytes ? kMaxFileNameBytes - reservedBytes : 1;
    title = truncateUtf8(title, room);
    // Nothing left, or a first character wider than the room: a name of only an extension
    // would be a hidden file.
    if (title.empty())
        title = truncateUtf8(kFallback, room);
    return title;
}

std::string makeUniqueFileName(const std::string& path)
{
    // By default a name counts as taken when anything already exists at it.
    return makeUniqueFileName(path, [](const std::string& name) { return access(name.c_str(), F_OK) == 0; });
}

std::string makeUniqueFileName(const std::string& path,
                               const std::function<bool(const std::string&)>& taken)
{
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.rfind('.');
    // Only a dot inside the last name part starts an extension: "/a.b/file" has none, and
    // ".bashrc", whose dot is at nameStart, has none either.
    const bool hasExt = dot != std::string::npos && dot > nameStart;
    const std::string folder = path.substr(0, nameStart);
    const std::string ext = hasExt ? path.substr(dot) : std::string();
    const std::string stem = path.substr(nameStart, (hasExt ? dot : path.size()) - nameStart);

    auto candidate = [&](const std::string& counter) {
        const size_t reserved = ext.size() + counter.size();
        const size_t room = reserved < kMaxFileNameBytes ? kMaxFileNameBytes - reserved : 0;
        // The stem is cut so that stem, counter and extension fit kMaxFileNameBytes; the folder
        // isn't counted.
        return folder + truncateUtf8(stem, room) + counter + ext;
    };
    std::string result = candidate("");
    // "clip.mp4" taken gives "clip(1).mp4", then "clip(2).mp4", and so on with no upper bound
    // until taken returns false.
    for (long n = 1; taken(result); ++n)
        result = candidate("(" + formatInt(n) + ")");
    return result;
}

std::vector<std::shared_ptr<StreamDef>> collectStreams(const SItem& item)
{
    std::vector<std::shared_ptr<StreamDef>> out;
    // The item's lock is held while the stream pointers are copied; only streams of format 11, the
    // m4a format above, are kept.
    const auto guard = item.lock();
    for (const auto& [itag, stream] : item.streams) {
        if (stream && stream->mediaFormat == 11)
            out.push_back(stream);
    }
    return out;
}

void decodeHtmlEntities(std::string& text)
{
    if (text.empty())
        return;
    // The passes run in order, so "&amp;quot;" first becomes "&quot;" and then a double quote;
    // "u0026" and "%26" become "&" before any entity is matched.
    static const std::pair<const char*, const char*> kPasses[] = {
        {"u0026", "&"},   {"&amp;", "&"},    {"&quot;", "\""},  {"&#039;", "'"},
        {"&#39;", "'"},   {"&lt;", "<"},     {"&gt;", ">"},     {"&#x202a;", ""},
        {"&#x202b;", ""}, {"&#x202c;", ""},  {"&lrm;", ""},     {"&rlm;", ""},
        {"%26", "&"},     {"%3C", "<"},      {"%3D", "="},      {"%3E", ">"},
        {"%3F", "?"},     {"%2C", ","},      {"%2F", "/"}};
    for (const auto& [from, to] : kPasses)
        replaceAll(text, from, to);
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Longer runs go first, and each pass also catches runs it formed: six spaces become two after
    // the five-space pass and one after the two-space pass.
    for (const char* run : {"     ", "    ", "   ", "  "})
        replaceAll(text, run, " ");
}
