// The helper's queue, worker, detection and stop operations, against the stand-in of the
// video download library.
#include "engine/download_helper.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/engine_errors.h"
#include "engine_test_support.h"
#include "fake/fake_dlhpr.h"
#include "foundation/config_file.h"
#include "temp_dir.h"
#include "testsupport_items.h"

namespace {

using enginetest::cancelReturnsWithin;
using enginetest::Event;
using enginetest::SignalRecorder;
using enginetest::waitUntil;

class HelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        enginetest::ensureApp();
        fakevs::reset();
        settings.setString("OriginalTitleInOutFN", "1");
    }

    // Playlist 90 of entries 11 and 12, which the library knows, and 13, whose detection
    // fails with code 1007.
    static SpSItem playlistWithAFailingEntry()
    {
        fakevs::setMediaInfo(11, infoJson("one", {{18, 1}}));
        fakevs::setMediaInfo(12, infoJson("two", {{18, 1}}));
        // Entry 13 has no media information, only an error, so each run over this playlist reports
        // one Error with code 1007 for it.
        fakevs::setMediaInfoError(13, 1007);
        return makePlaylist(90, {11, 12, 13});
    }

    // A transfer that goes on until it is stopped.
    static fakevs::DownloadScript hanging()
    {
        fakevs::DownloadScript script;
        script.hang = true;
        return script;
    }

    // Downloads item, whose transfer (of makeDownloadItem's stream) follows script; true
    // once its first progress arrived.
    static bool startDownload(CDownloadHelper& helper, SignalRecorder& rec, SpSItem& item,
                              const fakevs::DownloadScript& script)
    {
        // The script is keyed by the stream URL and set before download queues the item, so the
        // worker finds it when the transfer starts.
        fakevs::setDownloadScript("http://media/18", script);
        helper.download(item);
        return rec.waitFor(Event::Progress);
    }

    // Pauses item as the main window does, its state first; true once the run said it ended.
    static bool pauseUntilTheRunEnds(CDownloadHelper& helper, SignalRecorder& rec, SpSItem& item)
    {
        // The state goes first and pause second, in that order, as the main window does; the Full
        // event marks the end of the run.
        item->state = kItemStopped;
        helper.pause(item);
        return rec.waitFor(Event::Full);
    }

    ConfigFile settings;
    testfiles::TempDir m_tmp;
    const std::string folder = m_tmp.path();
};

// True once a media-information lookup for job has entered its gate, that is, once a closed gate
// holds the worker on that job; false if fakevs::waitFor gives up.
bool inGate(uint64_t job)
{
    return fakevs::waitFor([job] {
        for (uint64_t j : fakevs::enteredGates())
            if (j == job)
                return true;
        return false;
    });
}

TEST_F(HelperTest, DetectionFillsTheItemAndSignals)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    // The title holds "&amp;" and the test expects "Clip & more"; of the streams 18, 22 and 140,
    // the 360 default resolution set below leads to itag 18 being selected.
    fakevs::setMediaInfo(500, infoJson("Clip &amp; more", {{18, 1}, {22, 1}, {140, 11}}));
    fakevs::setCcUrls(500, "http://h/cc?lang=en\nhttp://h/cc?lang=de");
    // The item starts with id 0; detection registers a job in the library, here 500, and the item
    // and the Detected event take that id.
    auto item = createSItem(0);
    item->url = "http://site/watch";
    helper.setDefaultResolution(360);
    helper.setCaptionFlag(true);
    helper.detect(item);

    ASSERT_TRUE(rec.waitFor(Event::Detected));
    const Event e = rec.of(Event::Detected).front();
    EXPECT_EQ(e.taskId, 500u) << "the registered job replaces the task id";
    EXPECT_EQ(item->id, 500u);
    EXPECT_EQ(item->itemType, 2);
    EXPECT_EQ(item->state, kItemDetected);
    EXPECT_EQ(item->selectedItag, 18);
    EXPECT_EQ(item->title.toStdString(), "Clip & more");
    EXPECT_FALSE(item->imagePath.isEmpty());
    EXPECT_EQ(item->ccUrls.size(), 2u);
    EXPECT_EQ(helper.state(), CDownloadHelper::kDetected);
    // The signal arrives before the worker has finished, so idleness is awaited separately.
    ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));
    EXPECT_EQ(rec.count(Event::Error), 0);
    EXPECT_EQ(rec.count(Event::Full), 0) << "a run that ends with a detection sends no full completion";
}

