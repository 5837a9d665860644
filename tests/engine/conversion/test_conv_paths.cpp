// The names a conversion job writes under: temporary names derived from the file name
// alone and never one a file or another job holds, and a final move that never replaces.
#include "conv_paths.h"

#include <string>

#include <gtest/gtest.h>

#include "conversion_test_support.h"
#include "media/transcoder.h"

using convtest::TempDir;

// The expected names put "-tmp" before the last dot of the file name, so "clip.final.mp3" becomes
// "clip.final-tmp.mp3", and a name with no dot, or only a leading one as in ".hidden", gets "-tmp"
// at its end.
TEST(ConvPaths, TemporaryNameComesFromTheFileName)
{
    TempDir dir;
    const std::string folder = dir.path() + "/my.videos";
    std::filesystem::create_directories(folder);
    struct Case {
        std::string output;
        std::string temp;
    } cases[] = {
        {folder + "/clip.mp4", folder + "/clip-tmp.mp4"},
        {folder + "/clip.final.mp3", folder + "/clip.final-tmp.mp3"},
        // No extension in the name: the folder's "." is not one.
        {folder + "/clip", folder + "/clip-tmp"},
        {folder + "/.hidden", folder + "/.hidden-tmp"},
    };
    for (const Case& c : cases) {
        const std::string temp = conv::reserveTempPath(c.output);
        EXPECT_EQ(temp, c.temp) << c.output;
        // Each reservation is released at once, so no name stays held once the case ends.
        conv::releaseTempPath(temp);
    }
}

TEST(ConvPaths, TemporaryNameAvoidsFilesAndOtherJobs)
{
    TempDir dir;
    const std::string output = dir.file("clip.mp4");
    // A user's file that happens to carry the temporary name.
    ASSERT_TRUE(convtest::writeAll(dir.file("clip-tmp.mp4"), "user data"));
    // "clip-tmp.mp4" is taken on disk, so the first job gets "(1)". The second finds the plain
    // name and "(1)" both taken and gets "(2)". A held reservation blocks a name just as a file
    // does.
    const std::string first = conv::reserveTempPath(output);
    const std::string second = conv::reserveTempPath(output);
    EXPECT_EQ(first, dir.file("clip-tmp(1).mp4"));
    EXPECT_EQ(second, dir.file("clip-tmp(2).mp4")) << "two jobs with one output name";
    conv::releaseTempPath(first);
    // With "(1)" released and "(2)" still held, the next reservation gets "(1)" back, so the
    // lowest free number is chosen each time.
    EXPECT_EQ(conv::reserveTempPath(output), first) << "a released name is free again";
    conv::releaseTempPath(first);
    conv::releaseTempPath(second);
    // Reserving never touched the user's file, which still holds its bytes.
    EXPECT_EQ(convtest::readAll(dir.file("clip-tmp.mp4")), "user data");
}

TEST(ConvPaths, TemporaryNameOfALongNameFitsTheFileSystem)
{
    TempDir dir;
    // 250 bytes of two-byte characters: the stem is cut at a character boundary.
    std::string stem;
    // Each pass adds one two-byte character, so the loop stops at exactly 250 bytes. Adding
    // "-tmp.mp4" (8 bytes) would make 258, past the 255-byte limit, so the stem must be cut.
    while (stem.size() < 250)
        stem += "\xc3\xa9";
    const std::string temp = conv::reserveTempPath(dir.file(stem + ".mp4"));
    conv::releaseTempPath(temp);
    const std::string name = std::filesystem::path(temp).filename().string();
    EXPECT_LE(name.size(), 255u);
    // Only the stem is shortened, and the 8-byte suffix "-tmp.mp4" survives whole.
    EXPECT_EQ(name.substr(name.size() - 8), "-tmp.mp4");
    // Creating the file shows the file system accepts the shortened name.
    EXPECT_TRUE(convtest::writeAll(temp, "x")) << "the name is usable";
}

TEST(ConvPaths, PlaceOutputNeverReplaces)
{
    TempDir dir;
    const std::string output = dir.file("clip.mp4");
    ASSERT_TRUE(convtest::writeAll(output, "the user's file"));
    ASSERT_TRUE(convtest::writeAll(dir.file("clip(1).mp4"), "another"));
    ASSERT_TRUE(convtest::writeAll(dir.file("a-tmp.mp4"), "converted"));
    std::string placed;
    // "clip.mp4" and "clip(1).mp4" both exist, so the move lands on the first free numbered name,
    // "clip(2).mp4", and reports it through the out argument.
    EXPECT_EQ(conv::placeOutput(dir.file("a-tmp.mp4"), output, &placed), 0);
    EXPECT_EQ(placed, dir.file("clip(2).mp4"));
    EXPECT_EQ(convtest::readAll(placed), "converted");
    EXPECT_EQ(convtest::readAll(output), "the user's file");
    EXPECT_EQ(convtest::readAll(dir.file("clip(1).mp4")), "another");
    // A successful place moves the temporary file away, so nothing stays under its old name.
    EXPECT_FALSE(convtest::exists(dir.file("a-tmp.mp4")));

    ASSERT_TRUE(convtest::writeAll(dir.file("b-tmp.mp4"), "second"));
    // When the requested name is free, it is used as given, with no number added.
    EXPECT_EQ(conv::placeOutput(dir.file("b-tmp.mp4"), dir.file("free.mp4"), &placed), 0);
    EXPECT_EQ(placed, dir.file("free.mp4"));
}

TEST(ConvPaths, FailedPlaceKeepsTheSource)
{
    TempDir dir;
    ASSERT_TRUE(convtest::writeAll(dir.file("a-tmp.mp4"), "converted"));
    std::string placed;
    // The target's folder does not exist, so the move fails with kResultRename. The out name stays
    // empty, and the temporary file keeps its converted bytes.
    EXPECT_EQ(conv::placeOutput(dir.file("a-tmp.mp4"), dir.file("missing/clip.mp4"), &placed),
              MMConv::kResultRename);
    EXPECT_TRUE(placed.empty());
    EXPECT_EQ(convtest::readAll(dir.file("a-tmp.mp4")), "converted");
}
