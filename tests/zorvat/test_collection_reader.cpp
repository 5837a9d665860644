// Reading preset collection files: what each element and attribute becomes, and how
// unreadable or damaged files are reported.
#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "zorvat_test_util.h"

namespace {

using ztest::CLoaded;
using ztest::EDict;

// Wraps the preset markup in a collection document, writes it under the given name and returns the
// path.
std::string presetFile(const std::string& name, const std::string& presetBody)
{
    return ztest::writeFile(name, ztest::collectionXml(presetBody));
}

// ---- failures ---------------------------------------------------------------------

TEST(LoadFailure, MissingFileLogsThreeErrorsAndLeavesOutAlone)
{
    const std::string path = ztest::tempFolder() + "/no-such-file.xml";
    ztest::CLogTail log;
    // A non-null value the failed load must leave in place; it is compared, never dereferenced.
    auto* sentinel = reinterpret_cast<Zorvat::IPresetCollection*>(0x1234);
    Zorvat::IPresetCollection* out = sentinel;
    EXPECT_EQ(loadPresetCollection(path.c_str(), &out), 1);
    EXPECT_EQ(out, sentinel);

    const std::string text = log.text();
    // The log carries a level and module tag, then three lines in this order: the failed path, the
    // parser's description and the offset.
    const size_t a = text.find("L3 Zorvat");
    const size_t b = text.find("Failed to parse XML [" + path + "]\n");
    const size_t c = text.find("Error description: File was not found\n");
    const size_t d = text.find("Error offset: 0\n");
    ASSERT_NE(a, std::string::npos) << text;
    ASSERT_NE(b, std::string::npos) << text;
    ASSERT_NE(c, std::string::npos) << text;
    ASSERT_NE(d, std::string::npos) << text;
    EXPECT_LT(b, c);
    EXPECT_LT(c, d);
}

TEST(LoadFailure, NullPathIsAMissingFile)
{
    Zorvat::IPresetCollection* out = nullptr;
    // A null path fails like a missing file and leaves out as it was.
    EXPECT_EQ(loadPresetCollection(nullptr, &out), 1);
    EXPECT_EQ(out, nullptr);
}

TEST(LoadFailure, MalformedXmlLogsTheParserDescriptionAndOffset)
{
    // Each document breaks the XML in a different way, so each gets its own parser description and
    // offset.
    const char* documents[] = {
        "<PresetCollection><Preset name=\"a\"></PresetCollection>",  // mismatched end tag
        "<PresetCollection><Preset name=\"a></Preset></PresetCollection>", // open attribute
        "<PresetCollection><Preset/>",                                // unclosed root
        "<PresetCollection><Preset name=a/></PresetCollection>",     // unquoted attribute
    };
    int index = 0;
    for (const char* document : documents) {
        const std::string path = ztest::writeFile("malformed" + std::to_string(index++) + ".xml", document);
        pugi::xml_document reference;
        // pugixml parses with parse_full to give the description and offset the loader is expected
        // to log for the same document.
        const pugi::xml_parse_result expected = reference.load_file(path.c_str(), pugi::parse_full);

        ztest::CLogTail log;
        Zorvat::IPresetCollection* out = nullptr;
        const int rc = loadPresetCollection(path.c_str(), &out);
        // Guards the test itself: each document must really be malformed.
        ASSERT_FALSE(expected) << document;
        EXPECT_EQ(rc, 1) << document;
        EXPECT_EQ(out, nullptr);
        const std::string text = log.text();
        EXPECT_NE(text.find(std::string("Error description: ") + expected.description() + "\n"), std::string::npos)
            << text;
        // A positive offset keeps the offset check from passing on a default of zero.
        EXPECT_GT(expected.offset, 0);
        EXPECT_NE(text.find("Error offset: " + std::to_string(expected.offset) + "\n"), std::string::npos) << text;
    }
}

TEST(LoadFailure, FolderOrPipeIsNotReadAsAFile)
{
    const std::string folder = ztest::tempFolder() + "/a-folder.xml";
    // Both results go unchecked; an existing folder or pipe with that name serves just as well.
    mkdir(folder.c_str(), 0700);
    const std::string fifo = ztest::tempFolder() + "/a-pipe.xml";
    mkfifo(fifo.c_str(), 0600);
    for (const std::string& path : {folder, fifo}) {
        ztest::CLogTail log;
        Zorvat::IPresetCollection* out = nullptr;
        EXPECT_EQ(loadPresetCollection(path.c_str(), &out), 1) << path;
        EXPECT_EQ(out, nullptr);
        // Both report the parser's read error. The test finishing also shows that the pipe, which
        // has no writer, is not waited on.
        EXPECT_NE(log.text().find("Error description: Error reading from file/stream"), std::string::npos);
    }
}

TEST(LoadFailure, OversizedFileIsRefusedBeforeReading)
{
    // A comment padded past the limit: well-formed, but no collection file is that big.
    const std::string path = ztest::writeFile("huge.xml",
        "<PresetCollection><!--" + std::string((16u << 20) + 1, ' ') + "--></PresetCollection>");
    ztest::CLogTail log;
    Zorvat::IPresetCollection* out = nullptr;
    EXPECT_EQ(loadPresetCollection(path.c_str(), &out), 1);
    EXPECT_EQ(out, nullptr);
    EXPECT_NE(log.text().find("Error description: File is too large\n"), std::string::npos);
    // The 16 MiB file is removed at once rather than left in the temporary folder.
    std::remove(path.c_str());
}

// ---- documents without presets -------------------------------------------------------

TEST(LoadEmpty, DocumentsWithoutPresetsGiveAnEmptyCollection)
{
    // Each document loads with result 0 and an empty collection. A root other than
    // PresetCollection is ignored together with its Preset children, and a byte-order mark is
    // accepted.
    const char* documents[] = {
        "",                                                   // empty file
        "<?xml version=\"1.0\"?>\n<!-- nothing here -->\n",  // no element at all
        "<Presets version=\"3\" defaultPreset=\"4\"><Preset name=\"x\"/></Presets>", // other root
        "<PresetCollection/>",
        "\xEF\xBB\xBF<PresetCollection>\n\t \n</PresetCollection>", // BOM, white space only
    };
    int index = 0;
    for (const char* document : documents) {
        CLoaded loaded(ztest::writeFile("empty" + std::to_string(index++) + ".xml", document));
        // The document is quoted so the empty case is visible in a failure message.
        ASSERT_EQ(loaded.rc(), 0) << '"' << document << '"';
        ASSERT_NE(loaded.get(), nullptr);
        EXPECT_EQ(loaded->count(), 0u);
        const Zorvat::TPresetCollectionAttr* attr = loaded->getAttr();
        // Missing root attributes read as empty strings and 0.
        EXPECT_STREQ(attr->version, "");
        EXPECT_STREQ(attr->categories, "");
        EXPECT_STREQ(attr->defaultCategory, "");
        EXPECT_EQ(attr->defaultPreset, 0);
    }
}

// ---- collection and preset attributes ------------------------------------------------

TEST(LoadAttributes, RootAttributesFillTheCollectionRecord)
{
    CLoaded loaded(ztest::writeFile("root.xml",
        ztest::collectionXml("", " version=\"2.1\" categories=\"MP3|MP4\" defaultPreset=\"12abc\""
                                 " defaultCategory=\"MP3\"")));
    ASSERT_EQ(loaded.rc(), 0);
    const Zorvat::TPresetCollectionAttr* attr = loaded->getAttr();
    EXPECT_STREQ(attr->version, "2.1");
    EXPECT_STREQ(attr->categories, "MP3|MP4");
    // "12abc" gives its leading digits, 12.
    EXPECT_EQ(attr->defaultPreset, 12);
    EXPECT_STREQ(attr->defaultCategory, "MP3");
}

TEST(LoadAttributes, EveryChildButCommentsIsAPresetInDocumentOrder)
{
    CLoaded loaded(presetFile("children.xml",
        "<Preset name=\"first\"/><!-- not a preset --><Anything name=\"second\"/>"
        "<?pi data?>loose text<Preset name=\"last\"/>"));
    ASSERT_EQ(loaded.rc(), 0);
    // Comments are skipped, but every other child counts as a preset in order: an element of any
    // name, a processing instruction and a text node. Those without a name attribute read "".
    const char* const names[] = {"first", "second", "", "", "last"};
    ASSERT_EQ(loaded->count(), std::size(names));
    for (size_t i = 0; i < std::size(names); ++i)
        EXPECT_STREQ(loaded.preset(i)->getAttr()->name, names[i]) << i;
}

TEST(LoadAttributes, PresetAttributesFillTheRecord)
{
    CLoaded loaded(presetFile("attrs.xml",
        "<Preset category=\"MP3\" name=\"Lame &amp; more\" desc=\"a\tb\" extension=\"mp3\" rank=\"42\" other=\"x\"/>"
        "<Preset rank=\"x1\"/><Preset rank=\"-5px\"/><Preset rank=\"99999999999\"/>"));
    ASSERT_EQ(loaded.rc(), 0);
    ASSERT_EQ(loaded->count(), 4u);
    const Zorvat::TPresetAttr* attr = loaded.preset(0)->getAttr();
    EXPECT_STREQ(attr->category, "MP3");
    EXPECT_STREQ(attr->name, "Lame & more");
    EXPECT_STREQ(attr->desc, "a b"); // tabs in attribute values become spaces
    EXPECT_STREQ(attr->extension, "mp3");
    EXPECT_EQ(attr->rank, 42);
    EXPECT_EQ(attr->flags, 0u);
    // Ranks read a leading integer: "x1" gives 0, "-5px" gives -5, and 99999999999 is clamped to
    // INT_MAX.
    EXPECT_EQ(loaded.preset(1)->getAttr()->rank, 0);
    EXPECT_EQ(loaded.preset(2)->getAttr()->rank, -5);
    EXPECT_EQ(loaded.preset(3)->getAttr()->rank, INT_MAX);
}

TEST(LoadAttributes, LongTextsAreCutWithoutSplittingACharacter)
{
    struct SCase {
        std::string name;
        std::string stored;
    };
    const std::string e = "\xC3\xA9"; // é, two bytes
    const std::string euro = "\xE2\x82\xAC"; // €, three bytes
    // Texts keep at most 1023 bytes, cut back to a character boundary. 1022 'n' plus the 2-byte é
    // would need 1024, so é is dropped; 1021 plus é is exactly 1023 and fits. € follows the same
    // rule with 3 bytes.
    const SCase cases[] = {
        {std::string(2000, 'n'), std::string(1023, 'n')},
        {std::string(1023, 'n'), std::string(1023, 'n')},
        {std::string(1022, 'n') + e, std::string(1022, 'n')},
        {std::string(1021, 'n') + e + "x", std::string(1021, 'n') + e},
        {std::string(1021, 'n') + euro, std::string(1021, 'n')},
        {std::string(1020, 'n') + euro + "x", std::string(1020, 'n') + euro},
    };
    int index = 0;
    for (const SCase& c : cases) {
        CLoaded loaded(presetFile("long" + std::to_string(index++) + ".xml",
                                  "<Preset name=\"" + c.name + "\" desc=\"" + c.name + "\"/>"));
        ASSERT_EQ(loaded.rc(), 0);
        const Zorvat::TPresetAttr* attr = loaded.preset(0)->getAttr();
        // The input size is printed so a failing case can be told apart.
        EXPECT_EQ(std::string(attr->name), c.stored) << c.name.size();
        EXPECT_EQ(std::string(attr->desc), c.stored);
    }
}

TEST(LoadAttributes, Utf16FileIsDecoded)
{
    // ü is written as its two UTF-8 bytes, C3 BC.
    const std::string xml = ztest::collectionXml("<Preset category=\"M\xC3\xBCsli\" name=\"n\"/>");
    // UTF-16LE with a byte-order mark; the text has only one non-ASCII character.
    std::string utf16 = "\xFF\xFE";
    for (size_t i = 0; i < xml.size(); ++i) {
        // Widening each byte gives UTF-16LE only for ASCII; the one two-byte sequence C3 BC
        // becomes the code unit FC 00.
        if (static_cast<unsigned char>(xml[i]) == 0xC3) {
            utf16 += static_cast<char>(0xFC);
            utf16 += '\0';
            ++i;
        } else {
            utf16 += xml[i];
            utf16 += '\0';
        }
    }
    CLoaded loaded(ztest::writeFile("utf16.xml", utf16));
    ASSERT_EQ(loaded.rc(), 0);
    ASSERT_EQ(loaded->count(), 1u);
    // The category comes back as UTF-8, whatever the file's encoding.
    EXPECT_STREQ(loaded.preset(0)->getAttr()->category, "M\xC3\xBCsli");
}

TEST(LoadAttributes, EmptyPresetHasEmptyRecordAndDictionaries)
{
    CLoaded loaded(presetFile("bare.xml", "<Preset/>"));
    ASSERT_EQ(loaded.rc(), 0);
    auto preset = loaded.preset(0);
    const Zorvat::TPresetAttr* attr = preset->getAttr();
    EXPECT_STREQ(attr->category, "");
    EXPECT_STREQ(attr->name, "");
    EXPECT_STREQ(attr->desc, "");
    EXPECT_STREQ(attr->extension, "");
    EXPECT_EQ(attr->flags, 0u);
    EXPECT_EQ(attr->rank, 0);
    // All three dictionaries exist for a bare preset, and each is empty.
    for (EDict which : {EDict::Container, EDict::Audio, EDict::Video})
        EXPECT_EQ(ztest::dictOf(preset.get(), which)->count(), 0u);
}

// ---- stream parameters ------------------------------------------------------------------

struct SParamCase {
    const char* streamType;
    const char* element;
    const char* text;
    EDict dict;
    // 0 means the key must be absent from the dictionary.
    int32_t type;                // 0: no key written
    std::vector<int32_t> ints;   // for types 3 and 4
    const char* str = nullptr;   // for type 1
};

class StreamParam : public ::testing::TestWithParam<SParamCase> {};

TEST_P(StreamParam, WritesTheTypedValue)
{
    const SParamCase& c = GetParam();
    // One Stream of the given type holding one parameter element.
    CLoaded loaded(presetFile("param.xml", std::string("<Preset><Stream type=\"") + c.streamType + "\"><" +
                                               c.element + ">" + c.text + "</" + c.element +
                                               "></Stream></Preset>"));
    ASSERT_EQ(loaded.rc(), 0);
    auto preset = loaded.preset(0);
    auto dict = ztest::dictOf(preset.get(), c.dict);
    // Empty when the dictionary has no key of that name.
    const std::optional<ztest::SValue> value = ztest::readValue(dict.get(), c.element);
    if (c.type == 0) {
        EXPECT_FALSE(value.has_value());
        return;
    }
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type, c.type);
    // Type 1 values compare as text, other types as integer lists.
    if (c.str)
        EXPECT_EQ(value->text(), c.str);
    else
        EXPECT_EQ(value->ints(), c.ints);
}