TEST_F(HelperTest, DetectionFailuresReachTheErrorSignalWithTheirCode)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    // Five inputs that each end differently: a link whose registration fails with 100001, a lookup
    // error 1002, a document that is not JSON, a live RTMP document and a document with no
    // streams.
    fakevs::setAddJobError("notalink", 100001);
    fakevs::setMediaInfoError(2, 1002);
    fakevs::setMediaInfo(3, "<html>");
    fakevs::setMediaInfo(4, R"({"title":"live","isRtmp":1})");
    fakevs::setMediaInfo(5, infoJson("no streams", {}));

    auto unregistered = createSItem(0);
    unregistered->url = "notalink";
    std::vector<SpSItem> items = {unregistered, makeItem(2), makeItem(3), makeItem(4), makeItem(5)};
    for (auto& item : items)
        helper.detect(item);
    // Only item 5 is detected; the other four each give one Error, in queue order.
    ASSERT_TRUE(rec.waitFor(Event::Detected));
    ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));

    const auto errors = rec.of(Event::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0].code, 100001) << "a failed job registration is reported";
    EXPECT_EQ(errors[1].code, 1002);
    EXPECT_EQ(errors[1].childId, 2u);
    // The "<html>" document is reported as engine::err::kNoInfo and the isRtmp one as
    // engine::err::kRtmp.
    EXPECT_EQ(errors[2].code, engine::err::kNoInfo);
    EXPECT_EQ(errors[3].code, engine::err::kRtmp);
    EXPECT_EQ(items[4]->selectedItag, -1) << "a document without streams selects nothing";
}

TEST_F(HelperTest, QueueOrderPutsAResumeFirst)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    for (uint64_t job : {1, 2, 3})
        fakevs::setMediaInfo(job, infoJson("t", {{18, 1}}));
    // Gate 1 holds the worker inside job 1's lookup, so the calls below all queue behind it.
    fakevs::closeGate(1);
    auto a = makeItem(1), b = makeItem(2), c = makeItem(3), paused = makeItem(4);
    helper.detect(a);
    ASSERT_TRUE(inGate(1));
    EXPECT_FALSE(helper.isIdle());
    helper.detect(b);
    helper.detect(c);
    helper.resume(paused); // has no transfer: fails at once, but first
    fakevs::openGate(1);

    ASSERT_TRUE(rec.waitFor(Event::Detected, 3));
    // Lookups ran for 1, 2 and 3 only; item 4 was resumed, not detected.
    EXPECT_EQ(fakevs::infoCalls(), (std::vector<uint64_t>{1, 2, 3}));
    std::vector<uint64_t> order;
    for (const Event& e : rec.events) {
        if (e.kind == Event::Detected || e.kind == Event::Error)
            order.push_back(e.childId);
    }
    // Item 4 is reported right after item 1, ahead of 2 and 3 that were queued before it, so a
    // resume goes to the front of the queue.
    EXPECT_EQ(order, (std::vector<uint64_t>{1, 4, 2, 3}));
}

TEST_F(HelperTest, CancelOfAQueuedItemRemovesOnlyItsTask)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    for (uint64_t job : {1, 2, 3})
        fakevs::setMediaInfo(job, infoJson("t", {{18, 1}}));
    fakevs::closeGate(1);
    auto a = makeItem(1), b = makeItem(2), c = makeItem(3);
    helper.detect(a);
    ASSERT_TRUE(inGate(1));
    helper.detect(b);
    helper.detect(c);
    // b is cancelled while still waiting in the queue behind a, which is held in its gate.
    helper.cancel(b);
    fakevs::openGate(1);
    ASSERT_TRUE(rec.waitFor(Event::Detected, 2));
    ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));
    // The lookup for job 2 never happened, while a and c went on normally.
    EXPECT_EQ(fakevs::infoCalls(), (std::vector<uint64_t>{1, 3}));
    EXPECT_TRUE(fakevs::removedJobs().empty()) << "nothing running was stopped";
}

TEST_F(HelperTest, CancelDuringDetectionReturnsAtOnceAndTheQueueGoesOn)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    fakevs::setMediaInfo(2, infoJson("next", {{18, 1}}));
    fakevs::closeGate(1); // a yt-dlp run that would never end by itself
    auto stuck = makeItem(1), next = makeItem(2);
    helper.detect(stuck);
    helper.detect(next);
    ASSERT_TRUE(inGate(1));

    // The gate never opens, yet cancel must return within fifteen seconds and remove the running
    // job 1 from the library.
    EXPECT_TRUE(cancelReturnsWithin(helper, stuck, std::chrono::seconds(15)));
    EXPECT_EQ(fakevs::removedJobs(), (std::vector<uint64_t>{1}));

    // After the cancel the worker goes on with item 2, the next in the queue.
    ASSERT_TRUE(rec.waitFor(Event::Detected));
    EXPECT_EQ(rec.of(Event::Detected).front().childId, 2u);
    ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));
    EXPECT_EQ(rec.count(Event::Error), 0) << "a cancelled detection reports nothing";
}

