#include "media_info.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <set>

#include "text_util.h"
#include "videosite/error_codes.h"
#include "videosite/link_types.h"

namespace videosite {

namespace {

// Media format numbers of the engine's file naming.
constexpr int kFmtMp4 = 1;
constexpr int kFmtFlv = 2;
constexpr int kFmt3gp = 3;
constexpr int kFmtWebm = 4;
constexpr int kFmtMpg = 5;
constexpr int kFmtOgg = 6;
constexpr int kFmtVideoOnly = 10;
constexpr int kFmtAudioOnly = 11;
constexpr int kFmtHlsAudio = 13;

// Ids made up for streams that no fixed id describes; far from every id the engine knows
// and below the id it never downloads (22222).
constexpr int kFirstFreeId = 10000;

std::string str(json_t* obj, const char* key)
{
    json_t* v = json_object_get(obj, key);
    return json_is_string(v) ? std::string(json_string_value(v), json_string_length(v)) : std::string();
}

bool has(json_t* obj, const char* key)
{
    json_t* v = json_object_get(obj, key);
    return v && !json_is_null(v);
}

double num(json_t* obj, const char* key)
{
    json_t* v = json_object_get(obj, key);
    return json_is_number(v) ? json_number_value(v) : 0.0;
}

// A site's number as a whole number of type T: what is not finite or does not fit counts as
// unknown (0), as a missing value does; a plain cast would be undefined there.
template <typename T>
T wholeNumber(double v)
{
    constexpr double kLow = static_cast<double>(std::numeric_limits<T>::min());
    // The largest T is not exact as a double; the power of two just above it is.
    constexpr double kHighExclusive = -2.0 * static_cast<double>(std::numeric_limits<T>::min() / 2);
    if (!std::isfinite(v) || v < kLow || v >= kHighExclusive)
        return 0;
    return static_cast<T>(v);
}

// Sizes and dimensions: a negative one is as unknown as one that does not fit.
template <typename T>
T sizeNumber(double v)
{
    return v < 0 ? 0 : wholeNumber<T>(v);
}

// Whole seconds of a known duration, 0 for an unknown one (missing, not a number, not
// positive, too large). A clip shorter than half a second counts as one second, so that 0
// never stands for a duration the site did report.
json_int_t durationSeconds(double v)
{
    if (!(v > 0))
        return 0;
    return v < 1 ? 1 : wholeNumber<json_int_t>(std::round(v));
}

bool startsWith(const std::string& s, const char* head)
{
    return s.compare(0, std::strlen(head), head) == 0;
}

// Only web links are fetched: "http0://" or "file:" from a site must not reach a download
// or the HLS reader, which would open a local file.
bool isWebLink(const std::string& url)
{
    const std::string l = lower(url.substr(0, 8));
    return startsWith(l, "http://") || startsWith(l, "https://");
}

int containerFormat(const std::string& ext)
{
    if (ext == "flv")
        return kFmtFlv;
    if (ext == "3gp")
        return kFmt3gp;
    if (ext == "webm" || ext == "mkv")
        return kFmtWebm;
    if (ext == "mpg" || ext == "mpeg")
        return kFmtMpg;
    if (ext == "ogg" || ext == "ogv")
        return kFmtOgg;
    return kFmtMp4;
}

enum class EKind { Progressive, VideoOnly, AudioOnly, Hls, HlsAudio };

struct SCandidate {
    json_t* format = nullptr;
    std::string url;
    std::string ext;
    EKind kind = EKind::Progressive;
    bool avc = false;
    int width = 0;
    int height = 0;
    long long size = 0;
    double bitrate = 0;
    int serviceItag = 0; // the video service's own id
    bool pictureOnly = false;
};

// The link to download for a format, or empty when it cannot be fetched as one file or one
// HLS playlist. rtmp is set for RTMP formats.
std::string downloadableUrl(json_t* f, bool& hls, bool& rtmp)
{
    const std::string url = str(f, "url");
    std::string protocol = lower(str(f, "protocol"));
    hls = false;
    if (startsWith(protocol, "rtmp") || startsWith(lower(url), "rtmp")) {
        rtmp = true;
        return std::string();
    }
    if (protocol.empty() || protocol == "http" || protocol == "https")
        return isWebLink(url) ? url : std::string();
    if (protocol == "m3u8" || protocol == "m3u8_native") {
        hls = true;
        return isWebLink(url) ? url : std::string();
    }
    if (protocol == "http_dash_segments") {
        // A representation that is one whole file: one fragment, or no fragment list.
        json_t* frags = json_object_get(f, "fragments");
        if (!json_is_array(frags))
            return isWebLink(url) ? url : std::string();
        if (json_array_size(frags) != 1)
            return std::string();
        json_t* frag = json_array_get(frags, 0);
        std::string fragUrl = str(frag, "url");
        if (fragUrl.empty())
            fragUrl = str(f, "fragment_base_url") + str(frag, "path");
        return isWebLink(fragUrl) ? fragUrl : std::string();
    }
    return std::string();
}

bool isAudioExt(const std::string& ext)
{
    static const std::set<std::string> kAudio = {"m4a", "mp3", "aac", "opus", "oga", "wav", "flac", "weba"};
    return kAudio.count(ext) != 0;
}

bool digitsOnly(const std::string& s)
{
    return !s.empty() && s.size() < 6 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

SCandidate describe(json_t* f, const std::string& url, bool hls)
{
    SCandidate c;
    c.format = f;
    c.url = url;
    c.ext = lower(str(f, "ext"));
    const std::string vcodec = lower(str(f, "vcodec"));
    const std::string acodec = lower(str(f, "acodec"));
    const bool noVideo = vcodec == "none" || (!has(f, "vcodec") && isAudioExt(c.ext));
    const bool noAudio = acodec == "none" && !noVideo;
    c.avc = startsWith(vcodec, "avc") || startsWith(vcodec, "h264") || (vcodec.empty() && c.ext == "mp4");
    c.width = sizeNumber<int>(num(f, "width"));
    c.height = sizeNumber<int>(num(f, "height"));
    c.size = sizeNumber<long long>(has(f, "filesize") ? num(f, "filesize") : num(f, "filesize_approx"));
    c.bitrate = has(f, "abr") && noVideo ? num(f, "abr") : num(f, "tbr");
    c.pictureOnly = noAudio;
    if (hls)
        c.kind = noVideo ? EKind::HlsAudio : EKind::Hls;
    else if (noVideo)
        c.kind = EKind::AudioOnly;
    else if (noAudio)
        c.kind = EKind::VideoOnly;
    else
        c.kind = EKind::Progressive;
    return c;
}

// The fixed ids for a stream, best fit first; a taken id moves on to the next.
std::vector<int> preferredIds(const SCandidate& c)
{
    const int h = c.height;
    switch (c.kind) {
    case EKind::Hls:
        if (h > 0 && h <= 72)
            return {151};
        if (h == 0 || (h > 240 && h <= 360))
            return {93, 92, 132};
        if (h <= 240)
            return {92, 132};
        if (h <= 480)
            return {94};
        if (h <= 720)
            return {95};
        return {96};
    case EKind::HlsAudio:
        return {128, 127};
    case EKind::VideoOnly:
        if (c.avc) {
            if (h > 0 && h <= 240)
                return {133};
            if (h <= 360)
                return {134};
            if (h <= 480)
                return {135};
            if (h <= 720)
                return {136};
            if (h <= 1080)
                return {137};
            if (h <= 1440)
                return {264};
            if (h <= 2160)
                return {266};
            return {138};
        }
        if (h > 0 && h <= 240)
            return {242};
        if (h <= 360)
            return {243};
        if (h <= 480)
            return {244};
        if (h <= 720)
            return {247};
        if (h <= 1080)
            return {248};
        if (h <= 1440)
            return {271};
        if (h <= 2160)
            return {313};
        return {272};
    case EKind::Progressive:
        if (c.ext == "mp4" || c.ext == "m4v" || c.ext == "mov") {
            if (h <= 360)
                return {18};
            if (h <= 720)
                return {22};
            if (h <= 1080)
                return {37};
            return {38};
        }
        if (c.ext == "webm") {
            if (h <= 360)
                return {43};
            if (h <= 480)
                return {44};
            if (h <= 720)
                return {45};
            return {46};
        }
        return {};
    case EKind::AudioOnly:
        return {};
    }
    return {};
}

// "a=1; Path=/; b=2" or a Cookie header: the name=value pairs, without cookie attributes.
void addCookiePairs(const std::string& text, std::vector<std::string>& pairs)
{
    static const std::set<std::string> kAttributes = {"domain", "path", "expires", "max-age",
                                                      "secure", "httponly", "samesite", "version", "comment"};
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find(';', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string part = text.substr(pos, end - pos);
        part.erase(0, part.find_first_not_of(" \t"));
        part.erase(part.find_last_not_of(" \t") + 1);
        const size_t eq = part.find('=');
        const std::string name = lower(part.substr(0, eq));
        if (eq != std::string::npos && eq > 0 && !kAttributes.count(name)
            && std::find(pairs.begin(), pairs.end(), part) == pairs.end()
            && part.find_first_of("\r\n") == std::string::npos)
            pairs.push_back(part);
        pos = end + 1;
    }
}

SStreamRequest requestFor(json_t* f, std::vector<std::string>& cookiePairs)
{
    SStreamRequest r;
    json_t* headers = json_object_get(f, "http_headers");
    const char* key;
    json_t* value;
    json_object_foreach(headers, key, value) {
        if (!json_is_string(value))
            continue;
        const std::string name = key;
        const std::string text = json_string_value(value);
        if (text.find_first_of("\r\n") != std::string::npos || name.find_first_of(":\r\n") != std::string::npos)
            continue; // never let a site's text start another header line
        const std::string lname = lower(name);
        if (lname == "user-agent")
            r.userAgent = text;
        else if (lname == "referer")
            r.referer = text;
        else if (lname == "cookie")
            addCookiePairs(text, cookiePairs);
        else if (lname != "accept-encoding" && lname != "host" && lname != "range")
            r.headers.push_back(name + ": " + text);
    }
    addCookiePairs(str(f, "cookies"), cookiePairs);
    return r;
}

long long uploadTime(json_t* info)
{
    for (const char* key : {"timestamp", "release_timestamp"})
        if (json_is_number(json_object_get(info, key)))
            return wholeNumber<long long>(num(info, key));
    const std::string date = str(info, "upload_date");
    if (date.size() == 8 && digitsOnly(date.substr(0, 4)) && digitsOnly(date.substr(4, 4))) {
        std::tm tm {};
        tm.tm_year = std::stoi(date.substr(0, 4)) - 1900;
        tm.tm_mon = std::stoi(date.substr(4, 2)) - 1;
        tm.tm_mday = std::stoi(date.substr(6, 2));
        return static_cast<long long>(timegm(&tm));
    }
    return 0;
}

std::string thumbnailOf(json_t* info)
{
    std::string thumb = str(info, "thumbnail");
    json_t* list = json_object_get(info, "thumbnails");
    if (thumb.empty() && json_is_array(list) && json_array_size(list) > 0)
        thumb = str(json_array_get(list, json_array_size(list) - 1), "url");
    return isWebLink(thumb) || startsWith(thumb, "//") ? thumb : std::string();
}

std::string firstString(json_t* info, std::initializer_list<const char*> keys)
{
    for (const char* k : keys) {
        const std::string v = str(info, k);
        if (!v.empty())
            return v;
    }
    return std::string();
}

const char* captionPreference[] = {"srv1", "ttml", "vtt"};

void collectCaptions(json_t* info, std::vector<SCaptionTrack>& out)
{
    json_t* subs = json_object_get(info, "subtitles");
    const char* lang;
    json_t* tracks;
    json_object_foreach(subs, lang, tracks) {
        if (!json_is_array(tracks) || std::strcmp(lang, "live_chat") == 0)
            continue;
        bool taken = false;
        for (const char* ext : captionPreference) {
            for (size_t i = 0; i < json_array_size(tracks) && !taken; ++i) {
                json_t* t = json_array_get(tracks, i);
                const std::string url = str(t, "url");
                if (lower(str(t, "ext")) == ext && isWebLink(url)) {
                    out.push_back({lang, url, ext});
                    taken = true;
                }
            }
        }
    }
}

// A playlist answer stands for its first video.
json_t* videoOf(json_t* info)
{
    if (str(info, "_type") != "playlist")
        return info;
    json_t* entries = json_object_get(info, "entries");
    for (size_t i = 0; i < json_array_size(entries); ++i) {
        json_t* e = json_array_get(entries, i);
        if (json_is_object(e) && (json_is_array(json_object_get(e, "formats")) || has(e, "url")))
            return e;
    }
    return nullptr;
}

} // namespace

bool isHlsStreamId(int id)
{
    static const std::set<int> kHls = {92, 93, 94, 95, 96, 127, 128, 132, 151};
    return kHls.count(id) != 0;
}

SMediaInfo convertMediaInfo(json_t* answer, int itemType)
{
    SMediaInfo result;
    json_t* info = json_is_object(answer) ? videoOf(answer) : nullptr;
    if (!info) {
        result.result = err::kNoInfo;
        return result;
    }
    const bool service = str(info, "extractor_key") == "Youtube";
    const bool audioSite = itemType == linktype::kAudioSiteTrack;

    // yt-dlp lists formats worst first; walk them best first so that the best stream of a
    // kind gets the fixed id and the others the next ones.
    std::vector<SCandidate> candidates;
    std::set<std::string> hlsMasters;
    bool rtmp = false;
    json_t* formats = json_object_get(info, "formats");
    std::vector<json_t*> list;
    if (json_is_array(formats))
        for (size_t i = 0; i < json_array_size(formats); ++i)
            list.push_back(json_array_get(formats, i));
    else
        list.push_back(info); // a single-format answer describes its one stream itself
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        json_t* f = *it;
        if (!json_is_object(f) || json_is_true(json_object_get(f, "has_drm")))
            continue;
        bool hls = false;
        const std::string url = downloadableUrl(f, hls, rtmp);
        if (url.empty() || lower(str(f, "ext")) == "mhtml")
            continue;
        SCandidate c = describe(f, url, hls);
        if (c.kind == EKind::Hls && c.pictureOnly) {
            // A variant whose sound is a separate rendition of its master playlist: the
            // HLS downloader fetches the master's best variant together with that sound,
            // so the master is offered, once, as the best variant.
            const std::string master = str(f, "manifest_url");
            if (!master.empty() && master != url && isWebLink(master)) {
                if (!hlsMasters.insert(master).second)
                    continue;
                c.url = master;
            }
        }
        if (service) {
            const std::string id = str(f, "format_id");
            if (!digitsOnly(id))
                continue;
            c.serviceItag = std::stoi(id);
        }
        candidates.push_back(c);
    }

