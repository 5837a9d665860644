// The engine end to end with the real video download library, yt-dlp and the local test
// site: a link becomes a named media file through the download helper alone.
#include "engine/download_helper.h"

#include <chrono>
#include <fstream>

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "foundation/config_file.h"
#include "foundation/data_buff.h"
#include "foundation/process.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"

namespace {

using enginetest::Event;
using enginetest::SignalRecorder;
using enginetest::waitUntil;
using testsite::TestMediaFiles;

constexpr int kDetectTimeoutMs = 90000;

class EngineSite : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_media = testsite::makeTempFolder("engine_site_media");
        std::string error;
        ASSERT_TRUE(testsite::makeTestMedia(s_media, &error)) << error;
    }
    void SetUp() override
    {
        enginetest::ensureApp();
        ASSERT_TRUE(m_site.start(s_media));
        m_out = testsite::makeTempFolder("engine_site_out");
        m_settings.setString("SeparatorForOutFN", "_");
        m_settings.setString("NamePrefix", "site");
        m_settings.setString("OriginalTitleInOutFN", "1");
    }

    // Registers the link as the main window does and returns the new item.
    SpSItem addLink(const std::string& link)
    {
        sys::DataBuff normalised;
        int type = 0, flag = 0;
        uint64_t job = 0;
        EXPECT_EQ(dlhpr_addJob(link.c_str(), &normalised, &type, &flag, &job), 0) << link;
        auto item = createSItemWithId(static_cast<uint32_t>(job));
        item->url = link;
        item->itemType = type;
        item->state = kItemLinkAdded;
        item->outputFolder = m_out;
        return item;
    }

    static std::string s_media;
    testsite::CTestSite m_site;
    std::string m_out;
    ConfigFile m_settings;
};

std::string EngineSite::s_media;

// The container and stream count as ffprobe reads them; empty when it cannot open the file.
std::string probe(const std::string& path)
{
    const ProcessResult r = runProgram({"ffprobe", "-v", "error", "-show_entries",
                                        "stream=codec_type", "-of", "csv=p=0", path});
    return r.exitCode == 0 ? r.output : std::string();
}

TEST_F(EngineSite, EachSingleFileKindOfPageBecomesANamedMediaFile)
{
    const char* pages[] = {TestMediaFiles::kAvMp4, TestMediaFiles::kVideoPage};
    CDownloadHelper detector(&m_settings, 1);
    CDownloadHelper downloader(&m_settings, 1);
    SignalRecorder detected(detector);
    SignalRecorder downloaded(downloader);
    int n = 0;
    for (const char* page : pages) {
        ++n;
        auto item = addLink(m_site.url(page));
        detector.detect(item);
        ASSERT_TRUE(detected.waitFor(Event::Detected, n, kDetectTimeoutMs)) << page;
        ASSERT_EQ(detected.count(Event::Error), 0) << page << " code " << detected.events.back().code;
        ASSERT_GE(item->selectedItag, 0) << page;
        const std::string title = item->title.toUtf8().toStdString();
        ASSERT_FALSE(title.empty()) << page;

        downloader.download(item);
        ASSERT_TRUE(downloaded.waitFor(Event::Downloaded, n, kDetectTimeoutMs)) << page;
        ASSERT_EQ(downloaded.count(Event::Error), 0) << page;
        const std::string path = item->downloadedPath;
        const std::string name = path.substr(path.rfind('/') + 1);
        EXPECT_EQ(path.substr(0, m_out.size() + 1), m_out + "/") << page;
        EXPECT_EQ(name.rfind("site_", 0), 0u) << name;
        EXPECT_NE(name.find(title.substr(0, 3)), std::string::npos) << name << " / " << title;
        EXPECT_NE(probe(path).find("video"), std::string::npos) << "not a media file: " << path;
        EXPECT_EQ(downloaded.of(Event::Progress).back().progress, 100.0);
    }
}

TEST_F(EngineSite, ADetectionErrorReachesTheErrorSignalWithItsCode)
{
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    auto item = addLink(m_site.url("page/missing.html"));
    helper.detect(item);
    ASSERT_TRUE(rec.waitFor(Event::Error, 1, kDetectTimeoutMs));
    EXPECT_NE(rec.of(Event::Error).front().code, 0);
    EXPECT_EQ(rec.count(Event::Detected), 0);
}

TEST_F(EngineSite, CancelDuringADetectionReturnsAtOnce)
{
    testsite::Fault slow;
    slow.startDelay = std::chrono::seconds(60);
    m_site.setFault(TestMediaFiles::kVideoPage, slow);
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    auto item = addLink(m_site.url(TestMediaFiles::kVideoPage));
    helper.detect(item);
    ASSERT_TRUE(waitUntil([&] { return m_site.requestCount(TestMediaFiles::kVideoPage) > 0; },
                          kDetectTimeoutMs));
    const auto start = std::chrono::steady_clock::now();
    helper.cancel(item);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(waitUntil([&] { return helper.isIdle(); }, 5000));
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(rec.count(Event::Error), 0);
    EXPECT_EQ(rec.count(Event::Detected), 0);
}

TEST_F(EngineSite, PauseResumeAndCancelOfARealTransfer)
{
    CDownloadHelper detector(&m_settings, 1);
    SignalRecorder detected(detector);
    auto item = addLink(m_site.url(TestMediaFiles::kAvMp4));
    detector.detect(item);
    ASSERT_TRUE(detected.waitFor(Event::Detected, 1, kDetectTimeoutMs));

    m_site.setThrottle(2 * 1024); // per connection; a transfer opens several
    CDownloadHelper helper(&m_settings, 1);
    SignalRecorder rec(helper);
    helper.download(item);
    ASSERT_TRUE(rec.waitFor(Event::Progress, 1, 30000));
    item->state = kItemStopped;
    helper.pause(item);
    ASSERT_TRUE(rec.waitFor(Event::Full, 1, 5000)) << "a pause ends the run";
    EXPECT_EQ(rec.count(Event::Downloaded), 0);

    m_site.setThrottle(0);
    item->state = kItemDownloading;
    helper.resume(item);
    ASSERT_TRUE(rec.waitFor(Event::Downloaded, 1, 60000));
    EXPECT_NE(probe(item->downloadedPath).find("video"), std::string::npos);

    // A second download, cancelled while it runs, leaves no file behind.
    m_site.setThrottle(2 * 1024); // per connection; a transfer opens several
    auto again = addLink(m_site.url(TestMediaFiles::kAvMp4));
    detector.detect(again);
    ASSERT_TRUE(detected.waitFor(Event::Detected, 2, kDetectTimeoutMs));
    helper.download(again);
    ASSERT_TRUE(rec.waitFor(Event::Progress, rec.count(Event::Progress) + 1, 30000));
    const auto start = std::chrono::steady_clock::now();
    helper.cancel(again);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(waitUntil([&] { return helper.isIdle(); }, 5000));
    EXPECT_EQ(rec.count(Event::Downloaded), 1);
    const std::string path = again->downloadedPath;
    EXPECT_TRUE(waitUntil([&] {
        return !std::ifstream(path + ".part").good() && !std::ifstream(path).good();
    }, 5000)) << path;
}

} // namespace