TEST_F(HelperTest, StopAllEmptiesTheQueueAndEndsQuietly)
{
    // Held in a unique_ptr so the helper can be destroyed in the middle of the test through reset.
    auto helper = std::make_unique<CDownloadHelper>(&settings, 1);
    SignalRecorder rec(*helper);
    fakevs::closeGate(1);
    auto a = makeItem(1), b = makeItem(2), c = makeItem(3);
    helper->detect(a);
    helper->detect(b);
    helper->detect(c);
    ASSERT_TRUE(inGate(1));
    // Called while job 1 is held in its gate and jobs 2 and 3 are queued.
    helper->stopAll();
    ASSERT_TRUE(waitUntil([&] { return helper->isIdle(); }));
    // Only job 1 was looked up; the queued tasks were dropped without a lookup.
    EXPECT_EQ(fakevs::infoCalls(), (std::vector<uint64_t>{1}));
    // Drain what the worker sent, then check nothing announced completion.
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(rec.count(Event::Detected), 0);
    EXPECT_EQ(rec.count(Event::Full), 0);
    EXPECT_EQ(rec.count(Event::Error), 0);

    // Closing while a detection runs does not hang either.
    fakevs::closeGate(7);
    auto d = makeItem(7);
    helper->detect(d);
    ASSERT_TRUE(inGate(7));
    const auto start = std::chrono::steady_clock::now();
    // Destroying the helper while job 7 is held in its gate must finish within fifteen seconds.
    helper.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

TEST_F(HelperTest, NoTaskIsLostWhileTheWorkerEnds)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    // Every detection fails at once (no information), so runs end and start constantly.
    constexpr int kTasks = 1500;
    std::vector<SpSItem> items;
    for (int i = 0; i < kTasks; ++i) {
        // Ids 10 to 1509 have no media information set, so each task ends with an error right
        // away.
        items.push_back(makeItem(static_cast<uint32_t>(10 + i)));
        helper.detect(items.back());
        // Yields from 0 to 63 times after each detect, varying the gap so that some tasks arrive
        // while the worker is running and others just as it ends its run.
        for (int spin = 0; spin < i % 64; ++spin)
            std::this_thread::yield();
    }
    // Each of the 1500 tasks must give exactly one Error within sixty seconds; a smaller count
    // shows a task that never ran.
    ASSERT_TRUE(waitUntil([&] { return rec.count(Event::Error) == kTasks; }, 60000))
        << rec.count(Event::Error) << " of " << kTasks;
    EXPECT_TRUE(waitUntil([&] { return helper.isIdle(); }));
}

TEST_F(HelperTest, PlaylistDetectionWalksEveryEntry)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto list = playlistWithAFailingEntry();
    // Entry 12 is unchecked, yet it is still detected; entry 13 fails.
    list->children[1]->checked = 0;
    helper.detect(list);
    ASSERT_TRUE(rec.waitFor(Event::PlaylistDetected));
    EXPECT_EQ(rec.of(Event::PlaylistDetected).front().taskId, 90u);
    EXPECT_EQ(rec.count(Event::Detected), 2) << "unchecked entries are detected too";
    // The one Error names entry 13 as the child and playlist 90 as the task.
    ASSERT_EQ(rec.count(Event::Error), 1);
    EXPECT_EQ(rec.of(Event::Error).front().childId, 13u);
    EXPECT_EQ(rec.of(Event::Error).front().taskId, 90u);
}

TEST_F(HelperTest, PlaylistDownloadSkipsUncheckedAndFailedEntries)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto list = playlistWithAFailingEntry();
    for (auto& child : list->children) {
        child->outputFolder = folder;
        // Left from an earlier detection: a failed re-detection must not download it.
        child->streams[18] = streamOf(18, 1, "http://old/18");
        child->selectedItag = 18;
    }
    list->children[1]->checked = 0;
    helper.download(list);
    ASSERT_TRUE(rec.waitFor(Event::Full));
    EXPECT_EQ(rec.count(Event::PlaylistDownloaded), 1);
    EXPECT_EQ(rec.count(Event::Downloaded), 1);
    const auto downloads = fakevs::downloads();
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0].url, "http://media/18") << "entry 11 with its fresh streams";
    const auto errors = rec.of(Event::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The one Error is entry 13's lookup failure, with code 1007 kept.
    EXPECT_EQ(errors[0].code, 1007);
}

