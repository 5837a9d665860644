// The hints the helper gives the video download library so that links detected together
// can be fetched together: only a single video's detection hints its job, and a detection
// that is dropped takes its hint back, so nothing is fetched for it.
#include "engine/download_helper.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "fake/fake_dlhpr.h"
#include "foundation/config_file.h"
#include "testsupport_items.h"

namespace {

using enginetest::Event;
using enginetest::SignalRecorder;
using enginetest::waitUntil;

class DetectHints : public ::testing::Test {
protected:
    void SetUp() override
    {
        enginetest::ensureApp();
        fakevs::reset();
    }

    static bool contains(const std::vector<uint64_t>& ids, uint64_t id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    ConfigFile settings;
};

TEST_F(DetectHints, OnlyARegisteredSingleVideoIsHinted)
{
    struct Case {
        const char* what;
        std::function<SpSItem()> make;
        std::vector<uint64_t> hints;
    };
    const Case cases[] = {
        {"a registered single video", [] { return makeItem(7); }, {7}},
        {"a link registered during its detection", [] { return makeItem(0); }, {}},
        {"a playlist, whose entries are detected in turn", [] { return makePlaylist(90, {11, 12}); }, {}},
        {"a finished single video", [] {
             auto item = makeItem(8);
             item->state = kItemFinished;
             return item;
         }, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakevs::reset();
        for (uint64_t id : {7, 11, 12, 500})
            fakevs::setMediaInfo(id, infoJson("clip", {{18, 1}}));
        CDownloadHelper helper(&settings, 1);
        SpSItem item = c.make();
        helper.detect(item);
        ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));
        EXPECT_EQ(fakevs::hints(), c.hints);
        EXPECT_TRUE(fakevs::openHints().empty()) << "a detection that ended leaves no hint behind";
    }
}

TEST_F(DetectHints, TheHintComesBeforeTheWorkerAsks)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    fakevs::closeGate(1);
    auto first = makeItem(1);
    auto second = makeItem(2);
    fakevs::setMediaInfo(1, infoJson("one", {{18, 1}}));
    fakevs::setMediaInfo(2, infoJson("two", {{18, 1}}));
    helper.detect(first);
    helper.detect(second);
    ASSERT_TRUE(fakevs::waitFor([] { return fakevs::enteredGates() == std::vector<uint64_t>{1}; }));
    // Both links were handed over while the first was being asked for.
    EXPECT_EQ(fakevs::hints(), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(fakevs::openHints(), std::vector<uint64_t>{2});
    fakevs::openGate(1);
    ASSERT_TRUE(rec.waitFor(Event::Detected, 2));
    EXPECT_EQ(fakevs::infoCalls(), (std::vector<uint64_t>{1, 2}));
    EXPECT_TRUE(fakevs::openHints().empty());
}

TEST_F(DetectHints, DroppedDetectionsTakeTheirHintsBack)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    fakevs::closeGate(1);
    std::vector<SpSItem> items;
    for (uint32_t id = 1; id <= 4; ++id) {
        items.push_back(makeItem(id));
        fakevs::setMediaInfo(id, infoJson("clip", {{18, 1}}));
        helper.detect(items.back());
    }
    ASSERT_TRUE(fakevs::waitFor([] { return !fakevs::enteredGates().empty(); }));
    // A queued row removed: its hint goes, the queue keeps the others'.
    helper.cancel(items[1]);
    EXPECT_EQ(fakevs::withdrawnHints(), std::vector<uint64_t>{2});
    EXPECT_EQ(fakevs::openHints(), (std::vector<uint64_t>{3, 4}));
    // Everything stopped: the queued hints go, and the job in work is removed.
    helper.stopAll();
    EXPECT_TRUE(contains(fakevs::withdrawnHints(), 3));
    EXPECT_TRUE(contains(fakevs::withdrawnHints(), 4));
    EXPECT_TRUE(contains(fakevs::removedJobs(), 1));
    EXPECT_TRUE(fakevs::openHints().empty());
    ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));
    EXPECT_EQ(fakevs::infoCalls(), std::vector<uint64_t>{1}) << "nothing was asked for a dropped detection";
    EXPECT_EQ(rec.count(Event::Detected), 0);
}

} // namespace
