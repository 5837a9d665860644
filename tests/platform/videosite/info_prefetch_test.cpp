// Hinted media information with the real yt-dlp against the local test site: links hinted
// together share runs, yet every job's call answers as a lone run of its link would.
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <jansson.h>

#include "child_processes.h"
#include "foundation/data_buff.h"
#include "media_suite.h"
#include "testsite/test_site.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace err = videosite::err;
using testproc::noChildrenWithin;
using testproc::runningChildren;
using testfiles::videoPage;

// The generic page reader names a page's video after the page title ("Page 3 (1)").
std::string titleOf(int page)
{
    // SetUp serves page N under the title "Page N", so page 3 is expected to come back as "Page 3
    // (1)".
    return "Page " + std::to_string(page) + " (1)";
}

// Fixture for hinted info fetches. SetUp serves twenty video pages on the local test site and
// points the library at a logging wrapper around yt-dlp. TearDown puts the library properties back
// and checks that no child process is left behind. Tests add jobs, hint them with
// dlhpr_prefetchMediaUrlInfo, read answers through info() and count the links in each run through
// runSizes().
class InfoPrefetch : public testfiles::MediaSuite {
protected:

    void SetUp() override
    {
        ASSERT_TRUE(m_site.start(s_media));
        // Pages p1.html to p20.html exist, and the tests use up to page 20.
        for (int i = 1; i <= 20; ++i)
            m_site.addText(page(i), videoPage("Page " + std::to_string(i)), "text/html");
        // Every run is logged by a wrapper, so a test sees how links were shared out.
        m_runLog = s_media + "/runs-" + std::to_string(++s_serial) + ".log";
        const std::string wrapper = s_media + "/ytdlp-" + std::to_string(s_serial) + ".sh";
        // The wrapper appends its whole argument list as one line to m_runLog, then execs yt-dlp
        // with the same arguments. So each log line stands for exactly one run.
        std::ofstream(wrapper) << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << m_runLog << "'\nexec yt-dlp \"$@\"\n";
        ASSERT_EQ(chmod(wrapper.c_str(), 0700), 0);
        // The path property is global to the library, so every later job in this test runs through
        // the wrapper.
        ASSERT_EQ(dlhpr_setProperty("ytdlp.path", wrapper.c_str()), 0);
        // A 120-second limit keeps slow pages from timing out, except in the test that lowers it
        // on purpose.
        ASSERT_EQ(dlhpr_setProperty("ytdlp.timeLimit", "120"), 0);
    }

    void TearDown() override
    {
        // Properties outlive the test, so the path and limit are reset here for whichever test
        // runs next.
        dlhpr_setProperty("ytdlp.path", "");
        dlhpr_setProperty("ytdlp.timeLimit", "120");
        // A run still alive after 30 seconds means some run was not ended when its jobs went away.
        EXPECT_TRUE(noChildrenWithin(std::chrono::seconds(30))) << "a yt-dlp run outlived its test";
    }

    static std::string page(int i) { return "page/p" + std::to_string(i) + ".html"; }

    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in void functions.
    // The normalised link, type and flag are thrown away.
    static uint64_t addJob(const std::string& link)
    {
        sys::DataBuff normalised;
        int type = 0, flag = 0;
        uint64_t id = 0;
        EXPECT_EQ(dlhpr_addJob(link.c_str(), &normalised, &type, &flag, &id), 0) << link;
        return id;
    }

    // The job's result code and, on success, its title.
    static std::pair<int, std::string> info(uint64_t job, std::string* json = nullptr)
    {
        sys::DataBuff out;
        // On a nonzero code the title is left empty and no JSON is parsed.
        const int rc = dlhpr_getMediaUrlInfo(job, &out);
        if (rc != 0)
            return {rc, std::string()};
        if (json)
            *json = out.toString();
        json_error_t e;
        // jansson returns null for text it cannot parse, and json_object_get of null also returns
        // null. So a bad document gives an empty title rather than a crash.
        json_t* doc = json_loads(out.toString().c_str(), 0, &e);
        const char* title = json_string_value(json_object_get(doc, "title"));
        std::pair<int, std::string> result(rc, title ? title : "");
        json_decref(doc);
        return result;
    }