// An entry that cannot be registered is reported as itself (it has no id yet), never under
// the entry before it, and is marked failed; the run goes on to the next entry.
TEST_F(HelperTest, AnEntryThatCannotBeRegisteredIsTheOneThatFails)
{
    for (bool download : {false, true}) {
        SCOPED_TRACE(download ? "download" : "detection");
        fakevs::reset();
        CDownloadHelper helper(&settings, 1);
        SignalRecorder rec(helper);
        fakevs::setMediaInfo(11, infoJson("one", {{18, 1}}));
        fakevs::setMediaInfo(12, infoJson("two", {{18, 1}}));
        // The middle entry has id 0, so it must be registered during the run, and its registration
        // fails with 100001.
        auto list = makePlaylist(90, {11, 0, 12});
        SpSItem unregistered = list->children[1];
        unregistered->url = "http://site/gone";
        fakevs::setAddJobError(unregistered->url, 100001);
        for (auto& child : list->children)
            child->outputFolder = folder;
        if (download)
            helper.download(list);
        else
            helper.detect(list);
        ASSERT_TRUE(rec.waitFor(download ? Event::PlaylistDownloaded : Event::PlaylistDetected));
        const auto errors = rec.of(Event::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].taskId, 90u);
        EXPECT_EQ(errors[0].childId, 0u) << "not the entry before it";
        EXPECT_EQ(errors[0].code, 100001);
        EXPECT_EQ(unregistered->state, kItemFailed);
        EXPECT_EQ(unregistered->errorCode, 100001u);
        EXPECT_NE(list->children[0]->state, kItemFailed);
        // Entries 11 and 12 both complete, so the failed entry does not end the run.
        EXPECT_EQ(rec.count(download ? Event::Downloaded : Event::Detected), 2);
        ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));
    }
}

TEST_F(HelperTest, PausingAPlaylistEntryEndsTheWholeRunAndTheQueueGoesOn)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    fakevs::setMediaInfo(11, infoJson("one", {{18, 1}}));
    // Only stream 18 has the hanging script, so entry 11's transfer is the one that never ends by
    // itself.
    fakevs::setMediaInfo(12, infoJson("two", {{22, 1}}));
    fakevs::setDownloadScript("http://media/18", hanging());
    auto list = makePlaylist(90, {11, 12});
    for (auto& child : list->children)
        child->outputFolder = folder;
    auto next = makeItem(3);
    fakevs::setMediaInfo(3, infoJson("after", {{18, 1}}));
    helper.download(list);
    // Queued behind the playlist run; it must still run after that run is paused.
    helper.detect(next);
    ASSERT_TRUE(rec.waitFor(Event::Progress));

    SpSItem entry = list->children[0];
    entry->state = kItemStopped;
    // Pausing entry 11 after its first progress ends the whole playlist run, not just that entry.
    helper.pause(entry);
    ASSERT_TRUE(rec.waitFor(Event::Detected, 2)) << "the next queued task runs";
    ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));
    std::vector<uint64_t> detected;
    for (const Event& e : rec.of(Event::Detected))
        detected.push_back(e.childId);
    EXPECT_EQ(detected, (std::vector<uint64_t>{11, 3})) << "the second entry is not even detected";
    EXPECT_EQ(fakevs::downloads().size(), 1u) << "the second entry is not downloaded";
    // The transfer was paused, not stopped, and no completion or error was reported for the
    // playlist.
    EXPECT_TRUE(fakevs::downloads()[0].paused);
    EXPECT_EQ(rec.count(Event::PlaylistDownloaded), 0);
    EXPECT_EQ(rec.count(Event::Downloaded), 0);
    EXPECT_EQ(rec.count(Event::Error), 0);
}

