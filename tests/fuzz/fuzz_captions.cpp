// Caption answers (WebVTT, TTML, timed text) through the conversion to timed text and the
// subtitle writer's reading: the timed text is well-formed, and every subtitle has a start
// and an end in the written form, the end never before the start.
#include <pthread.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <list>
#include <string>

#include <pugixml.hpp>

#include "captions.h"
#include "engine/subtitles.h"
#include "fuzz_check.h"

namespace {

// "hh:mm:ss.mmm" with hours of two or more digits; the milliseconds it stands for.
long long parseTime(const std::string& text)
{
    unsigned long long h = 0;
    unsigned m = 0, s = 0, ms = 0;
    int used = 0;
    FUZZ_CHECK(std::sscanf(text.c_str(), "%llu:%2u:%2u.%3u%n", &h, &m, &s, &ms, &used) == 4);
    FUZZ_CHECK(static_cast<size_t>(used) == text.size() && text.size() >= 12);
    FUZZ_CHECK(m < 60 && s < 60);
    return static_cast<long long>(((h * 60 + m) * 60 + s) * 1000 + ms);
}

void checkSubtitles(const std::list<SubtitleEntry>& entries)
{
    for (const SubtitleEntry& e : entries)
        FUZZ_CHECK(parseTime(e.end) >= parseTime(e.start));
}

// A parser that recurses per nesting level fails at depths the long regression inputs reach
// only on a small stack, such as a worker may have; those inputs run on one.
void* convert(void* arg)
{
    const std::string& document = *static_cast<const std::string*>(arg);
    std::string timed;
    if (videosite::convertCaptionsToTimedText(document, timed)) {
        pugi::xml_document doc;
        FUZZ_CHECK(doc.load_buffer(timed.data(), timed.size()));
        checkSubtitles(convertTimedTextToSubtitles(timed));
    }
    // The subtitle writer also reads timed text the site sends as it is.
    checkSubtitles(convertTimedTextToSubtitles(document));
    return nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string document(reinterpret_cast<const char*>(data), size);
    if (size <= 4096) { // what the fuzzer itself makes: too short to nest that deep
        convert(&document);
        return 0;
    }
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    FUZZ_CHECK(pthread_create(&thread, &attr, convert, &document) == 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    return 0;
}