    // The runs the wrapper logged: how many links each was given.
    std::vector<int> runSizes() const
    {
        std::vector<int> sizes;
        std::ifstream in(m_runLog);
        std::string line;
        while (std::getline(in, line)) {
            // Links are counted only after the " -- " separator, so options before it are not
            // counted. A line without it counts as 0.
            const size_t dashes = line.find(" -- ");
            int links = 0;
            for (size_t pos = line.find(" http", dashes); pos != std::string::npos; pos = line.find(" http", pos + 1))
                ++links;
            sizes.push_back(dashes == std::string::npos ? 0 : links);
        }
        return sizes;
    }

    static int s_serial;
    testsite::CTestSite m_site;
    std::string m_runLog;
};

int InfoPrefetch::s_serial = 0;

TEST_F(InfoPrefetch, TwentyHintedLinksShareRunsAndFailuresKeepTheirOwnCodes)
{
    const std::string missing = m_site.url("page/missing.html");
    const std::string refused = "http://127.0.0.1:" + std::to_string(testsite::unusedPort()) + "/page/p1.html";
    // What lone runs answer, for comparison.
    std::string loneJson;
    // Lone runs come first, before any hint exists, to record the codes that single-link runs give
    // for a 404 page and for a refused connection.
    const int missingAlone = info(addJob(missing)).first;
    const int refusedAlone = info(addJob(refused)).first;
    // Page 1 is read here alone too. That is why it is requested twice in the final check.
    ASSERT_EQ(info(addJob(m_site.url(page(1))), &loneJson).first, 0);
    EXPECT_EQ(missingAlone, err::kPageNotFound);
    EXPECT_EQ(refusedAlone, err::kConnectionRefused);
    // Runs logged so far are lone runs and are skipped when the shared runs are examined.
    const size_t loneRuns = runSizes().size();

    std::vector<std::string> links;
    // Eighteen pages, with the missing link after page 5 and the refused link after page 12, make
    // twenty links in all.
    for (int i = 1; i <= 18; ++i) {
        links.push_back(m_site.url(page(i)));
        if (i == 5)
            links.push_back(missing);
        if (i == 12)
            links.push_back(refused);
    }
    std::vector<uint64_t> jobs;
    for (const std::string& link : links) {
        jobs.push_back(addJob(link));
        // Each job is hinted as soon as it is added, so the library can group the links into
        // shared runs.
        ASSERT_EQ(dlhpr_prefetchMediaUrlInfo(jobs.back()), 0);
    }
    // page counts only the good links, so titleOf(page) stays in step with link order across the
    // two failing links.
    int page = 0;
    for (size_t i = 0; i < jobs.size(); ++i) {
        std::string json;
        const auto [rc, title] = info(jobs[i], &json);
        if (links[i] == missing) {
            EXPECT_EQ(rc, missingAlone);
        } else if (links[i] == refused) {
            EXPECT_EQ(rc, refusedAlone);
        } else {
            ++page;
            EXPECT_EQ(rc, 0) << links[i];
            EXPECT_EQ(title, titleOf(page));
            if (page == 1) {
                // The shared run's JSON for page 1 must match the lone run's byte for byte.
                EXPECT_EQ(json, loneJson) << "a shared run answers as a lone run does";
            }
        }
        // Each job is removed once read, so later reads go on while earlier jobs are gone.
        dlhpr_removeJob(jobs[i]);
    }
    // Shared runs, plus one lone run for each link that got no answer in its run.
    const std::vector<int> sizes = runSizes();
    ASSERT_GT(sizes.size(), loneRuns);
    // Drops the three lone runs from the start of the log.
    const std::vector<int> shared(sizes.begin() + static_cast<long>(loneRuns), sizes.end());
    std::string shown;
    for (int n : shared)
        shown += std::to_string(n) + " ";
    SCOPED_TRACE("links per run: " + shown);
    // With twenty links, at most ten runs of at most ten links each are allowed.
    EXPECT_LE(shared.size(), 10u);
    int alone = 0;
    for (int n : shared) {
        EXPECT_LE(n, 10);
        alone += n == 1;
    }
    // The missing and refused links each get no answer in the shared run and are run again alone,
    // which gives at least two one-link runs.
    EXPECT_GE(alone, 2);
    // Every page was read once, by one run.
    for (int i = 1; i <= 18; ++i)
        EXPECT_EQ(m_site.requestCount(InfoPrefetch::page(i)), i == 1 ? 2 : 1) << i;
}

