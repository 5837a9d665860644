/*
 * Writes typed values into a Tier0 dictionary: the dictionary is asked for a slot of the wanted
 * type under the key, the slot's reported type is checked, and only then are the bytes copied in.
 * Each public writer only packs its argument into a byte range. A single int goes in as a
 * one-entry int array, and a pair as two int32 values.
 */
#include "dict_values.h"

#include "tier0/object.h"

namespace Zorvat {
namespace {

int writeValue(Tier0::IDictionary* dict, const char* key, int32_t type, const void* data, size_t bytes)
{
    if (!dict)
        return Tier0::kDictBadArgument;
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value;
    int rc = dict->set(key, type, &value);
    if (rc != 0)
        return rc;
    if (!value)
        return Tier0::kDictBadArgument;
    Tier0::TDictValueInfo info{};
    value->info(&info);
    // The slot handed back may report another type, and nothing is written into it then.
    if (info.type != type)
        return Tier0::kDictTypeMismatch;
    return value->set(data, bytes);
}

} // namespace

int writeIntArray(Tier0::IDictionary* dict, const char* key, const std::vector<int32_t>& values)
{
    return writeValue(dict, key, Tier0::kDictIntArray, values.data(), values.size() * sizeof(int32_t));
}

int writeInt(Tier0::IDictionary* dict, const char* key, int32_t value)
{
    return writeValue(dict, key, Tier0::kDictIntArray, &value, sizeof value);
}

int writePair(Tier0::IDictionary* dict, const char* key, int32_t first, int32_t second)
{
    const int32_t pair[2] = {first, second};
    return writeValue(dict, key, Tier0::kDictIntPair, pair, sizeof pair);
}

int writeString(Tier0::IDictionary* dict, const char* key, const std::string& text)
{
    return writeValue(dict, key, Tier0::kDictString, text.data(), text.size());
}

} // namespace Zorvat
