// The preset collection the application ships: it loads cleanly, holds what the main
// window relies on, and every preset is one the transcoder can carry out.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <strings.h>

#include <gtest/gtest.h>

#include "zorvat_test_util.h"

namespace {

using ztest::EDict;

// When SAFFREL_SHARE_DIR is unset, the file is looked up in the working directory as
// "./mac_Saffrel_preset.xml".
std::string shippedPath()
{
    const char* share = std::getenv("SAFFREL_SHARE_DIR");
    return std::string(share ? share : ".") + "/mac_Saffrel_preset.xml";
}

// One row of what a loaded preset must hold. A zero format, codec or bitrate means the matching
// key must be absent, as in the "Download" row, which has all zeros.
struct SExpected {
    const char* category;
    const char* name;
    const char* extension;
    int format;
    int audioCodec;
    int audioBitrate; // 0: none
    int videoCodec;   // 0: no video stream
    // A value of 0 means no video Bitrate key.
    int videoBitrate;
};

// The collection as written, in order.
const SExpected kShipped[] = {
    {"ORIGINAL", "Download", "", 0, 0, 0, 0, 0},
    {"MP3", "Original quality", "mp3", Zorvat::kFormatMp3, Zorvat::kCodecMp3, 192000, 0, 0},
    {"MP3", "Lame Insane quality 320 Kbps", "mp3", Zorvat::kFormatMp3, Zorvat::kCodecMp3, 320000, 0, 0},
    {"MP3", "Lame Extreme quality (~240 kb/s)", "mp3", Zorvat::kFormatMp3, Zorvat::kCodecMp3, 256000, 0, 0},
    {"MP3", "Standard quality", "mp3", Zorvat::kFormatMp3, Zorvat::kCodecMp3, 192000, 0, 0},
    {"MP3", "128 kb/s for legacy devices", "mp3", Zorvat::kFormatMp3, Zorvat::kCodecMp3, 128000, 0, 0},
    {"MP3", "Economy (smaller file)", "mp3", Zorvat::kFormatMp3, Zorvat::kCodecMp3, 96000, 0, 0},
    {"MP3", "Audio book", "mp3", Zorvat::kFormatMp3, Zorvat::kCodecMp3, 64000, 0, 0},
    {"MP3", "Audio book (small file)", "mp3", Zorvat::kFormatMp3, Zorvat::kCodecMp3, 32000, 0, 0},
    {"M4A", "Highest quality (500 kb/s)", "m4a", Zorvat::kFormatM4a, Zorvat::kCodecAac, 500000, 0, 0},
    {"M4A", "High quality", "m4a", Zorvat::kFormatM4a, Zorvat::kCodecAac, 256000, 0, 0},
    {"M4A", "Standard quality", "m4a", Zorvat::kFormatM4a, Zorvat::kCodecAac, 128000, 0, 0},
    {"M4A", "Audio book", "m4a", Zorvat::kFormatM4a, Zorvat::kCodecAac, 64000, 0, 0},
    {"OGG", "High quality", "ogg", Zorvat::kFormatOgg, Zorvat::kCodecVorbis, 192000, 0, 0},
    {"OGG", "Standard quality", "ogg", Zorvat::kFormatOgg, Zorvat::kCodecVorbis, 128000, 0, 0},
    {"FLAC", "Lossless", "flac", Zorvat::kFormatFlac, Zorvat::kCodecFlac, 0, 0, 0},
    {"MP4", "High quality", "mp4", Zorvat::kFormatMp4, Zorvat::kCodecAac, 192000, Zorvat::kCodecH264, 5000000},
    {"MP4", "Standard quality", "mp4", Zorvat::kFormatMp4, Zorvat::kCodecAac, 128000, Zorvat::kCodecH264, 2500000},
    {"MP4", "Economy (smaller file)", "mp4", Zorvat::kFormatMp4, Zorvat::kCodecAac, 96000, Zorvat::kCodecH264, 1000000},
    {"WebM", "High quality", "webm", Zorvat::kFormatWebm, Zorvat::kCodecVorbis, 192000, Zorvat::kCodecVp8, 4000000},
    {"WebM", "Standard quality", "webm", Zorvat::kFormatWebm, Zorvat::kCodecVorbis, 128000, Zorvat::kCodecVp8, 1500000},
    {"MOV", "High quality", "mov", Zorvat::kFormatMov, Zorvat::kCodecAac, 192000, Zorvat::kCodecH264, 5000000},
};

// Returns a value only when the key holds type 3 with exactly one integer. A missing key, another
// type or a longer list all give nullopt. That way a comparison with nullopt fails if the key is
// present in any single-integer form.
std::optional<int32_t> single(Tier0::IDictionary* dict, const char* key)
{
    const auto value = ztest::readValue(dict, key);
    if (!value || value->type != 3 || value->ints().size() != 1)
        return std::nullopt;
    return value->ints()[0];
}

// m_log is declared before m_loaded, and members are built in declaration order. So the log tail
// already exists while the collection loads, and it captures any load warnings.
class ShippedPresets : public ::testing::Test {
protected:
    ShippedPresets() : m_log(), m_loaded(shippedPath()) {}