// Numbers tolerate leading spaces, a sign and trailing text (" +96000kbps" gives 96000), and '|'
// separates list items. An unknown codec name is still written as 0, while an empty Codec element
// writes no key.
INSTANTIATE_TEST_SUITE_P(Audio, StreamParam, ::testing::Values(
    SParamCase{"audio", "Bitrate", "128000", EDict::Audio, 3, {128000}},
    SParamCase{"audio", "Bitrate", " +96000kbps", EDict::Audio, 3, {96000}},
    SParamCase{"audio", "SampleRate", "44100|48000", EDict::Audio, 3, {44100, 48000}},
    SParamCase{"audio", "SampleRate", "44100", EDict::Audio, 3, {44100}},
    SParamCase{"audio", "ChannelLayout", "1", EDict::Audio, 3, {1}},
    SParamCase{"audio", "QScale", "4", EDict::Audio, 3, {4}},
    SParamCase{"audio", "Codec", "libmp3lame", EDict::Audio, 3, {0x10001}},
    SParamCase{"audio", "Codec", "opus", EDict::Audio, 3, {0}},
    SParamCase{"audio", "Codec", "", EDict::Audio, 0, {}},
    SParamCase{"audio", "AdditionalCodecParam", "joint=1 &amp; lowpass=19", EDict::Audio, 1, {}, "joint=1 & lowpass=19"},
    SParamCase{"audio", "AdditionalCodecParam", "<![CDATA[a<b]]>", EDict::Audio, 1, {}, "a<b"},
    // Video parameters mean nothing in an audio stream.
    SParamCase{"audio", "Width", "640", EDict::Audio, 0, {}},
    SParamCase{"audio", "Width", "640", EDict::Video, 0, {}},
    // The type is tested for "audio" first, case-sensitively.
    SParamCase{"audio+video", "Bitrate", "1000", EDict::Audio, 3, {1000}},
    SParamCase{"Audio", "Bitrate", "1000", EDict::Audio, 0, {}}));