TEST_F(HelperTest, PauseEndsTheTaskAndARestartStopsTheOldTransfer)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto item = makeDownloadItem(1, folder, "paused clip");
    ASSERT_TRUE(startDownload(helper, rec, item, hanging()));
    ASSERT_TRUE(fakevs::waitFor([] { return !fakevs::downloads().empty(); }));

    item->state = kItemStopped; // as the main window does before pausing
    const auto start = std::chrono::steady_clock::now();
    helper.pause(item);
    // pause must return within fifteen seconds even though the transfer hangs.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    ASSERT_TRUE(rec.waitFor(Event::Full)) << "the run ends, and says so";
    // Paused and not stopped, so the transfer could still be resumed.
    EXPECT_TRUE(fakevs::downloads()[0].paused);
    EXPECT_FALSE(fakevs::downloads()[0].stopped);
    EXPECT_EQ(rec.count(Event::Downloaded), 0);
    EXPECT_EQ(rec.count(Event::Error), 0);
    // After the pause the item keeps its transfer id in nDownloadVideoId, and that id is nonzero.
    const uint32_t oldId = item->nDownloadVideoId;
    EXPECT_NE(oldId, 0u);

    // Downloading again starts a new transfer; the paused one is never resumed.
    fakevs::setDownloadScript("http://media/18", fakevs::DownloadScript());
    item->state = kItemDownloading;
    helper.download(item);
    ASSERT_TRUE(rec.waitFor(Event::Downloaded));
    const auto downloads = fakevs::downloads();
    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_TRUE(downloads[0].stopped) << "the paused transfer was dropped";
    EXPECT_TRUE(downloads[1].completed);
    // The item now follows the new transfer, and its audio id is 0.
    EXPECT_EQ(item->nDownloadVideoId, downloads[1].id);
    EXPECT_EQ(item->nDownloadAudioId, 0u);
}

TEST_F(HelperTest, StaleAudioIdOfAnEarlierDownloadIsNeverPolled)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto item = makeDownloadItem(1, folder, "clip");
    item->nDownloadAudioId = 4242; // left by an earlier download that stopped in its sound phase
    helper.download(item);
    ASSERT_TRUE(rec.waitFor(Event::Downloaded));
    // The download cleared the stale id 4242, and no error came from it.
    EXPECT_EQ(item->nDownloadAudioId, 0u);
    EXPECT_EQ(rec.count(Event::Error), 0);

    // A pause now acts on the live transfer id, not the stale one.
    EXPECT_EQ(item->nDownloadVideoId, fakevs::downloads().back().id);
}

TEST_F(HelperTest, CancelOfTheRunningDownloadStopsItsTransfer)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto item = makeDownloadItem(1, folder, "to cancel");
    ASSERT_TRUE(startDownload(helper, rec, item, hanging()));
    // Cancelling a hanging download returns within fifteen seconds and stops the transfer instead
    // of pausing it.
    EXPECT_TRUE(cancelReturnsWithin(helper, item, std::chrono::seconds(15)));
    EXPECT_TRUE(fakevs::downloads()[0].stopped);
    ASSERT_TRUE(waitUntil([&] { return helper.isIdle(); }));
    // Waits 100 ms so that signals the worker already sent are delivered before they are counted.
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(rec.count(Event::Downloaded), 0);
    EXPECT_EQ(rec.count(Event::Error), 0);
    EXPECT_EQ(rec.count(Event::Full), 0) << "a stopped run ends quietly";
}

TEST_F(HelperTest, CancelOfAPausedItemDropsItsTransfer)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    auto item = makeDownloadItem(1, folder, "paused");
    ASSERT_TRUE(startDownload(helper, rec, item, hanging()));
    ASSERT_TRUE(pauseUntilTheRunEnds(helper, rec, item));
    helper.cancel(item); // removed from the list while paused
    // Cancelling an item whose run has already ended still stops its paused transfer in the
    // library.
    EXPECT_TRUE(fakevs::downloads()[0].stopped);
}

TEST_F(HelperTest, ResumeContinuesAPausedTransfer)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    fakevs::DownloadScript slow;
    // So many polls that the transfer is still running when it is paused.
    slow.pollsToComplete = 1000000;
    auto item = makeDownloadItem(1, folder, "resumed");
    ASSERT_TRUE(startDownload(helper, rec, item, slow));
    ASSERT_TRUE(pauseUntilTheRunEnds(helper, rec, item));

    fakevs::setDownloadScript("http://media/18", fakevs::DownloadScript());
    item->state = kItemDownloading;
    // resume continues the paused transfer, while download in the pause test above started a new
    // one.
    helper.resume(item);
    ASSERT_TRUE(rec.waitFor(Event::Downloaded));
    const auto downloads = fakevs::downloads();
    ASSERT_EQ(downloads.size(), 1u) << "the same transfer went on";
    EXPECT_TRUE(downloads[0].resumed);
    EXPECT_TRUE(downloads[0].completed);
}