TEST_F(InfoPrefetch, RemovingOneJobEndsItsWaitAtOnceWhileTheOthersFinish)
{
    testsite::Fault slow;
    // A 60-second delay on page 3 keeps its run waiting well past the 15-second bound checked
    // below.
    slow.startDelay = std::chrono::seconds(60);
    m_site.setFault(page(3), slow);
    std::vector<uint64_t> jobs;
    for (int i = 1; i <= 5; ++i) {
        jobs.push_back(addJob(m_site.url(page(i))));
        dlhpr_prefetchMediaUrlInfo(jobs.back());
    }
    // The call for page 3 runs on another thread, because it blocks until its run answers or the
    // job goes away.
    auto stuck = std::async(std::launch::async, [&] { return info(jobs[2]).first; });
    // Its run reaches the slow page; then the job is removed.
    const auto reached = Clock::now() + std::chrono::seconds(60);
    // Polls for up to a minute until the run reaches page 3, so the removal below lands while the
    // run is stuck there.
    while (m_site.requestCount(page(3)) == 0 && Clock::now() < reached)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(m_site.requestCount(page(3)), 1);
    const auto removedAt = Clock::now();
    dlhpr_removeJob(jobs[2]);
    ASSERT_EQ(stuck.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(stuck.get(), err::kStopped);
    // The blocked call must end within 15 seconds of the removal, not after the page's delay.
    EXPECT_LT(Clock::now() - removedAt, std::chrono::seconds(15)) << "not the page's minute";
    // jobs[i] holds page i + 1, so the four other jobs still get their own titles.
    for (int i : {0, 1, 3, 4})
        EXPECT_EQ(info(jobs[i]).second, titleOf(i + 1));
    // Page 3 is still requested only once: the removed job is not fetched again.
    EXPECT_EQ(m_site.requestCount(page(3)), 1);
    for (int i : {0, 1, 3, 4})
        dlhpr_removeJob(jobs[i]);
}

TEST_F(InfoPrefetch, ALinkPastTheTimeLimitFailsAloneAndTheOthersGoOn)
{
    // An 8-second limit against page 2's 60-second delay forces that one link to time out.
    ASSERT_EQ(dlhpr_setProperty("ytdlp.timeLimit", "8"), 0);
    testsite::Fault slow;
    slow.startDelay = std::chrono::seconds(60);
    m_site.setFault(page(2), slow);
    std::vector<uint64_t> jobs;
    for (int i = 1; i <= 4; ++i) {
        jobs.push_back(addJob(m_site.url(page(i))));
        dlhpr_prefetchMediaUrlInfo(jobs.back());
    }
    EXPECT_EQ(info(jobs[0]).second, titleOf(1));
    const auto t0 = Clock::now();
    // Only page 2 fails, with kTimedOut, within 30 seconds. Pages 1, 3 and 4 still answer.
    EXPECT_EQ(info(jobs[1]).first, err::kTimedOut);
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(30));
    EXPECT_EQ(info(jobs[2]).second, titleOf(3));
    EXPECT_EQ(info(jobs[3]).second, titleOf(4));
    for (uint64_t job : jobs)
        dlhpr_removeJob(job);
}