// The stream type only has to contain "video" ("my video" counts). A FrameRate of "25" gives both
// parts the same value, and "SampleRate" is not a video parameter.
INSTANTIATE_TEST_SUITE_P(Video, StreamParam, ::testing::Values(
    SParamCase{"video", "Codec", "H264", EDict::Video, 3, {2}},
    SParamCase{"video", "Width", "1280|1920", EDict::Video, 3, {1280, 1920}},
    SParamCase{"video", "Height", "720", EDict::Video, 3, {720}},
    SParamCase{"video", "Bitrate", "2500000", EDict::Video, 3, {2500000}},
    SParamCase{"video", "FrameFmt", "0|12", EDict::Video, 3, {0, 12}},
    SParamCase{"video", "FrameRate", "30000:1001", EDict::Video, 4, {30000, 1001}},
    SParamCase{"video", "FrameRate", "240:1", EDict::Video, 4, {240, 1}},
    SParamCase{"video", "FrameRate", "25", EDict::Video, 4, {25, 25}},
    SParamCase{"video", "DAR", "16:9", EDict::Video, 4, {16, 9}},
    SParamCase{"video", "QScale", "23", EDict::Video, 3, {23}},
    SParamCase{"video", "AdditionalCodecParam", "preset=fast", EDict::Video, 1, {}, "preset=fast"},
    SParamCase{"video", "SampleRate", "44100", EDict::Video, 0, {}},
    SParamCase{"my video", "Bitrate", "1", EDict::Video, 3, {1}},
    SParamCase{"subtitle", "Bitrate", "1", EDict::Video, 0, {}}));