TEST_F(HelperTest, ProgressIsClampedAndErrorsKeepTheirCode)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    fakevs::DownloadScript over;
    // The fake reports -5 percent; every Progress must still lie between 0 and 100, and the last
    // one must be exactly 100.
    over.percent = -5.0; // nonsense from the transfer layer
    over.pollsToComplete = 3;
    fakevs::setDownloadScript("http://media/18", over);
    auto item = makeDownloadItem(1, folder, "over");
    helper.download(item);
    ASSERT_TRUE(rec.waitFor(Event::Downloaded));
    for (const Event& e : rec.of(Event::Progress)) {
        EXPECT_GE(e.progress, 0.0);
        EXPECT_LE(e.progress, 100.0);
    }
    EXPECT_EQ(rec.of(Event::Progress).back().progress, 100.0);

    fakevs::DownloadScript failing;
    // The second transfer fails at its second poll with code 105404, and the Error must carry that
    // same code.
    failing.errorAtPoll = 2;
    failing.errorCode = 105404;
    fakevs::setDownloadScript("http://media/18", failing);
    auto second = makeDownloadItem(2, folder, "fails");
    helper.download(second);
    ASSERT_TRUE(rec.waitFor(Event::Error));
    EXPECT_EQ(rec.of(Event::Error).front().code, 105404);
    // Two Full events, one for each run; after the failed run the helper's state is kPollFailed.
    ASSERT_TRUE(rec.waitFor(Event::Full, 2));
    EXPECT_EQ(rec.count(Event::Downloaded), 1);
    EXPECT_EQ(helper.state(), CDownloadHelper::kPollFailed);
}

TEST_F(HelperTest, APausedItemWaitsWithoutAskingTheLibrary)
{
    CDownloadHelper helper(&settings, 1);
    SignalRecorder rec(helper);
    fakevs::DownloadScript slow;
    slow.pollsToComplete = 4;
    auto item = makeDownloadItem(1, folder, "held");
    ASSERT_TRUE(startDownload(helper, rec, item, slow));

    item->state = kItemStopped; // paused by the user, with no pause of the transfer
    waitUntil([] { return false; }, 400); // a poll already under way ends
    const int polled = fakevs::getProgressCalls();
    waitUntil([] { return false; }, 600);
    // Between the two waits the count of getProgress calls must not change while the item is
    // stopped.
    EXPECT_EQ(fakevs::getProgressCalls(), polled) << "a paused item is not polled";
    EXPECT_EQ(rec.count(Event::Downloaded), 0);

    // Setting the state back makes the helper poll again, and the transfer completes within its
    // four polls.
    item->state = kItemDownloading;
    ASSERT_TRUE(rec.waitFor(Event::Downloaded));
    EXPECT_EQ(rec.count(Event::Error), 0);
}

TEST_F(HelperTest, ADivisorSlowsTheShownProgressAndARampCatchesUp)
{
    // The second constructor argument is 2, the divisor this test expects to be applied to the
    // shown progress.
    CDownloadHelper helper(&settings, 2);
    SignalRecorder rec(helper);
    fakevs::DownloadScript quarters;
    quarters.pollsToComplete = 4; // 25, 50 and 75 percent, then done
    fakevs::setDownloadScript("http://media/18", quarters);
    auto item = makeDownloadItem(1, folder, "slowed");
    helper.download(item);
    ASSERT_TRUE(rec.waitFor(Event::Downloaded));

    std::vector<double> shown;
    for (const Event& e : rec.of(Event::Progress))
        shown.push_back(e.progress);
    ASSERT_GE(shown.size(), 5u);
    // The transfer reports 25, 50 and 75 percent, which are shown as 12.5, 25 and 37.5.
    EXPECT_EQ(std::vector<double>(shown.begin(), shown.begin() + 3), (std::vector<double>{12.5, 25.0, 37.5}))
        << "the transfer's progress divided by two";
    EXPECT_EQ(shown.back(), 100.0);
    int ramp = 0;
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i], shown[i - 1]) << "the shown progress never goes back";
        // Counts shown values strictly between 37.5 and 100; these appear only after the transfer
        // has ended, so at least two of them means the rest came in steps and not as one jump.
        ramp += shown[i] > 37.5 && shown[i] < 100.0;
    }
    EXPECT_GE(ramp, 2) << "the rest comes in steps after the transfer ended";
}

} // namespace
