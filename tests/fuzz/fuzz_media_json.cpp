// yt-dlp's description of a video, as a site controls it: the media-information conversion,
// then the engine's reading of the result and its stream choice. Every stream offered is an
// http(s) link with a unique id and sizes that are not negative, the engine reads back every
// stream, and the choice is always one of them.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include <jansson.h>

#include "engine/media_info.h"
#include "engine/stream_selection.h"
#include "fuzz_check.h"
#include "media_info.h"
#include "videosite/link_types.h"

namespace {

struct JsonFree {
    void operator()(json_t* j) const { json_decref(j); }
};
using Json = std::unique_ptr<json_t, JsonFree>;

bool headerSafe(const std::string& text)
{
    return text.find_first_of("\r\n") == std::string::npos;
}

void checkConverted(const videosite::SMediaInfo& info)
{
    json_error_t error;
    Json doc(json_loadb(info.json.data(), info.json.size(), 0, &error));
    FUZZ_CHECK(doc);
    FUZZ_CHECK(headerSafe(info.cookies));
    json_t* streams = json_object_get(doc.get(), "streams");
    FUZZ_CHECK(json_is_array(streams));
    std::set<json_int_t> ids;
    for (size_t i = 0; i < json_array_size(streams); ++i) {
        json_t* s = json_array_get(streams, i);
        const char* url = json_string_value(json_object_get(s, "streamUrl"));
        FUZZ_CHECK(url);
        std::string lowered = url;
        for (char& c : lowered)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        FUZZ_CHECK(fuzz::startsWithHttp(lowered));
        FUZZ_CHECK(ids.insert(json_integer_value(json_object_get(s, "itag"))).second);
        FUZZ_CHECK(json_integer_value(json_object_get(s, "width")) >= 0);
        FUZZ_CHECK(json_integer_value(json_object_get(s, "height")) >= 0);
        FUZZ_CHECK(json_integer_value(json_object_get(s, "size")) >= 0);
        const auto request = info.requests.find(url);
        FUZZ_CHECK(request != info.requests.end());
        FUZZ_CHECK(headerSafe(request->second.userAgent) && headerSafe(request->second.referer));
        for (const std::string& line : request->second.headers)
            FUZZ_CHECK(headerSafe(line));
    }

    SpSItem item = createSItem(0);
    bool rtmp = false;
    FUZZ_CHECK(parseMediaUrlInfo(item, info.json, rtmp) == 0);
    FUZZ_CHECK(item->streams.size() == ids.size());
    for (int wanted : {-1, 18, 22, 37, 140, 137, 93, 10000}) {
        const int chosen = selectStreamItag(item->streams, wanted);
        FUZZ_CHECK(ids.empty() ? chosen == -1 : item->streams.count(chosen) == 1);
    }
}

} // namespace

// Jansson seeds its hash tables at random; a fixed seed keeps a fixed-seed run repeatable.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    json_object_seed(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const int kTypes[]
        = {videosite::linktype::kSiteVideo, videosite::linktype::kAudioSiteTrack,
           videosite::linktype::kServiceVideo, 0};
    const int itemType = kTypes[data[0] % 4];
    const char* text = reinterpret_cast<const char*>(data + 1);
    json_error_t error;
    Json answer(json_loadb(text, size - 1, JSON_DECODE_ANY, &error));
    const videosite::SMediaInfo info = videosite::convertMediaInfo(answer.get(), itemType);
    if (info.result == 0)
        checkConverted(info);

    // The engine's reader on text it did not make must fail cleanly too.
    SpSItem item = createSItem(0);
    bool rtmp = false;
    const int rc = parseMediaUrlInfo(item, std::string(text, size - 1), rtmp);
    FUZZ_CHECK(rc == 0 || rc == -1);
    return 0;
}