// A number that cannot be read skips its key, nothing more: the preset and the other
// keys stay, and the file loads.
INSTANTIATE_TEST_SUITE_P(BadNumbers, StreamParam, ::testing::Values(
    SParamCase{"audio", "Bitrate", "abc", EDict::Audio, 0, {}},
    SParamCase{"audio", "Bitrate", "99999999999", EDict::Audio, 0, {}},
    SParamCase{"audio", "QScale", "-", EDict::Audio, 0, {}},
    SParamCase{"audio", "SampleRate", "1||2", EDict::Audio, 0, {}},
    SParamCase{"audio", "SampleRate", "44100|", EDict::Audio, 0, {}},
    SParamCase{"video", "Width", "a", EDict::Video, 0, {}},
    SParamCase{"video", "FrameRate", "a:1", EDict::Video, 0, {}},
    SParamCase{"video", "FrameRate", "30:", EDict::Video, 0, {}},
    SParamCase{"video", "DAR", "16:99999999999", EDict::Video, 0, {}}));

// The bad SampleRate is logged with its name and text under a level-4 tag. Only that key is lost:
// the Codec and Bitrate keys, the audio flag and the second preset all stay.
TEST(StreamParams, BadNumberIsLoggedAndTheRestOfThePresetKept)
{
    ztest::CLogTail log;
    CLoaded loaded(presetFile("badnum.xml",
        "<Preset name=\"p\"><Container><MediaFormat>mp3</MediaFormat></Container>"
        "<Stream type=\"audio\"><Codec>mp3</Codec><SampleRate>1||2</SampleRate><Bitrate>128000</Bitrate></Stream>"
        "</Preset><Preset name=\"q\"/>"));
    ASSERT_EQ(loaded.rc(), 0);
    ASSERT_EQ(loaded->count(), 2u);
    auto preset = loaded.preset(0);
    EXPECT_EQ(preset->getAttr()->flags, Zorvat::kPresetHasAudio);
    auto audio = ztest::dictOf(preset.get(), EDict::Audio);
    EXPECT_EQ(ztest::keys(audio.get()), (std::vector<std::string>{"Codec", "Bitrate"}));
    const std::string text = log.text();
    EXPECT_NE(text.find("L4 Zorvat"), std::string::npos) << text;
    EXPECT_NE(text.find("SampleRate '1||2'"), std::string::npos) << text;
}