TEST_F(InfoPrefetch, NothingIsFetchedForAWithdrawnHintAndNoRunOutlivesItsWaiters)
{
    testsite::Fault held;
    // hold keeps each request open until releaseHeld, so every run stays waiting on a page.
    held.hold = true;
    std::vector<uint64_t> jobs;
    for (int i = 1; i <= 8; ++i) {
        m_site.setFault(page(i), held);
        jobs.push_back(addJob(m_site.url(page(i))));
        dlhpr_prefetchMediaUrlInfo(jobs.back());
    }
    // The runs are waiting on the held pages; nobody will ask any more.
    const auto reached = Clock::now() + std::chrono::seconds(60);
    // Waiting until page 1 is requested shows that a run is underway before the hints are dropped.
    while (m_site.requestCount(page(1)) == 0 && Clock::now() < reached)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GT(runningChildren(), 0);
    for (size_t i = 0; i < jobs.size(); ++i)
        i % 2 ? dlhpr_withdrawPrefetch(jobs[i]) : dlhpr_removeJob(jobs[i]);
    // Every run must end on its own once it has no waiters, even though its pages are still held.
    EXPECT_TRUE(noChildrenWithin(std::chrono::seconds(30)));
    // Pages are released and faults cleared so the second half sees normal pages.
    m_site.releaseHeld();
    m_site.clearFaults();

    // A hint withdrawn at once fetches nothing: a later link's whole run passes without it.
    const uint64_t withdrawn = addJob(m_site.url(page(20)));
    dlhpr_prefetchMediaUrlInfo(withdrawn);
    // The hint is withdrawn before any run could pick it up.
    dlhpr_withdrawPrefetch(withdrawn);
    const uint64_t later = addJob(m_site.url(page(19)));
    dlhpr_prefetchMediaUrlInfo(later);
    EXPECT_EQ(info(later).second, titleOf(19));
    // The later job's run answered without touching page 20, so the withdrawn hint fetched
    // nothing.
    EXPECT_EQ(m_site.requestCount(page(20)), 0);
    // The job itself still answers when asked, by a run of its own.
    EXPECT_EQ(info(withdrawn).second, titleOf(20));
    // The odd-indexed jobs were only withdrawn, so they still exist and are removed here.
    for (size_t i = 1; i < jobs.size(); i += 2)
        dlhpr_removeJob(jobs[i]);
    dlhpr_removeJob(withdrawn);
    dlhpr_removeJob(later);
}

TEST_F(InfoPrefetch, AHintForAnUnknownJobIsRefused)
{
    // Job id 0 is never handed out, so a hint for it is refused.
    EXPECT_EQ(dlhpr_prefetchMediaUrlInfo(0), err::kUnknownJob);
    const uint64_t job = addJob(m_site.url(page(1)));
    dlhpr_removeJob(job);
    // A hint for a removed job is refused, but withdrawing that hint still returns 0.
    EXPECT_EQ(dlhpr_prefetchMediaUrlInfo(job), err::kUnknownJob);
    EXPECT_EQ(dlhpr_withdrawPrefetch(job), 0);
}

} // namespace

