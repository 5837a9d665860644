/*
 * Reads a preset's container, audio and video dictionaries into SConvParams. Each value is fetched
 * by key with the dictionary type it must have, then kept only when positive and within a fixed
 * bound; anything missing, of another type or out of range stays 0 or empty. Lists keep all valid
 * entries, single settings take the first valid one, ratios come from integer pairs and free text
 * from string values. parseCodecOptions separately splits an options string into name and value
 * pairs.
 */
#include "preset_params.h"

#include <algorithm>

#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "zorvat/preset.h"

namespace MMConv {

namespace {

// Bounds a preset value may take; anything else keeps the source's value.
constexpr int64_t kMaxBitrate = 500'000'000;
constexpr int kMaxDimension = 16384;
constexpr size_t kMaxListEntries = 64;
constexpr size_t kMaxTextBytes = 4096;

// A value of another type is treated exactly like a missing key: an empty pointer.
Tier0::TSmartPtr<Tier0::IDictionaryValue> valueOf(Tier0::IDictionary* dict, const char* key, int32_t type)
{
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value;
    if (!dict || dict->get(key, &value) != 0 || !value)
        return {};
    Tier0::TDictValueInfo info{};
    value->info(&info);
    if (info.type != type)
        return {};
    return value;
}

// Keeps the order of the kept entries; for example {0, 640, 20000} with max 16384 gives {640}.
std::vector<int> positives(const std::vector<int32_t>& values, int max)
{
    std::vector<int> out;
    for (int32_t v : values) {
        if (v > 0 && v <= max)
            out.push_back(v);
    }
    return out;
}

int firstPositive(Tier0::IDictionary* dict, const char* key, int max)
{
    // 0 stands for "not set", since no kept value can be 0.
    const std::vector<int> v = positives(dictInts(dict, key), max);
    return v.empty() ? 0 : v.front();
}

// A pair "a:b" is a ratio. A frame rate written as a single number n is stored as the
// pair (n, n), which means n frames a second rather than one.
AVRational ratioOf(Tier0::IDictionary* dict, const char* key, bool equalMeansWhole)
{
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value = valueOf(dict, key, Tier0::kDictIntPair);
    int32_t pair[2] = {0, 0};
    size_t size = sizeof pair;
    if (!value || value->read(pair, &size) != 0 || size != sizeof pair)
        return {0, 0};
    // Zero, negative or over one million in either half makes the whole ratio unset.
    if (pair[0] <= 0 || pair[1] <= 0 || pair[0] > 1'000'000 || pair[1] > 1'000'000)
        return {0, 0};
    // A frame rate stored as (25, 25) becomes 25/1, while (30000, 1001) stays as it is; for DAR,
    // (16, 9) stays 16/9.
    if (equalMeansWhole && pair[0] == pair[1])
        return {pair[0], 1};
    return {pair[0], pair[1]};
}

} // namespace

std::vector<int32_t> dictInts(Tier0::IDictionary* dict, const char* key)
{
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value = valueOf(dict, key, Tier0::kDictIntArray);
    if (!value)
        return {};
    // The first read tries a buffer of kMaxListEntries values.
    std::vector<int32_t> out(kMaxListEntries);
    size_t size = out.size() * sizeof(int32_t);
    // When it fails, a second read uses a buffer sized from what the first read left in size, plus
    // one spare entry, and the result is cut to kMaxListEntries.
    if (value->read(out.data(), &size) != 0) {
        // Longer than any sensible list: keep its first entries only.
        const size_t need = size;
        std::vector<int32_t> all(need / sizeof(int32_t) + 1);
        size = all.size() * sizeof(int32_t);
        if (value->read(all.data(), &size) != 0)
            return {};
        all.resize(std::min(size / sizeof(int32_t), kMaxListEntries));
        return all;
    }
    // size now holds the bytes actually read, so the vector shrinks to the entries returned.
    out.resize(size / sizeof(int32_t));
    return out;
}

std::string dictString(Tier0::IDictionary* dict, const char* key)
{
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value = valueOf(dict, key, Tier0::kDictString);
    if (!value)
        return {};
    // A failed read into this kMaxTextBytes buffer gives an empty string; otherwise the size read
    // back sets the length.
    std::string text(kMaxTextBytes, '\0');
    size_t size = text.size();
    if (value->read(text.data(), &size) != 0)
        return {};
    text.resize(size);
    return text;
}

std::vector<std::pair<std::string, std::string>> parseCodecOptions(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        // Spaces, tabs, newlines and colons all split words, so "crf=23:tune=film" yields two
        // words.
        if (c == ' ' || c == '\t' || c == '\n' || c == ':') {
            if (!word.empty())
                words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));