TEST(StreamParams, KeysAreWrittenInTableOrder)
{
    // The keys come out in the loader's table order, not document order; the Unknown element is
    // ignored.
    CLoaded loaded(presetFile("order.xml",
        "<Preset><Stream type=\"video\"><QScale>3</QScale><DAR>4:3</DAR><Width>320</Width><Codec>vp8</Codec>"
        "<Unknown>1</Unknown></Stream>"
        "<Stream type=\"audio\"><Bitrate>1</Bitrate><Codec>aac</Codec><AdditionalCodecParam>x</AdditionalCodecParam>"
        "<SampleRate>8000</SampleRate></Stream></Preset>"));
    ASSERT_EQ(loaded.rc(), 0);
    auto preset = loaded.preset(0);
    EXPECT_EQ(ztest::keys(ztest::dictOf(preset.get(), EDict::Video).get()),
              (std::vector<std::string>{"Codec", "Width", "DAR", "QScale"}));
    EXPECT_EQ(ztest::keys(ztest::dictOf(preset.get(), EDict::Audio).get()),
              (std::vector<std::string>{"Codec", "SampleRate", "Bitrate", "AdditionalCodecParam"}));
    // Each stream kind present sets its flag.
    EXPECT_EQ(preset->getAttr()->flags, Zorvat::kPresetHasAudio | Zorvat::kPresetHasVideo);
}

