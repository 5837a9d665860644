// The folder name made from a playlist's title: safe, visible, and short enough to be made.
#include "foundation/playlist_folder.h"

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "foundation/folders.h"
#include "temp_dir.h"

namespace {

std::string repeat(const std::string& piece, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

TEST(PlaylistFolderName, TitlesBecomeSafeVisibleNames)
{
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"Holiday clips", "Holiday clips"},
        {"a/b\\c:d*e?f", "a-b-c-d-e-f"},
        {"tab\there\nand\x7f" "del", "tab here and del"},
        {"\t\n  Leading blanks", "Leading blanks"},
        {".hidden", "hidden"},
        {"trailing dots...", "trailing dots"},
        {"..", ""},
        {"...", ""},
        {" . ", ""},
        {"", ""},
        {"Καλοκαίρι 2023", "Καλοκαίρι 2023"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(makePlaylistFolderName(c.title), c.name) << '"' << c.title << '"';
}

TEST(PlaylistFolderName, ALongTitleIsCutAtACharacterAndCanBeMade)
{
    testfiles::TempDir dir;
    const struct {
        std::string title;
        size_t bytes;
    } cases[] = {
        {repeat("a", 300), 255},
        {repeat("é", 150), 254},   // two bytes each: the 128th would pass 255
        {repeat("😀", 80), 252},   // four bytes each
        {repeat("x", 254) + " " + repeat("y", 40), 254}, // a cut that leaves a blank
    };
    for (const auto& c : cases) {
        const std::string name = makePlaylistFolderName(c.title);
        EXPECT_EQ(name.size(), c.bytes);
        EXPECT_EQ(c.title.compare(0, name.size(), name), 0) << "a prefix of the title";
        // Every child's file goes into this folder: it must be possible to make it.
        EXPECT_EQ(mkdir(joinPath(dir.path(), name).c_str(), 0700), 0) << name.size() << " bytes";
    }
}

} // namespace
