#include "engine/stream_selection.h"

#include <initializer_list>

#include <gtest/gtest.h>

namespace {

StreamMap streamsOf(std::initializer_list<int> itags)
{
    StreamMap map;
    for (int itag : itags) {
        auto s = std::make_shared<StreamDef>();
        s->itag = static_cast<uint32_t>(itag);
        map[itag] = s;
    }
    return map;
}

struct SelectionCase {
    std::initializer_list<int> offered;
    int wanted;
    int expected;
};

TEST(StreamSelection, PicksByPreference)
{
    const SelectionCase cases[] = {
        {{}, 720, -1},
        {{}, -1, -1},
        {{18, 140}, -1, 140},
        {{18, 140}, 360, 18},
        {{18, 140}, 18, 18},            // an offered id is taken as it is
        {{5, 22}, 720, 22},             // 22 before 5 in the 720 row
        {{5, 22}, 240, 5},              // no row: the smallest id
        {{999}, 1080, 999},             // nothing of the row offered: the smallest id
        {{999}, -1, 999},
        {{137, 303}, 1080, 303},
        {{137, 303}, 720, 137},
        {{171, 18}, -1, 171},
        {{132, 151, 92}, 4320, 92},     // the shared tail of the high rows
        {{43, 44, 45}, 480, 44},
    };
    for (const SelectionCase& c : cases)
        EXPECT_EQ(selectStreamItag(streamsOf(c.offered), c.wanted), c.expected) << "wanted " << c.wanted;
}

} // namespace
