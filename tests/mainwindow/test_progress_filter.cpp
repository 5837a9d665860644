// Which progress reports reach the rows: per-item and per-row filtering, and the remaining
// time worked out at most once a second.
#include "mainwindow/progress_filter.h"

#include <gtest/gtest.h>

TEST(ProgressFilter, AValueIsTakenWhenItMovedForItsOwnItem)
{
    CProgressFilter filter;
    EXPECT_TRUE(filter.takeSeen(1, 10.0, false));
    // Another item's near value is not hidden by the first item's.
    EXPECT_TRUE(filter.takeSeen(2, 10.05, false));
    EXPECT_FALSE(filter.takeSeen(1, 10.05, false));
    // A changed state goes through however little the value moved.
    EXPECT_TRUE(filter.takeSeen(1, 10.05, true));
    EXPECT_TRUE(filter.takeSeen(1, 10.2, false));
}

TEST(ProgressFilter, ARowIsGivenAValueThatGrewOrFellBack)
{
    struct Case {
        float shown;
        bool given;
    };
    const Case cases[] = {{5.f, true}, {5.05f, false}, {5.2f, true}, {3.f, true}, {3.f, false}};
    CProgressFilter filter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(filter.takeShown(7, c.shown, 12.f), c.given);
    }
    const SShownProgress last = filter.shown(7);
    EXPECT_TRUE(last.set);
    EXPECT_FLOAT_EQ(last.shown, 3.f);
    EXPECT_FALSE(filter.shown(8).set);
}

TEST(ProgressFilter, TheRemainingTimeIsWorkedOutAtMostOnceASecond)
{
    CProgressFilter filter;
    const time_t start = 1000000;
    EXPECT_TRUE(filter.remainingDue(start));
    EXPECT_FALSE(filter.remainingDue(start));
    EXPECT_FALSE(filter.remainingDue(start + 1));
    EXPECT_TRUE(filter.remainingDue(start + 2));
}