TEST(StreamParams, FirstElementOfANameCountsAndTheLastStreamOfAKindWins)
{
    // Within a stream, the first Bitrate (1000) counts. A later audio stream overwrites the keys
    // it has, here Bitrate with 3000, and keeps QScale 5 from the earlier one. The processing
    // instruction and the stream without a type add nothing.
    CLoaded loaded(presetFile("repeat.xml",
        "<Preset>"
        "<Stream type=\"audio\"><Bitrate>1000</Bitrate><Bitrate>2000</Bitrate><QScale>5</QScale></Stream>"
        "<Stream type=\"audio\"><?Bitrate 9?><Bitrate>3000</Bitrate></Stream>"
        "<Stream><Bitrate>4000</Bitrate></Stream>"
        "</Preset>"));
    ASSERT_EQ(loaded.rc(), 0);
    auto audio = ztest::dictOf(loaded.preset(0).get(), EDict::Audio);
    EXPECT_EQ(ztest::readValue(audio.get(), "Bitrate")->ints(), std::vector<int32_t>{3000});
    EXPECT_EQ(ztest::readValue(audio.get(), "QScale")->ints(), std::vector<int32_t>{5});
}

TEST(ContainerParams, MediaFormatIsWrittenEvenWhenEmpty)
{
    struct SCase {
        const char* body;
        std::optional<int32_t> format;
    };
    // MediaFormat is written with 0 when empty or unknown, and not at all without a MediaFormat
    // element inside Container. With two Containers, the last one's value is kept.
    const SCase cases[] = {
        {"<Container><MediaFormat>webm</MediaFormat></Container>", 7},
        {"<Container><MediaFormat>mov,mp4,m4a</MediaFormat></Container>", 1},
        {"<Container><MediaFormat></MediaFormat></Container>", 0},
        {"<Container><MediaFormat>nut</MediaFormat></Container>", 0},
        {"<Container/>", std::nullopt},
        {"<MediaFormat>mp4</MediaFormat>", std::nullopt},
        {"<Container><MediaFormat>ogg</MediaFormat></Container><Container><MediaFormat>mp4</MediaFormat></Container>", 12},
    };
    int index = 0;
    for (const SCase& c : cases) {
        CLoaded loaded(presetFile("container" + std::to_string(index++) + ".xml",
                                  std::string("<Preset>") + c.body + "</Preset>"));
        ASSERT_EQ(loaded.rc(), 0);
        auto cont = ztest::dictOf(loaded.preset(0).get(), EDict::Container);
        const auto value = ztest::readValue(cont.get(), "MediaFormat");
        ASSERT_EQ(value.has_value(), c.format.has_value()) << c.body;
        if (value) {
            EXPECT_EQ(value->type, 3);
            EXPECT_EQ(value->ints(), std::vector<int32_t>{*c.format}) << c.body;
        }
        // MediaFormat is the only key the Container dictionary gets.
        EXPECT_EQ(cont->count(), c.format ? 1u : 0u);
    }
}

// ---- reference counts ---------------------------------------------------------------------