    std::vector<std::pair<std::string, std::string>> options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        // Example: "-preset fast crf=23" gives (preset, fast) and (crf, 23); a lone "-" is not an
        // option.
        if (w.size() > 1 && w[0] == '-') {
            // "-name value", as on the command line
            std::string value = i + 1 < words.size() ? words[++i] : std::string();
            options.emplace_back(w.substr(1), value);
        } else if (const size_t eq = w.find('='); eq != std::string::npos && eq > 0) {
            options.emplace_back(w.substr(0, eq), w.substr(eq + 1));
        }
    }
    return options;
}

SConvParams readPresetParams(Zorvat::IPreset* preset)
{
    SConvParams p;
    if (!preset)
        return p;
    Tier0::TSmartPtr<Tier0::IDictionary> cont, audio, video;
    preset->getContDict(&cont);
    preset->getADict(&audio);
    preset->getVDict(&video);

    // A preset without stream flags (built without attributes) keeps both kinds.
    if (const Zorvat::TPresetAttr* attr = preset->getAttr()) {
        // Only these two bits count; when neither is set the defaults of SConvParams stay.
        const uint32_t flags = attr->flags & (Zorvat::kPresetHasAudio | Zorvat::kPresetHasVideo);
        if (flags != 0) {
            p.wantAudio = (flags & Zorvat::kPresetHasAudio) != 0;
            p.wantVideo = (flags & Zorvat::kPresetHasVideo) != 0;
        }
    }

    p.format = static_cast<uint32_t>(firstPositive(cont.get(), "MediaFormat", 1 << 30));

    SAudioParams& a = p.audio;
    a.codec = static_cast<uint32_t>(firstPositive(audio.get(), "Codec", 1 << 30));
    a.sampleRates = positives(dictInts(audio.get(), "SampleRate"), 768000);
    a.channels = firstPositive(audio.get(), "ChannelLayout", 64);
    // The min gives 500,000,000, which fits in an int.
    a.bitrate = firstPositive(audio.get(), "Bitrate", static_cast<int>(std::min<int64_t>(kMaxBitrate, 1 << 30)));
    a.qscale = firstPositive(audio.get(), "QScale", 1000);
    a.extra = dictString(audio.get(), "AdditionalCodecParam");

    SVideoParams& v = p.video;
    v.codec = static_cast<uint32_t>(firstPositive(video.get(), "Codec", 1 << 30));
    v.widths = positives(dictInts(video.get(), "Width"), kMaxDimension);
    v.heights = positives(dictInts(video.get(), "Height"), kMaxDimension);
    v.frameFormats = positives(dictInts(video.get(), "FrameFmt"), 100000);
    v.bitrate = firstPositive(video.get(), "Bitrate", static_cast<int>(std::min<int64_t>(kMaxBitrate, 1 << 30)));
    v.qscale = firstPositive(video.get(), "QScale", 1000);
    // true: a frame rate of (n, n) means n frames a second.
    v.frameRate = ratioOf(video.get(), "FrameRate", true);
    v.displayAspect = ratioOf(video.get(), "DAR", false);
    v.extra = dictString(video.get(), "AdditionalCodecParam");
    return p;
}

} // namespace MMConv