    // The one audio stream the join takes: the best M4A, else the best of any container.
    const SCandidate* bestAudio = nullptr;
    for (const SCandidate& c : candidates) {
        if (c.kind != EKind::AudioOnly)
            continue;
        const bool preferred = audioSite ? (c.ext == "mp3") : (c.ext == "m4a");
        const bool bestPreferred = bestAudio && (audioSite ? bestAudio->ext == "mp3" : bestAudio->ext == "m4a");
        if (!bestAudio || (preferred && !bestPreferred)
            || (preferred == bestPreferred && c.bitrate > bestAudio->bitrate))
            bestAudio = &c;
    }

    std::set<int> taken;
    int nextFree = kFirstFreeId;
    json_t* streams = json_array();
    std::vector<std::string> cookiePairs;
    auto addStream = [&](const SCandidate& c, int id, int mediaFormat) {
        taken.insert(id);
        json_t* s = json_object();
        json_object_set_new(s, "width", json_integer(c.width));
        json_object_set_new(s, "height", json_integer(c.height));
        json_object_set_new(s, "itag", json_integer(id));
        json_object_set_new(s, "mediaFormat", json_integer(mediaFormat));
        json_object_set_new(s, "size", json_integer(c.size));
        json_object_set_new(s, "streamUrl", json_stringn(c.url.data(), c.url.size()));
        json_array_append_new(streams, s);
        result.requests[c.url] = requestFor(c.format, cookiePairs);
    };
    for (const SCandidate& c : candidates) {
        int mediaFormat = kFmtMp4;
        switch (c.kind) {
        case EKind::AudioOnly:
            if (&c != bestAudio)
                continue;
            mediaFormat = kFmtAudioOnly;
            break;
        case EKind::VideoOnly:
            mediaFormat = kFmtVideoOnly;
            break;
        case EKind::Progressive:
            mediaFormat = containerFormat(c.ext);
            break;
        case EKind::Hls:
        case EKind::HlsAudio:
            // HLS keeps a real container; the audio site's HLS audio takes its own route.
            mediaFormat = audioSite && c.kind == EKind::HlsAudio ? kFmtHlsAudio : kFmtMp4;
            break;
        }
        int id = 0;
        if (service) {
            id = c.serviceItag;
            if (taken.count(id) || id == 22222)
                continue;
        } else if (c.kind == EKind::AudioOnly) {
            id = 140;
        } else if (!(audioSite && mediaFormat == kFmtHlsAudio)) {
            for (int candidateId : preferredIds(c))
                if (!taken.count(candidateId)) {
                    id = candidateId;
                    break;
                }
        }
        if (id == 0) {
            // An HLS stream without a free HLS id is left out rather than given an id that
            // would send it down the file download road.
            if ((c.kind == EKind::Hls || c.kind == EKind::HlsAudio) && mediaFormat != kFmtHlsAudio)
                continue;
            while (taken.count(nextFree))
                ++nextFree;
            id = nextFree;
        }
        addStream(c, id, mediaFormat);
    }

