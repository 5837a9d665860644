// Codec and container names and number lists as the preset files write them.
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "zorvat_test_util.h"

namespace {

// One expectation for a parser: the text it is given and the id it must return. ParseCodec and
// ParseFormat both use it, so one case type feeds both fixtures.
struct SNameCase {
    const char* text;
    int id;
};

// This fixture has a single TEST_P. gtest runs it once for each value in both INSTANTIATE lists,
// and the tests are named with the "Names" or "Containment" prefix.
class ParseCodec : public ::testing::TestWithParam<SNameCase> {};

TEST_P(ParseCodec, GivesTheIdOfTheFirstContainedName)
{
    // The text is streamed into the failure message because a failing parameter is otherwise shown
    // only by its index.
    EXPECT_EQ(Zorvat::parseCodec(GetParam().text), GetParam().id) << GetParam().text;
}

// "mp3onlyffmpeg" also contains "mp3", yet it must give 0x10002 and not 0x10001. So its own entry
// has to be checked before the plain "mp3" entry.
INSTANTIATE_TEST_SUITE_P(Names, ParseCodec, ::testing::Values(
    SNameCase{"h264", 2}, SNameCase{"h263", 4}, SNameCase{"mpeg4", 5}, SNameCase{"mpeg2", 6},
    SNameCase{"wmv1", 7}, SNameCase{"wmv2", 8}, SNameCase{"theora", 9}, SNameCase{"vp8", 10},
    SNameCase{"dvvideo", 12}, SNameCase{"mp2", 0x10000}, SNameCase{"mp3onlyffmpeg", 0x10002},
    SNameCase{"mp3", 0x10001}, SNameCase{"aac", 0x10003}, SNameCase{"ac3", 0x10004},
    SNameCase{"vorbis", 0x10005}, SNameCase{"wmav1", 0x10006}, SNameCase{"wmav2", 0x10007},
    SNameCase{"flac", 0x10008}, SNameCase{"alac", 0x10009}, SNameCase{"pcm", 0x1000A},
    SNameCase{"amr", 0x1000B}));

// Encoder and decoder names: matched by containment after lower-casing, in table order.
INSTANTIATE_TEST_SUITE_P(Containment, ParseCodec, ::testing::Values(
    SNameCase{"H264", 2}, SNameCase{"libx264", 0}, SNameCase{"libmp3lame", 0x10001},
    SNameCase{"mp2float", 0x10000}, SNameCase{"eac3", 0x10004}, SNameCase{"mpeg2video", 6},
    SNameCase{"libvorbis", 0x10005}, SNameCase{"pcm_s16le", 0x1000A}, SNameCase{"libvpx-vp8", 10},
    SNameCase{"", 0}, SNameCase{"opus", 0}, SNameCase{"vp9", 0}, SNameCase{"hevc", 0}));

class ParseFormat : public ::testing::TestWithParam<SNameCase> {};

// The Containment cases show that table order wins over the order in the text.
// "mov,mp4,m4a,3gp,3g2,mj2" gives 1 (mp4) even though "mov" comes first in the text.
// "matroska,webm" gives 7 (webm). "dvd" gives 22 only because it contains "dv".
TEST_P(ParseFormat, GivesTheIdOfTheFirstContainedName)
{
    EXPECT_EQ(Zorvat::parseFormat(GetParam().text), GetParam().id) << GetParam().text;
}

// Each canonical container name maps to its own id. Any name that matches no entry, including "",
// gives 0.
INSTANTIATE_TEST_SUITE_P(Names, ParseFormat, ::testing::Values(
    SNameCase{"mp4", 1}, SNameCase{"mov", 2}, SNameCase{"3gp", 3}, SNameCase{"avi", 4},
    SNameCase{"flv", 5}, SNameCase{"wmv", 6}, SNameCase{"webm", 7}, SNameCase{"matroska", 8},
    SNameCase{"realmedia", 9}, SNameCase{"mp3", 10}, SNameCase{"m4a", 11}, SNameCase{"ogg", 12},
    SNameCase{"mpeg", 13}, SNameCase{"wtv", 14}, SNameCase{"gif", 15}, SNameCase{"jpeg", 16},
    SNameCase{"flac", 17}, SNameCase{"asf", 18}, SNameCase{"wav", 19}, SNameCase{"aac", 20},
    SNameCase{"amr", 21}, SNameCase{"dv", 22}));

// Demuxer names that list several formats: the table order decides.
INSTANTIATE_TEST_SUITE_P(Containment, ParseFormat, ::testing::Values(
    SNameCase{"mov,mp4,m4a,3gp,3g2,mj2", 1}, SNameCase{"matroska,webm", 7}, SNameCase{"mpegts", 13},
    SNameCase{"dvd", 22}, SNameCase{"MP4", 1}, SNameCase{"xyz", 0}, SNameCase{"", 0}));

// Every unknown name must return 0 and log a line that carries the lower-cased input. For example,
// "NUT" is logged as "nut". The line must also carry the "L4 Zorvat" tag.
TEST(ParseNames, UnknownNameLogsTheLowerCasedTextAsWarning)
{
    // A function pointer lets the codec and format parsers share one loop. Both take std::string
    // by value, so a const char* literal converts at the call.
    struct SCase {
        int (*parse)(std::string);
        const char* text;
        const char* logged;
    };
    const SCase cases[] = {
        {Zorvat::parseCodec, "", "Can't parse codec, str \n"},
        {Zorvat::parseCodec, "Opus", "Can't parse codec, str opus\n"},
        {Zorvat::parseFormat, "xyz", "Can't parse format, str xyz\n"},
        {Zorvat::parseFormat, "NUT", "Can't parse format, str nut\n"},
    };
    for (const SCase& c : cases) {
        // The tail is made fresh inside the loop, so each case is checked only against what its
        // own parse wrote. KnownNameLogsNothing relies on a new tail being empty.
        ztest::CLogTail log;
        EXPECT_EQ(c.parse(c.text), 0);
        const std::string text = log.text();
        // The check uses find rather than equality, because the captured text may hold more than
        // the warning line.
        EXPECT_NE(text.find(c.logged), std::string::npos) << text;
        EXPECT_NE(text.find("L4 Zorvat"), std::string::npos) << text;
    }
}

// A successful parse must write nothing at all, not even below warning level.
TEST(ParseNames, KnownNameLogsNothing)
{
    ztest::CLogTail log;
    EXPECT_EQ(Zorvat::parseCodec("aac"), 0x10003);
    EXPECT_EQ(Zorvat::parseFormat("webm"), 7);
    EXPECT_EQ(log.text(), "");
}

// The text is split on '|' and each piece is read as an int. Leading spaces and '+' are accepted,
// and trailing non-digits are ignored ("12px" gives 12). The full int32 range round-trips. An
// empty string gives an empty vector rather than an error.
TEST(FnTokenize, ReadsEveryPieceAsANumber)
{
    struct SCase {
        const char* text;
        std::vector<int> numbers;
    };
    const SCase cases[] = {
        {"", {}},
        {"720", {720}},
        {"640|480", {640, 480}},
        {" 12|+5", {12, 5}},
        {"12px", {12}},
        {"-1|0|2147483647|-2147483648", {-1, 0, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}},
        {"44100|48000|22050", {44100, 48000, 22050}},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(Zorvat::fn_tokenize(c.text), c.numbers) << '"' << c.text << '"';
}

// An empty piece ("1||2", "1|", "|") throws std::invalid_argument, as does a piece with no leading
// digits. A value outside int32 throws std::out_of_range. In "1|-2147483649" the valid first piece
// does not stop the whole call from throwing.
TEST(FnTokenize, PieceThatIsNoInt32Throws)
{
    for (const char* text : {"1||2", "1|", "|", "a", "12|x"})
        EXPECT_THROW(Zorvat::fn_tokenize(text), std::invalid_argument) << text;
    for (const char* text : {"2147483648", "1|-2147483649", "99999999999999999999"})
        EXPECT_THROW(Zorvat::fn_tokenize(text), std::out_of_range) << text;
}

} // namespace