    ztest::CLogTail m_log;
    ztest::CLoaded m_loaded;
};

TEST_F(ShippedPresets, LoadsWithoutAWarning)
{
    ASSERT_EQ(m_loaded.rc(), 0) << shippedPath();
    // Any logged text that mentions "Zorvat" counts as a failure, not just the parse warnings.
    EXPECT_EQ(m_log.text().find("Zorvat"), std::string::npos) << m_log.text();
    const Zorvat::TPresetCollectionAttr* attr = m_loaded->getAttr();
    EXPECT_EQ(attr->defaultPreset, 0);
    EXPECT_STREQ(attr->defaultCategory, "ORIGINAL");
}

TEST_F(ShippedPresets, HoldsEveryPresetAsWritten)
{
    ASSERT_EQ(m_loaded.rc(), 0);
    // The count is asserted first, so an extra or missing preset stops the test before the
    // index-by-index comparison.
    ASSERT_EQ(m_loaded->count(), std::size(kShipped));
    for (unsigned long i = 0; i < std::size(kShipped); ++i) {
        const SExpected& e = kShipped[i];
        auto preset = m_loaded.preset(i);
        ASSERT_TRUE(preset);
        const Zorvat::TPresetAttr* attr = preset->getAttr();
        // Failures are labelled with the stored category and name, not the expected ones, so a
        // preset in the wrong slot shows what is actually there.
        SCOPED_TRACE(std::string(attr->category) + " / " + attr->name);
        EXPECT_STREQ(attr->category, e.category);
        EXPECT_STREQ(attr->name, e.name);
        EXPECT_STREQ(attr->extension, e.extension);
        EXPECT_NE(std::string(attr->desc), "");

        // For an MP3 row, the audio codec is set and the video codec is 0, so only kPresetHasAudio
        // is expected. For "Download" the flags are 0, and for MP4 rows both bits are expected.
        const uint32_t flags = (e.audioCodec ? Zorvat::kPresetHasAudio : 0u) | (e.videoCodec ? Zorvat::kPresetHasVideo : 0u);
        EXPECT_EQ(attr->flags, flags);

        auto cont = ztest::dictOf(preset.get(), EDict::Container);
        auto audio = ztest::dictOf(preset.get(), EDict::Audio);
        auto video = ztest::dictOf(preset.get(), EDict::Video);
        // For the FLAC row, Codec must be kCodecFlac while Bitrate must be absent, because its
        // audioBitrate is 0.
        EXPECT_EQ(single(cont.get(), "MediaFormat"), e.format ? std::optional<int32_t>(e.format) : std::nullopt);
        EXPECT_EQ(single(audio.get(), "Codec"), e.audioCodec ? std::optional<int32_t>(e.audioCodec) : std::nullopt);
        EXPECT_EQ(single(audio.get(), "Bitrate"), e.audioBitrate ? std::optional<int32_t>(e.audioBitrate) : std::nullopt);
        EXPECT_EQ(single(video.get(), "Codec"), e.videoCodec ? std::optional<int32_t>(e.videoCodec) : std::nullopt);
        EXPECT_EQ(single(video.get(), "Bitrate"), e.videoBitrate ? std::optional<int32_t>(e.videoBitrate) : std::nullopt);
    }
}

// The main window's default (index 0) keeps the download; its flows look these up.
TEST_F(ShippedPresets, HoldsThePresetsTheMainWindowTests)
{
    ASSERT_EQ(m_loaded.rc(), 0);
    auto first = m_loaded.preset(0);
    ASSERT_TRUE(first);
    EXPECT_STREQ(first->getAttr()->category, "ORIGINAL");
    EXPECT_STREQ(first->getAttr()->name, "Download");

    // The main window finds "MP3" / "Original Quality" ignoring case, copies it and gives
    // the copy another bit rate; a copy keeps only single numbers, so the preset may hold
    // nothing else.
    bool found = false;
    // The shipped name is "Original quality". strcasecmp lets it match the main window's "Original
    // Quality".
    for (unsigned long i = 0; i < m_loaded->count(); ++i) {
        auto preset = m_loaded.preset(i);
        if (strcasecmp(preset->getAttr()->category, "MP3") != 0 ||
            strcasecmp(preset->getAttr()->name, "Original Quality") != 0)
            continue;
        found = true;
        // Every key in all three dictionaries must hold exactly one integer of type 3.
        for (EDict which : {EDict::Container, EDict::Audio, EDict::Video}) {
            auto dict = ztest::dictOf(preset.get(), which);
            for (const std::string& key : ztest::keys(dict.get())) {
                const auto value = ztest::readValue(dict.get(), key.c_str());
                EXPECT_EQ(value->type, 3) << key;
                EXPECT_EQ(value->ints().size(), 1u) << key;
            }
        }
        // The copy's bit rate is replaced, so the original must actually hold an audio Bitrate.
        EXPECT_TRUE(single(ztest::dictOf(preset.get(), EDict::Audio).get(), "Bitrate"));
    }
    // This guards against the loop passing vacuously because no preset matched.
    EXPECT_TRUE(found);
}

TEST_F(ShippedPresets, NamesAreTranslatableAndUniqueWithinTheirCategory)
{
    ASSERT_EQ(m_loaded.rc(), 0);
    // "Download" and the names the main window's translation catalogue carries for the
    // preset box, spelt exactly as the catalogue spells them.
    const std::set<std::string> known = {
        "Download", "Original quality", "Lame Insane quality 320 Kbps",
        "Lame Extreme quality (~240 kb/s)", "Standard quality", "Economy (smaller file)", "Lossless",
        "High quality", "Highest quality (500 kb/s)", "128 kb/s for legacy devices", "Audio book",
        "Audio book (small file)"};
    // Each preset's category only has to appear somewhere in this string. A substring match is
    // enough.
    const std::string categories = m_loaded->getAttr()->categories;
    std::set<std::string> seen;
    for (unsigned long i = 0; i < m_loaded->count(); ++i) {
        const Zorvat::TPresetAttr* attr = m_loaded.preset(i)->getAttr();
        EXPECT_TRUE(known.count(attr->name)) << attr->name;
        // The check is keyed on "category/name". "Standard quality" may repeat across MP3, M4A and
        // OGG, but not within one category.
        EXPECT_TRUE(seen.insert(std::string(attr->category) + "/" + attr->name).second) << attr->name;
        EXPECT_NE(categories.find(attr->category), std::string::npos) << attr->category;
    }
    // Each known name must end some "category/name" entry. "Audio book" needs an entry such as
    // "MP3/Audio book". "MP3/Audio book (small file)" does not count, because the suffix must
    // match at the very end.
    for (const std::string& name : known)
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const std::string& s) {
            return s.size() > name.size() && s.compare(s.size() - name.size(), name.size(), name) == 0;
        })) << name << " is offered by no preset";
}

TEST_F(ShippedPresets, SampleRatesAreOnesTheEncodersTake)
{
    ASSERT_EQ(m_loaded.rc(), 0);
    const std::set<int32_t> rates = {22050, 32000, 44100, 48000};
    for (unsigned long i = 0; i < m_loaded->count(); ++i) {
        auto preset = m_loaded.preset(i);
        auto audio = ztest::dictOf(preset.get(), EDict::Audio);
        // SampleRate is optional and may hold a list, unlike the single values above. Every listed
        // rate must be in the set.
        if (const auto value = ztest::readValue(audio.get(), "SampleRate")) {
            for (int32_t rate : value->ints())
                EXPECT_TRUE(rates.count(rate)) << preset->getAttr()->name << ": " << rate;
        }
    }
}

} // namespace
