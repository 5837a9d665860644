// Checks that a piece of work grows linearly with its input, without a time goal: the work
// is timed at the full size and at an eighth of it in the same run, so that the build's
// speed (a sanitizer build is many times slower) and the machine's load cancel out. Linear
// work takes about 8 times as long at the full size, quadratic work 64 times; the bound lies
// between the two with room on both sides, plus some seconds for a busy machine's pauses.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <functional>

#include <gtest/gtest.h>

namespace testtime {

// work(size) runs the case at that size and checks its result itself.
inline ::testing::AssertionResult growsLinearly(const std::function<void(size_t)>& work,
                                                size_t size)
{
    using Clock = std::chrono::steady_clock;
    const auto timed = [&](size_t n) {
        const auto start = Clock::now();
        work(n);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    // The smaller run first and twice, its quicker time kept: a pause in it would only
    // make the bound wider.
    const double small = std::min(timed(size / 8), timed(size / 8));
    const double full = timed(size);
    const double bound = 24 * small + 5.0;
    if (full < bound)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the full size took " << full << " s, an eighth of it " << small
           << " s: more than linear growth allows (" << bound << " s)";
}

} // namespace testtime
