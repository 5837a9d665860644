/*
 * Reads typed values from an IDictionary with fixed bounds. dictValue fetches a key and returns it
 * only when its reported type matches, so dictInts and dictString can then read it into local
 * buffers. Lists are cut to 64 entries, and strings are read into a 4096-byte buffer.
 */
#include "foundation/dict_read.h"

#include <algorithm>

namespace Tier0 {

namespace {

constexpr size_t kMaxListEntries = 64;
constexpr size_t kMaxTextBytes = 4096;

} // namespace

TSmartPtr<IDictionaryValue> dictValue(IDictionary* dict, const char* key, int32_t type)
{
    TSmartPtr<IDictionaryValue> value;
    if (!dict || dict->get(key, &value) != 0 || !value)
        return {};
    TDictValueInfo info{};
    value->info(&info);
    if (info.type != type)
        return {};
    return value;
}

std::vector<int32_t> dictInts(IDictionary* dict, const char* key)
{
    TSmartPtr<IDictionaryValue> value = dictValue(dict, key, kDictIntArray);
    if (!value)
        return {};
    std::vector<int32_t> out(kMaxListEntries);
    size_t size = out.size() * sizeof(int32_t);
    // The code takes size after a failed read as the number of bytes needed and retries once with
    // a buffer that large.
    if (value->read(out.data(), &size) != 0) {
        // Longer than any sensible list: keep its first entries only.
        const size_t need = size;
        // One spare entry over the reported need; e.g. 400 bytes gives 101 ints.
        std::vector<int32_t> all(need / sizeof(int32_t) + 1);
        size = all.size() * sizeof(int32_t);
        if (value->read(all.data(), &size) != 0)
            return {};
        // Even a successful long read is cut to the first 64 entries.
        all.resize(std::min(size / sizeof(int32_t), kMaxListEntries));
        return all;
    }
    out.resize(size / sizeof(int32_t));
    return out;
}

std::string dictString(IDictionary* dict, const char* key)
{
    TSmartPtr<IDictionaryValue> value = dictValue(dict, key, kDictString);
    if (!value)
        return {};
    std::string text(kMaxTextBytes, '\0');
    size_t size = text.size();
    // Any failed read gives an empty string, with no second attempt as in dictInts.
    if (value->read(text.data(), &size) != 0)
        return {};
    text.resize(size);
    return text;
}

} // namespace Tier0
