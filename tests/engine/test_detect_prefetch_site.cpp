// Detections that share yt-dlp runs, through the download helper with the real video
// download library and the local test site: every link gets its own result, a playlist's
// own link is never fetched, and no run outlives the helpers.
#include "engine/download_helper.h"

#include <chrono>
#include <map>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "child_processes.h"
#include "engine_test_support.h"
#include "foundation/config_file.h"
#include "media_suite.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"

namespace {

using enginetest::addLinkItem;
using enginetest::Event;
using enginetest::SignalRecorder;
using testfiles::videoPage;

// Fixture for detections run by the real yt-dlp against the local test site; before each test it
// serves twenty generated video pages, and after each test it fails if any child process is still
// running.
class DetectPrefetchSite : public testfiles::MediaSuite {
protected:
    void SetUp() override
    {
        enginetest::ensureApp();
        ASSERT_TRUE(m_site.start(s_media));
        // Pages p1 to p20 are served, each titled "Page i"; the tests below use at most eighteen
        // of them.
        for (int i = 1; i <= 20; ++i)
            m_site.addText(page(i), videoPage("Page " + std::to_string(i)), "text/html");
    }

    void TearDown() override
    {
        // Waits up to thirty seconds for child processes to end, so a run left behind fails the
        // test that started it and not a later one.
        EXPECT_TRUE(testproc::noChildrenWithin(std::chrono::seconds(30))) << "a yt-dlp run outlived its test";
    }

    static std::string page(int i) { return "page/p" + std::to_string(i) + ".html"; }

    testsite::CTestSite m_site;
    ConfigFile m_settings;
};

TEST_F(DetectPrefetchSite, TwentyLinksEachGetTheirOwnResult)
{
    const std::string missing = m_site.url("page/missing.html");
    // A loopback port with no listener, so this link fails with a refused connection, unlike the
    // missing page, which the site answers with 404.
    const std::string refused = "http://127.0.0.1:" + std::to_string(testsite::unusedPort()) + "/p.html";
    std::vector<SpSItem> items;
    // Twenty items in all: pages 1 to 18 in order, with the missing page queued after page 7 and
    // the refused link after page 13, so both failures sit among good links.
    for (int i = 1; i <= 18; ++i) {
        items.push_back(addLinkItem(m_site.url(page(i))));
        if (i == 7)
            items.push_back(addLinkItem(missing));
        if (i == 13)
            items.push_back(addLinkItem(refused));
    }
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    for (SpSItem& item : items)
        helper.detect(item);
    // The long timeouts cover the real yt-dlp runs; eighteen detections and two errors must all
    // arrive.
    ASSERT_TRUE(rec.waitFor(Event::Detected, 18, 120000));
    ASSERT_TRUE(rec.waitFor(Event::Error, 2, 60000));
    std::map<uint64_t, int> errors;
    for (const Event& e : rec.of(Event::Error))
        errors[e.taskId] = e.code;
    // n counts only the good items, which are in page order, so the n-th good item must carry the
    // title of page n with " (1)" after it.
    int n = 0;
    for (const SpSItem& item : items) {
        if (item->url == missing) {
            EXPECT_EQ(errors[item->id], videosite::err::kPageNotFound);
        } else if (item->url == refused) {
            EXPECT_EQ(errors[item->id], videosite::err::kConnectionRefused);
        } else {
            ++n;
            EXPECT_EQ(item->state, kItemDetected);
            EXPECT_EQ(item->title.toStdString(), "Page " + std::to_string(n) + " (1)");
            EXPECT_FALSE(item->imagePath.isEmpty());
        }
    }
    // Each page got exactly one request, so no page was fetched twice for the links detected with
    // it.
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(m_site.requestCount(page(i)), 1) << i;
    // Removes the jobs the detections registered in the video download library so they do not
    // carry into the next test.
    for (const SpSItem& item : items)
        dlhpr_removeJob(item->id);
}

TEST_F(DetectPrefetchSite, APlaylistsOwnLinkIsNeverFetched)
{
    // itemKind 1 makes this item a playlist; its two children are page links that name it through
    // parentId and fromPlaylist.
    auto list = addLinkItem(m_site.url(testsite::TestMediaFiles::kFeed));
    list->itemKind = 1;
    for (int i = 1; i <= 2; ++i) {
        auto child = addLinkItem(m_site.url(page(i)));
        child->parentId = list->id;
        child->fromPlaylist = 1;
        list->children.push_back(child);
    }
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    helper.detect(list);
    ASSERT_TRUE(rec.waitFor(Event::PlaylistDetected, 1, 120000));
    EXPECT_EQ(rec.count(Event::Detected), 2);
    // The feed's own URL got no request at all, although both of its entries were detected.
    EXPECT_EQ(m_site.requestCount(testsite::TestMediaFiles::kFeed), 0);
    for (const SpSItem& child : list->children)
        dlhpr_removeJob(child->id);
    dlhpr_removeJob(list->id);
}

TEST_F(DetectPrefetchSite, NoRunOutlivesTheHelpers)
{
    // A held page keeps its request open until releaseHeld, so the yt-dlp runs for these twelve
    // pages cannot finish by themselves.
    testsite::Fault held;
    held.hold = true;
    std::vector<SpSItem> items;
    for (int i = 1; i <= 12; ++i) {
        m_site.setFault(page(i), held);
        items.push_back(addLinkItem(m_site.url(page(i))));
    }
    {
        // Two helpers, as the main window has, each with links queued behind held pages.
        CDownloadHelper first(&m_settings, 1);
        CDownloadHelper second(&m_settings, 1);
        // Even indexes go to first and odd ones to second, so each helper has six links queued.
        for (size_t i = 0; i < items.size(); ++i)
            (i % 2 ? second : first).detect(items[i]);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Pumps the Qt event loop until page 1 has been requested or sixty seconds pass, so a run
        // is under way before the helpers are destroyed.
        while (m_site.requestCount(page(1)) == 0 && std::chrono::steady_clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // At least one child process is running when the block ends and both helpers are
        // destroyed.
        ASSERT_GT(testproc::runningChildren(), 0);
    }
    // Destroying the helpers must end their runs within thirty seconds, while the pages are still
    // held.
    EXPECT_TRUE(testproc::noChildrenWithin(std::chrono::seconds(30)));
    // Released only after the check, so the runs cannot have ended by getting their pages.
    m_site.releaseHeld();
    for (const SpSItem& item : items)
        dlhpr_removeJob(item->id);
}

} // namespace