namespace {

// A stand-in for yt-dlp that answers without a network: one line per link, but in a run of
// several links the second link's line is missing, so the lines after it are out of step.
TEST(InfoPrefetchLines, AnAnswerIsNeverHandedToAnotherLink)
{
    const std::string folder = testsite::makeTempFolder("info_prefetch_lines");
    const std::string program = folder + "/answers.sh";
    // The script skips the arguments up to "--" and then prints one line per link, with title and
    // original_url both set to that link. In a run of more than one link it leaves out the second
    // link's line. Each job must still get the answer carrying its own link, so answers must not
    // be matched to links by line position. The second link must also still get an answer of its
    // own.
    std::ofstream(program) << "#!/bin/sh\n"
                              "while [ \"$1\" != \"--\" ]; do shift; done; shift\n"
                              "total=$#; n=0\n"
                              "for link in \"$@\"; do\n"
                              "  n=$((n+1))\n"
                              "  if [ $total -gt 1 ] && [ $n -eq 2 ]; then continue; fi\n"
                              "  printf '{\"title\":\"%s\",\"original_url\":\"%s\",\"url\":\"http://127.0.0.1:9/v.mp4\","
                              "\"ext\":\"mp4\"}\\n' \"$link\" \"$link\"\n"
                              "done\n";
    ASSERT_EQ(chmod(program.c_str(), 0700), 0);
    ASSERT_EQ(dlhpr_setProperty("ytdlp.path", program.c_str()), 0);
    std::vector<std::string> links;
    std::vector<uint64_t> jobs;
    for (const char* name : {"a", "b", "c", "d"}) {
        links.push_back(std::string("http://127.0.0.1:9/") + name);
        sys::DataBuff normalised;
        int type = 0, flag = 0;
        uint64_t job = 0;
        ASSERT_EQ(dlhpr_addJob(links.back().c_str(), &normalised, &type, &flag, &job), 0);
        jobs.push_back(job);
        dlhpr_prefetchMediaUrlInfo(job);
    }
    for (size_t i = 0; i < jobs.size(); ++i) {
        sys::DataBuff out;
        ASSERT_EQ(dlhpr_getMediaUrlInfo(jobs[i], &out), 0) << links[i];
        json_error_t e;
        json_t* doc = json_loads(out.toString().c_str(), 0, &e);
        const char* title = json_string_value(json_object_get(doc, "title"));
        EXPECT_EQ(std::string(title ? title : ""), links[i]);
        json_decref(doc);
        dlhpr_removeJob(jobs[i]);
    }
    // The path is reset so later tests do not run this script.
    dlhpr_setProperty("ytdlp.path", "");
    EXPECT_TRUE(noChildrenWithin(std::chrono::seconds(30)));
}

// An answer fetched before the user changed the program's settings is not used: the call
// answers as a lone run with the new settings would.
TEST(InfoPrefetchLines, AnAnswerFromEarlierSettingsIsFetchedAgain)
{
    const std::string folder = testsite::makeTempFolder("info_prefetch_settings");
    // Each script touches name.ran when it starts and answers every link with title name. The .ran
    // file shows which script ran, and the title shows which answer was handed back.
    const auto program = [&](const std::string& name) {
        const std::string path = folder + "/" + name + ".sh";
        std::ofstream(path) << "#!/bin/sh\n"
                               "touch '" << folder << "/" << name << ".ran'\n"
                               "while [ \"$1\" != \"--\" ]; do shift; done; shift\n"
                               "for link in \"$@\"; do\n"
                               "  printf '{\"title\":\"" << name << "\",\"url\":\"http://127.0.0.1:9/v.mp4\","
                               "\"ext\":\"mp4\"}\\n'\n"
                               "done\n";
        EXPECT_EQ(chmod(path.c_str(), 0700), 0);
        return path;
    };
    const std::string before = program("before");
    const std::string after = program("after");
    ASSERT_EQ(dlhpr_setProperty("ytdlp.path", before.c_str()), 0);
    sys::DataBuff normalised, out;
    int type = 0, flag = 0;
    uint64_t job = 0;
    ASSERT_EQ(dlhpr_addJob("http://127.0.0.1:9/a", &normalised, &type, &flag, &job), 0);
    dlhpr_prefetchMediaUrlInfo(job);
    const auto end = Clock::now() + std::chrono::seconds(30);
    // Waits for up to 30 seconds until the hinted run has started under the old path.
    while (!std::ifstream(folder + "/before.ran") && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(dlhpr_setProperty("ytdlp.path", after.c_str()), 0);
    ASSERT_EQ(dlhpr_getMediaUrlInfo(job, &out), 0);
    // The answer must come from the "after" script, so the hinted result fetched under the earlier
    // settings is thrown away.
    EXPECT_NE(out.toString().find("\"after\""), std::string::npos) << out.toString();
    dlhpr_removeJob(job);
    dlhpr_setProperty("ytdlp.path", "");
}

} // namespace
