#include "item_out_name.h"

#include <string>

#include <gtest/gtest.h>

#include "foundation/config_file.h"
#include "foundation/file_names.h"

namespace {

// A prefix of wide characters with a tight length limit, or a folder path near PATH_MAX,
// used to leave an empty name: the file became the hidden ".mp4", then ".mp4(1)".
TEST(ItemOutName, ATightBudgetStillGivesAVisibleName)
{
    const std::string wide = "\xE6\x97\xA5\xE6\x9C\xAC"; // two three-byte characters
    struct Case {
        const char* what;
        int limit;
        size_t folderBytes;
        bool titleOn;
    };
    const Case cases[] = {
        {"limit 5", 5, 10, false}, {"limit 6", 6, 10, false}, {"limit 7", 7, 10, true},
        {"a folder path near the limit", 0, 4075, false}, {"a folder path over it", 0, 5000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigFile settings;
        settings.setString("NamePrefix", wide);
        settings.setString("NamePostfix", wide);
        settings.setInt("OutFileNameLengthLimit", c.limit);
        settings.setBool("OriginalTitleInOutFN", c.titleOn);
        outname::ItemNameParts item;
        item.title = wide + " title";
        const std::string name = outname::makeName(settings, item, 1, c.folderBytes);
        ASSERT_FALSE(name.empty());
        EXPECT_NE('.', name[0]);
        EXPECT_EQ(std::string::npos, name.find('/'));
        EXPECT_EQ(name, truncateUtf8(name + wide, name.size())) << "a whole character";
        EXPECT_LE(name.size() + outname::kReservedBytes, kMaxFileNameBytes);
    }
}

TEST(ItemOutName, AnEmptyTitleAndNoPartsGiveTheFallback)
{
    ConfigFile settings;
    outname::ItemNameParts item;
    item.title = " ... ";
    EXPECT_EQ("video", outname::makeName(settings, item, 1, 10));
}

} // namespace
