/*
 * Tests the Tier0 dictionary: insertion order kept across overwrites, typed values read back
 * through a size in/out parameter, type and size checks on writes, values that stay usable after
 * their dictionary is released, and independent clones. Dictionaries come from createDictionary
 * through a TSmartPtr out-parameter. Values are walked with first and next, and each step hands
 * out a new reference.
 */
#include "tier0/dictionary.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tier0/object.h"

using Tier0::IDictionary;
using Tier0::IDictionaryValue;
using Tier0::TSmartPtr;

namespace {

// A failed creation counts as a test failure, but the possibly empty pointer is still returned.
TSmartPtr<IDictionary> newDict()
{
    TSmartPtr<IDictionary> dict;
    EXPECT_EQ(0, createDictionary(&dict));
    return dict;
}

// Stops when next leaves its out pointer empty. Each key is copied into a std::string at once,
// before the value's reference is dropped.
std::vector<std::string> keysInOrder(IDictionary* dict)
{
    std::vector<std::string> keys;
    TSmartPtr<IDictionaryValue> value;
    dict->first(&value);
    while (value) {
        Tier0::TDictValueInfo info{};
        value->info(&info);
        keys.push_back(info.key);
        TSmartPtr<IDictionaryValue> next;
        value->next(&next);
        value = std::move(next);
    }
    return keys;
}

} // namespace

TEST(Dictionary, IteratesInInsertionOrder)
{
    auto dict = newDict();
    ASSERT_EQ(0, Tier0::dictSetPair(dict.get(), "Zeta", 1, 2));
    ASSERT_EQ(0, Tier0::dictSetString(dict.get(), "Alpha", "x", 1));
    // The overwrite keeps Zeta first, so the order stays Zeta, Alpha and count stays 2.
    ASSERT_EQ(0, Tier0::dictSetPair(dict.get(), "Zeta", 3, 4));  // overwrite keeps its place
    EXPECT_EQ((std::vector<std::string>{"Zeta", "Alpha"}), keysInOrder(dict.get()));
    EXPECT_EQ(2u, dict->count());
}

TEST(Dictionary, TypedValuesRoundTrip)
{
    auto dict = newDict();
    const int32_t sizes[] = {640, 480, 25};
    ASSERT_EQ(0, Tier0::dictSetInts(dict.get(), "Sizes", sizes, 3));
    ASSERT_EQ(0, Tier0::dictSetString(dict.get(), "Codec", "h264", 4));

    TSmartPtr<IDictionaryValue> value;
    ASSERT_EQ(0, dict->get("Sizes", &value));
    Tier0::TDictValueInfo info{};
    value->info(&info);
    EXPECT_EQ(Tier0::kDictIntArray, info.type);
    int32_t back[3] = {};
    // size goes in as the buffer's capacity and comes back as the bytes written: three int32 give
    // 12.
    size_t size = sizeof back;
    ASSERT_EQ(0, value->read(back, &size));
    EXPECT_EQ(sizeof back, size);
    EXPECT_EQ(0, memcmp(sizes, back, sizeof back));

    TSmartPtr<IDictionaryValue> codec;
    ASSERT_EQ(0, dict->get("Codec", &codec));
    char text[2] = {};
    size = sizeof text;
    // "h264" needs 4 bytes, so a 2-byte buffer fails and size reports the 4 needed, with no
    // terminating null counted.
    EXPECT_EQ(Tier0::kDictBufferTooSmall, codec->read(text, &size));
    EXPECT_EQ(4u, size);
}

TEST(Dictionary, RejectsSizesThatDoNotFitTheType)
{
    auto dict = newDict();
    TSmartPtr<IDictionaryValue> pair;
    ASSERT_EQ(0, dict->set("DAR", Tier0::kDictIntPair, &pair));
    const int32_t three[3] = {1, 2, 3};
    // An int pair takes exactly two int32, so 12 bytes are refused.
    EXPECT_NE(0, pair->set(three, sizeof three));
    // An existing key keeps its type: writing a string into it fails.
    EXPECT_EQ(Tier0::kDictTypeMismatch, Tier0::dictSetString(dict.get(), "DAR", "16:9", 4));
}

TEST(Dictionary, ValueOutlivesItsDictionary)
{
    TSmartPtr<IDictionaryValue> value;
    {
        auto dict = newDict();
        ASSERT_EQ(0, Tier0::dictSetString(dict.get(), "Title", "t", 1));
        ASSERT_EQ(0, dict->get("Title", &value));
    }
    // After the dictionary is released, the value keeps its 1 byte of data but has no neighbour.
    TSmartPtr<IDictionaryValue> next;
    value->next(&next);
    EXPECT_FALSE(next);
    EXPECT_EQ(1u, value->dataSize());
}

TEST(Dictionary, CloneIsIndependent)
{
    auto dict = newDict();
    ASSERT_EQ(0, Tier0::dictSetPair(dict.get(), "P", 1, 2));
    TSmartPtr<IDictionary> copy;
    ASSERT_EQ(0, dict->clone(&copy));
    // Changing the original after the clone must leave the copy at 1, 2; removing from the copy
    // leaves the original's key in place.
    ASSERT_EQ(0, Tier0::dictSetPair(dict.get(), "P", 5, 6));
    TSmartPtr<IDictionaryValue> value;
    ASSERT_EQ(0, copy->get("P", &value));
    int32_t pair[2] = {};
    size_t size = sizeof pair;
    ASSERT_EQ(0, value->read(pair, &size));
    EXPECT_EQ(1, pair[0]);
    EXPECT_EQ(2, pair[1]);
    EXPECT_EQ(0, copy->remove("P"));
    EXPECT_FALSE(copy->has("P"));
    EXPECT_TRUE(dict->has("P"));
}
