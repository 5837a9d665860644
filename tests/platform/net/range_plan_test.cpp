// Dividing a file among connections: the parts must cover every byte exactly once,
// however the size divides and however often parts are split again.
#include "range_plan.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using net::detail::CRangePlan;
using net::detail::Span;

// The parts, sorted by start, run from 0 to total without gap or overlap.
void expectCovers(const CRangePlan& plan, int64_t total)
{
    std::vector<Span> parts;
    for (size_t i = 0; i < plan.size(); ++i)
        parts.push_back(plan[i]);
    std::sort(parts.begin(), parts.end(),
              [](const Span& a, const Span& b) { return a.start < b.start; });
    int64_t at = 0;
    for (const Span& p : parts) {
        EXPECT_EQ(p.start, at);
        EXPECT_GT(p.end, p.start);
        at = p.end;
    }
    EXPECT_EQ(at, total);
}

TEST(RangePlanTest, SplitCoversTheFile)
{
    const int64_t mib = CRangePlan::kMinSpan;
    struct Case {
        int64_t total;
        int connections;
        size_t parts;
    } cases[] = {
        {100, 8, 1},                  // small: one part
        {2 * mib - 1, 2, 1},          // halves below the minimum
        {2 * mib, 2, 2},
        {12 * mib + 12345, 8, 8},     // remainder joins the last part
        {8 * mib + 1, 8, 8},
        {1024 * mib + 7, 32, 32},
        {5 * mib, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.total) + " / " + std::to_string(c.connections));
        CRangePlan plan;
        plan.reset(-1);
        plan.split(c.total, c.connections);
        EXPECT_EQ(plan.size(), c.parts);
        expectCovers(plan, c.total);
    }
}

TEST(RangePlanTest, StealingKeepsCoverageAndStopsAtTheMinimum)
{
    const int64_t total = 16 * CRangePlan::kMinSpan + 3;
    CRangePlan plan;
    plan.reset(-1);
    plan.split(total, 2);
    plan[0].active = true;
    plan[0].pos = 12345;          // partly received
    plan[1].done = true;          // the other connection is free
    plan[1].pos = plan[1].end - plan[1].start;
    int steals = 0;
    while (plan.stealHalfOfLargest()) {
        plan[plan.size() - 1].active = true;
        ++steals;
        ASSERT_LT(steals, 100);
    }
    EXPECT_GT(steals, 2);
    expectCovers(plan, total);
    for (size_t i = 0; i < plan.size(); ++i) {
        if (plan[i].active) {
            EXPECT_LT(plan[i].left(), 2 * CRangePlan::kMinSpan);
        }
    }
    // A part is never cut behind what it has already received.
    EXPECT_GE(plan[0].end, plan[0].next());
}

} // namespace