TEST(LoadRefCounts, CallerAndCollectionHoldCountsAsDocumented)
{
    CLoaded loaded(presetFile("counts.xml", "<Preset name=\"a\"/><Preset name=\"b\"/>"));
    ASSERT_EQ(loaded.rc(), 0);
    // The collection handed out has a count of 2; addRef answers the count before.
    EXPECT_EQ(loaded->addRef(), 2);
    // Undoes the test's own addRef, leaving the count the load handed out.
    loaded->release();

    Zorvat::IPreset* preset = nullptr;
    ASSERT_EQ(loaded->get(1, &preset), 0);
    // The collection's reference plus the one get added.
    EXPECT_EQ(preset->addRef(), 3);
    // The two releases undo this test's addRef and the one get added. The collection still holds
    // the preset, so reading its name afterwards is valid.
    preset->release();
    preset->release();
    EXPECT_STREQ(preset->getAttr()->name, "b");
}

// Without an out-parameter the file is still read and its answer given; the collection
// keeps the count it was made with, as every object of the library does (the leak checker
// is told about exactly these retained objects).
TEST(LoadRefCounts, NullOutReadsTheFileAndHandsNothingOut)
{
    const std::string good = presetFile("nullout.xml",
        "<Preset name=\"a\"><Stream type=\"audio\"><Bitrate>1</Bitrate></Stream></Preset>");
    const std::string bad = ztest::writeFile("nullout-bad.xml", "<PresetCollection>");
    ztest::CLogTail log;
    // With a null out-parameter, a good file still loads and logs nothing.
    EXPECT_EQ(loadPresetCollection(good.c_str(), nullptr), 0);
    EXPECT_EQ(log.text().find("Zorvat"), std::string::npos) << log.text();
    // A bad file still fails with 1 and logs its parse failure.
    EXPECT_EQ(loadPresetCollection(bad.c_str(), nullptr), 1);
    EXPECT_NE(log.text().find("Failed to parse XML [" + bad + "]"), std::string::npos) << log.text();
}

TEST(LoadRefCounts, IndexOutOfRangeLeavesOutAlone)
{
    CLoaded loaded(presetFile("range.xml", "<Preset name=\"only\"/>"));
    ASSERT_EQ(loaded.rc(), 0);
    auto* sentinel = reinterpret_cast<Zorvat::IPreset*>(0x5678);
    // Every index past the only preset, including the largest unsigned long, gives 3 and leaves
    // out alone.
    for (unsigned long index : {1ul, 2ul, static_cast<unsigned long>(-1)}) {
        Zorvat::IPreset* out = sentinel;
        EXPECT_EQ(loaded->get(index, &out), 3) << index;
        EXPECT_EQ(out, sentinel);
    }
}

TEST(LoadRefCountsDeathTest, NullOutParameterOfGetStops)
{
    // The threadsafe style re-runs the test binary for each death check instead of forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CLoaded loaded(presetFile("nullget.xml", "<Preset/>"));
    ASSERT_EQ(loaded.rc(), 0);
    // Each call must abort with a message naming the null parameter.
    EXPECT_DEATH(loaded->get(0, nullptr), "ppPreset");
    EXPECT_DEATH(loaded->setAttr(nullptr), "pAttr");
}

TEST(LoadRefCounts, CollectionAndPresetsAreDeletedWhenEveryCountIsGivenBack)
{
    const std::string path = presetFile("delete.xml",
        "<Preset><Stream type=\"audio\"><Bitrate>1</Bitrate></Stream></Preset>");
    Zorvat::IPresetCollection* collection = nullptr;
    ASSERT_EQ(loadPresetCollection(path.c_str(), &collection), 0);
    Tier0::TSmartPtr<Tier0::IDictionary> audio;
    {
        // The preset's smart pointer releases at the end of the block, while `audio` outlives it.
        Tier0::TSmartPtr<Zorvat::IPreset> preset;
        ASSERT_EQ(collection->get(0, &preset), 0);
        preset->getADict(&audio);
    }
    // The preset holds one count of the dictionary, we hold the other.
    EXPECT_EQ(audio->addRef(), 3);
    audio->release();
    // Disposing the collection releases its presets, and with them the preset's count of the
    // dictionary. The next addRef then answers one less.
    ztest::disposeCollection(collection);
    EXPECT_EQ(audio->addRef(), 2);
    audio->release();
}

} // namespace
