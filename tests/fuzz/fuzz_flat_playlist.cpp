// yt-dlp's flat playlist listing: the description is always its three "$name=" lines and
// every entry one line of four tab-separated fields, led by a video id or an http(s) link.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <jansson.h>

#include "foundation/text_split.h"
#include "fuzz_check.h"
#include "link_classifier.h"
#include "playlist_texts.h"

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
    const bool asLinks = data[0] & 1;
    json_error_t error;
    std::unique_ptr<json_t, void (*)(json_t*)> listing(
        json_loadb(reinterpret_cast<const char*>(data + 1), size - 1, JSON_DECODE_ANY, &error),
        [](json_t* j) { json_decref(j); });
    const videosite::SPlaylistTexts texts = videosite::makePlaylistTexts(listing.get(), asLinks);
    if (texts.result != 0)
        return 0;

    std::vector<std::string> lines;
    splitString(texts.info, "\n", lines);
    FUZZ_CHECK(lines.size() == 4 && lines[3].empty());
    FUZZ_CHECK(lines[0].rfind("$title=", 0) == 0 && lines[1].rfind("$author=", 0) == 0
               && lines[2].rfind("$thumb=", 0) == 0);

    FUZZ_CHECK(texts.links.empty() || texts.links.back() == '\n');
    splitString(texts.links, "\n", lines);
    if (!lines.empty())
        lines.pop_back(); // after the last line break
    for (const std::string& line : lines) {
        std::vector<std::string> fields;
        splitString(line, "\t", fields);
        FUZZ_CHECK(fields.size() == 4);
        FUZZ_CHECK(line.find('\r') == std::string::npos);
        if (asLinks) {
            FUZZ_CHECK(fuzz::startsWithHttp(fields[0]));
            FUZZ_CHECK(fields[0].find("#__youtubedl_smuggle=") == std::string::npos);
        } else {
            FUZZ_CHECK(videosite::isVideoId(fields[0]));
        }
        FUZZ_CHECK(fields[2].find_first_not_of("0123456789") == std::string::npos);
    }
    return 0;
}
