// Pasted text: link extraction into the caller's fixed buffer, then classification of every
// link found. The buffer is never written past its end and always terminated; it holds only
// whole, distinct http(s) links, each one a link of the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "foundation/text_split.h"
#include "fuzz_check.h"
#include "link_classifier.h"
#include "videosite/dlhpr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t outSize = 1 + ((data[0] << 8 | data[1]) % 4096);
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    constexpr size_t kGuard = 64;
    std::vector<char> out(outSize + kGuard, '\x5a');
    FUZZ_CHECK(dlhpr_parseUrlsFromText(text.c_str(), out.data(), outSize) == 0);
    FUZZ_CHECK(std::memchr(out.data(), '\0', outSize) != nullptr);
    for (size_t i = outSize; i < out.size(); ++i)
        FUZZ_CHECK(out[i] == '\x5a');

    const std::vector<std::string> all = videosite::findLinksInText(text);
    std::vector<std::string> written;
    splitString(out.data(), "\n", written);
    std::set<std::string> seen;
    for (const std::string& link : written) {
        FUZZ_CHECK(seen.insert(link).second);
        bool found = false;
        for (const std::string& candidate : all)
            found = found || candidate == link;
        FUZZ_CHECK(found);
    }
    for (const std::string& link : all) {
        std::string lowered = link;
        for (char& c : lowered)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        FUZZ_CHECK(fuzz::startsWithHttp(lowered));
        FUZZ_CHECK(text.find(link) != std::string::npos);
        const videosite::SLinkClass c = videosite::classifyLink(link);
        if (c.result == 0) {
            std::string normal = c.link;
            for (char& ch : normal)
                ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
            FUZZ_CHECK(fuzz::startsWithHttp(normal));
        }
    }
    return 0;
}
