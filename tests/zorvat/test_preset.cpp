// Presets made with createPreset: results, attribute records, dictionaries and the
// reference counts that callers on the other side of the C boundary rely on.
#include <cstring>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "zorvat_test_util.h"

namespace {

using ztest::EDict;

Zorvat::IPreset* newPreset()
{
    Zorvat::IPreset* preset = nullptr;
    EXPECT_EQ(createPreset(&preset), 0);
    return preset;
}

TEST(CreatePreset, NullOutParameterIsRefused)
{
    EXPECT_EQ(createPreset(nullptr), 2);
}

TEST(CreatePreset, HasThreeSeparateEmptyDictionaries)
{
    Zorvat::IPreset* preset = newPreset();
    ASSERT_NE(preset, nullptr);
    {
        auto cont = ztest::dictOf(preset, EDict::Container);
        auto audio = ztest::dictOf(preset, EDict::Audio);
        auto video = ztest::dictOf(preset, EDict::Video);
        ASSERT_TRUE(cont && audio && video);
        EXPECT_EQ(audio->count(), 0u);
        EXPECT_EQ(video->count(), 0u);
        EXPECT_EQ(cont->count(), 0u);

        // The same dictionary on every call, and each kind its own.
        ASSERT_EQ(Tier0::dictSetInts(audio.get(), "Bitrate", std::vector<int32_t>{128000}.data(), 1), 0);
        EXPECT_TRUE(ztest::dictOf(preset, EDict::Audio)->has("Bitrate"));
        EXPECT_FALSE(video->has("Bitrate"));
        EXPECT_FALSE(cont->has("Bitrate"));
    }
    ztest::dispose(preset);
}

TEST(CreatePresetDeathTest, NullDictionaryOutParameterStops)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Zorvat::IPreset* preset = newPreset();
    EXPECT_DEATH(preset->getADict(nullptr), "ppDict");
    EXPECT_DEATH(preset->getVDict(nullptr), "ppDict");
    EXPECT_DEATH(preset->getContDict(nullptr), "ppDict");
    EXPECT_DEATH(preset->setAttr(nullptr), "pAttr");
    ztest::dispose(preset);
}

TEST(PresetAttr, SetAttrCopiesTheWholeRecord)
{
    Zorvat::IPreset* preset = newPreset();
    Zorvat::TPresetAttr attr;
    memset(&attr, 0x5a, sizeof attr); // every byte, padding included, must come back
    strcpy(attr.category, "MP3");
    strcpy(attr.name, "Original Quality");
    strcpy(attr.extension, "mp3");
    attr.flags = Zorvat::kPresetHasAudio;
    attr.rank = -7;
    preset->setAttr(&attr);

    const Zorvat::TPresetAttr* stored = preset->getAttr();
    ASSERT_NE(stored, &attr);
    EXPECT_EQ(memcmp(stored, &attr, sizeof attr), 0);

    strcpy(attr.name, "changed");
    attr.rank = 3;
    EXPECT_STREQ(stored->name, "Original Quality");
    EXPECT_EQ(stored->rank, -7);
    ztest::dispose(preset);
}

TEST(PresetRefCount, CallerOfCreatePresetHoldsOneOfTwoCounts)
{
    Zorvat::IPreset* preset = newPreset();
    // addRef and release answer the count before the change.
    EXPECT_EQ(preset->addRef(), 2);
    EXPECT_EQ(preset->release(), 3);
    EXPECT_EQ(preset->release(), 2);
    EXPECT_EQ(preset->release(), 1);
    // Count 0: the preset still exists until the release that goes below 0.
    EXPECT_STREQ(preset->getAttr()->name, "");
    EXPECT_EQ(preset->release(), 0);
}

TEST(PresetRefCount, DeletedPresetGivesBackItsDictionaries)
{
    Zorvat::IPreset* preset = newPreset();
    auto audio = ztest::dictOf(preset, EDict::Audio);
    auto video = ztest::dictOf(preset, EDict::Video);
    auto cont = ztest::dictOf(preset, EDict::Container);

    // The dictionaries count conventionally; addRef answers the new count. While the
    // preset lives each has its reference and ours.
    EXPECT_EQ(audio->addRef(), 3);
    audio->release();

    ztest::dispose(preset);
    EXPECT_EQ(audio->addRef(), 2);
    EXPECT_EQ(video->addRef(), 2);
    EXPECT_EQ(cont->addRef(), 2);
    audio->release();
    video->release();
    cont->release();
}

TEST(PresetRefCount, CountsStayExactUnderConcurrentUse)
{
    Zorvat::IPreset* preset = newPreset();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([preset] {
            for (int i = 0; i < 20000; ++i) {
                preset->addRef();
                preset->release();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(preset->addRef(), 2);
    preset->release();
    ztest::dispose(preset);
}

TEST(SavePresetCollection, IsNotSupported)
{
    EXPECT_EQ(savePresetCollection("anything.xml", nullptr), 8);
}

} // namespace
