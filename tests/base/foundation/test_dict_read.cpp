// The bounded typed reads: what a preset or a tag dictionary from outside can hand them.
#include "foundation/dict_read.h"

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A failed creation is recorded as a test failure, and the empty pointer is still returned.
Tier0::TSmartPtr<Tier0::IDictionary> newDict()
{
    Tier0::TSmartPtr<Tier0::IDictionary> dict;
    EXPECT_EQ(0, createDictionary(&dict));
    return dict;
}

TEST(DictRead, IntsKeepTheFirst64Entries)
{
    auto dict = newDict();
    const std::vector<int32_t> three = {1, -2, 3};
    std::vector<int32_t> many(1000);
    std::iota(many.begin(), many.end(), 0);
    ASSERT_EQ(0, Tier0::dictSetInts(dict.get(), "three", three.data(), three.size()));
    ASSERT_EQ(0, Tier0::dictSetInts(dict.get(), "many", many.data(), many.size()));
    ASSERT_EQ(0, Tier0::dictSetString(dict.get(), "text", "12", 2));

    EXPECT_EQ(Tier0::dictInts(dict.get(), "three"), three);
    // Of 1000 stored entries, only the first 64 come back.
    EXPECT_EQ(Tier0::dictInts(dict.get(), "many"), std::vector<int32_t>(many.begin(), many.begin() + 64));
    // Reading a key of the wrong type gives an empty result, the same as a missing key.
    EXPECT_TRUE(Tier0::dictInts(dict.get(), "text").empty()) << "another type reads as nothing";
    EXPECT_TRUE(Tier0::dictInts(dict.get(), "missing").empty());
    // A null dictionary reads as empty and does not crash.
    EXPECT_TRUE(Tier0::dictInts(nullptr, "three").empty());
}

TEST(DictRead, StringsUpTo4096Bytes)
{
    auto dict = newDict();
    const std::string longest(4096, 'a');
    const std::string tooLong(4097, 'b');
    const int32_t one = 1;
    ASSERT_EQ(0, Tier0::dictSetString(dict.get(), "longest", longest.data(), longest.size()));
    ASSERT_EQ(0, Tier0::dictSetString(dict.get(), "tooLong", tooLong.data(), tooLong.size()));
    ASSERT_EQ(0, Tier0::dictSetInts(dict.get(), "number", &one, 1));

    EXPECT_EQ(Tier0::dictString(dict.get(), "longest"), longest);
    // 4097 bytes is one over the limit, and the result is an empty string, not the first 4096
    // bytes.
    EXPECT_EQ(Tier0::dictString(dict.get(), "tooLong"), "") << "longer is dropped, never cut";
    EXPECT_EQ(Tier0::dictString(dict.get(), "number"), "");
    EXPECT_EQ(Tier0::dictString(dict.get(), "missing"), "");
    // dictValue finds a value only when the key holds the asked-for type: the int key is found as
    // an int array but not as a string.
    EXPECT_FALSE(Tier0::dictValue(dict.get(), "number", Tier0::kDictString));
    EXPECT_TRUE(Tier0::dictValue(dict.get(), "number", Tier0::kDictIntArray));
}

} // namespace