    const bool noStreams = json_array_size(streams) == 0;
    if (noStreams && !rtmp) {
        json_decref(streams);
        result.result = err::kNoInfo;
        return result;
    }
    for (size_t i = 0; i < cookiePairs.size(); ++i)
        result.cookies += (i ? "; " : "") + cookiePairs[i];

    json_t* doc = json_object();
    const std::string title = str(info, "title");
    json_object_set_new(doc, "title", json_stringn(title.data(), title.size()));
    json_object_set_new(doc, "image", json_string(thumbnailOf(info).c_str()));
    json_object_set_new(doc, "duration", json_integer(durationSeconds(num(info, "duration"))));
    json_object_set_new(doc, "user", json_string(firstString(info, {"uploader", "channel", "creator", "artist"}).c_str()));
    json_object_set_new(doc, "channel_url", json_string(firstString(info, {"channel_url", "uploader_url"}).c_str()));
    json_object_set_new(doc, "cookies", json_string(result.cookies.c_str()));
    json_object_set_new(doc, "pageUploadDate", json_integer(uploadTime(info)));
    json_object_set_new(doc, "isRtmp", json_integer(noStreams && rtmp ? 1 : 0));
    json_object_set_new(doc, "useCipherS", json_false());
    json_object_set_new(doc, "streams", streams);
    char* text = json_dumps(doc, JSON_COMPACT);
    json_decref(doc);
    if (!text) {
        result.result = err::kNoInfo;
        return result;
    }
    result.json = text;
    free(text);
    collectCaptions(info, result.captions);
    return result;
}

} // namespace videosite
