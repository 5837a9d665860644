// The conversion queue and its jobs on the real transcoder library: every shipped preset
// converts and tags through the queue, at most four jobs run, waiting and running jobs are
// cancelled, failures and stops keep the user's files, and shutdown waits for every job.
#include "engine/conv_helper.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "conversion_test_support.h"
#include "engine/media_utils.h"
#include "media/media_input.h"
#include "media/transcoder.h"
#include "zorvat/zorvat.h"

using convtest::Event;
using convtest::QueueRecorder;
using convtest::TempDir;
using convtest::waitUntil;
using testfiles::probeMedia;
using testfiles::SMediaProbe;

namespace {

using PresetPtr = Tier0::TSmartPtr<Zorvat::IPreset>;
using DictPtr = Tier0::TSmartPtr<Tier0::IDictionary>;

// Non-ASCII letters, a long dash and embedded quotes, so the tag round trip is checked beyond
// plain ASCII.
const std::string kTitle = "Grüße — a \"title\"";
// Written as the comment tag and compared after each conversion.
const std::string kComment = "saffrel.example";

// Clips shared by every test of this file, made once.
class ConvQueue : public ::testing::Test {
protected:
    // Clips go under $TMPDIR, or /tmp when that is unset or empty, in one folder shared by the
    // whole suite and removed in TearDownTestSuite.
    static void SetUpTestSuite()
    {
        convtest::ensureApp();
        const char* base = std::getenv("TMPDIR");
        s_clips = std::string(base && *base ? base : "/tmp") + "/conversion_clips";
        std::filesystem::create_directories(s_clips);
        s_short = s_clips + "/short.mp4";
        s_long = s_clips + "/long.mp4";
        s_cover = s_clips + "/cover.jpg";
        // The 2 s clip keeps quick jobs short; the 20 s 640x360 clip keeps jobs running long
        // enough to be seen waiting, cancelled or stopped.
        ASSERT_TRUE(convtest::makeClip(s_short, 2.0));
        ASSERT_TRUE(convtest::makeClip(s_long, 20.0, "640x360"));
        ASSERT_TRUE(convtest::makeCover(s_cover));
    }
    static void TearDownTestSuite()
    {
        std::error_code ec;
        // Removal errors go into ec and are ignored.
        std::filesystem::remove_all(s_clips, ec);
    }

    // Each test gets its own video preset, so a test that changes or drops presets does not affect
    // the next.
    void SetUp() override { ASSERT_TRUE(createMacPreset(&m_videoPreset, false)); }

    // A job with tags, queued at the back; the test keeps a reference to look at it.
    ConvHelper::ItemPtr add(ConvHelper& queue, unsigned long id, const std::string& input, const std::string& output,
                            Zorvat::IPreset* preset, bool tags = true)
    {
        // Tags are set before addItem, because the four-running test shows a job may start inside
        // addItem when a place is free.
        ConvHelper::ItemPtr item = queue.createItem(id, input, output, preset);
        if (tags) {
            item->setTagTitle(kTitle);
            item->setTagComments(kComment);
            item->setTagArtwork(s_cover);
        }
        queue.addItem(item, false);
        return item;
    }

    // Jobs 1 to count converting the long clip to out<id>.mov in dir, queued in order;
    // tagged(id) says which carry tags.
    std::vector<ConvHelper::ItemPtr> addLongJobs(ConvHelper& queue, const TempDir& dir, unsigned long count,
                                                 const std::function<bool(unsigned long)>& tagged)
    {
        std::vector<ConvHelper::ItemPtr> items;
        // Ids start at 1 and follow the returned vector, so items[i] is job i + 1, e.g. items[4]
        // is job 5.
        for (unsigned long id = 1; id <= count; ++id)
            items.push_back(add(queue, id, s_long, dir.file("out" + std::to_string(id) + ".mov"),
                                m_videoPreset.get(), tagged(id)));
        return items;
    }

    static bool noTemporaryFiles(const TempDir& dir)
    {
        // A name containing "-tmp" or ".part" counts as left behind; the first such name is
        // reported and ends the scan.
        for (const std::string& name : dir.names()) {
            if (name.find("-tmp") != std::string::npos || name.find(".part") != std::string::npos) {
                ADD_FAILURE() << "left behind: " << name;
                return false;
            }
        }
        return true;
    }

    // Set once in SetUpTestSuite and only read by the tests.
    static std::string s_clips, s_short, s_long, s_cover;
    PresetPtr m_videoPreset;
};

std::string ConvQueue::s_clips, ConvQueue::s_short, ConvQueue::s_long, ConvQueue::s_cover;

int32_t dictInt(Tier0::IDictionary* dict, const char* key)
{
    Tier0::IDictionaryValue* value = nullptr;
    // Returns 0 for a null dictionary, a missing key or a null value.
    if (!dict || dict->get(key, &value) != 0 || !value)
        return 0;
    int32_t number = 0;
    // Room for one int32 only, so of an integer array just the first element is read.
    size_t size = sizeof number;
    Tier0::TDictValueInfo info{};
    value->info(&info);
    // A value of another type, or a failed read, also gives 0.
    if (info.type != Tier0::kDictIntArray || value->read(&number, &size) != 0)
        number = 0;
    // The value obtained from get is released on every path past the early return.
    value->release();
    return number;
}

// The most jobs that ran at once, from the received order. A job's end signal comes
// after the queue has started the next one, so a job counts as ended at its last 100 %
// progress report, which precedes its end in the job itself.
int mostRunningAtOnce(const std::vector<Event>& events)
{
    // endAt holds the index at which each job counts as ended; later 100 % reports overwrite
    // earlier ones, while Completed or Error sets it only when nothing was recorded yet, e.g. for
    // a job stopped before reaching 100 %.
    std::map<unsigned long, size_t> endAt;
    for (size_t i = 0; i < events.size(); ++i) {
        const Event& e = events[i];
        if ((e.kind == Event::Progress && e.percent >= 100.0f) ||
            ((e.kind == Event::Completed || e.kind == Event::Error) && !endAt.count(e.id)))
            endAt[e.id] = i;
    }
    int running = 0, most = 0;
    // Example: Start 1, Progress 1 at 100, Start 2, Completed 1 counts at most one running, where
    // ending job 1 at its Completed would count two.
    for (size_t i = 0; i < events.size(); ++i) {
        // A Start raises the count; the event at a job's endAt index lowers it, and FullComplete
        // is skipped because it has no job id.
        if (events[i].kind == Event::Start)
            most = std::max(most, ++running);
        else if (events[i].kind != Event::FullComplete && endAt[events[i].id] == i)
            --running;
    }
    return most;
}

} // namespace

TEST_F(ConvQueue, EveryShippedPresetConvertsAndTags)
{
    // The preset file is read from SAFFREL_SHARE_DIR, or from the working directory when that
    // variable is unset.
    const char* share = std::getenv("SAFFREL_SHARE_DIR");
    const std::string file = std::string(share ? share : ".") + "/mac_Saffrel_preset.xml";
    Tier0::TSmartPtr<Zorvat::IPresetCollection> collection;
    ASSERT_EQ(loadPresetCollection(file.c_str(), &collection), 0) << file;
    TempDir dir;
    const SMediaProbe source = probeMedia(s_short);

    struct SJob {
        PresetPtr preset;
        std::string label, output;
        ConvHelper::ItemPtr item;
    };
    std::vector<SJob> jobs;
    ConvHelper queue;
    QueueRecorder rec(queue);
    // Presets in the ORIGINAL category are skipped; job ids are the preset index plus 1, so
    // skipped presets leave gaps in the ids.
    for (uint64_t i = 0; i < collection->count(); ++i) {
        SJob job;
        ASSERT_EQ(collection->get(static_cast<unsigned long>(i), &job.preset), 0);
        const Zorvat::TPresetAttr& attr = *job.preset->getAttr();
        if (std::string(attr.category) == "ORIGINAL")
            continue;
        job.label = std::string(attr.category) + " / " + attr.name;
        job.output = dir.file("out" + std::to_string(i) + "." + attr.extension);
        job.item = add(queue, i + 1, s_short, job.output, job.preset.get());
        jobs.push_back(std::move(job));
    }
    // More than four jobs, so the limit on jobs running at once is reached.
    ASSERT_GT(jobs.size(), 4u);
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(jobs.begin(), jobs.end(), [&](const SJob& j) { return rec.ended(j.item->id()); });
    }, 400000));
    // Computed from the received order, with each job ending at its last 100 % report.
    EXPECT_LE(mostRunningAtOnce(rec.events), 4);

    for (const SJob& job : jobs) {
        SCOPED_TRACE(job.label);
        const unsigned long id = job.item->id();
        // ASSERT stops this preset's checks at a failed job and shows the queue's error code.
        ASSERT_EQ(rec.count(Event::Completed, id), 1) << "error " << rec.errorCode(id);
        EXPECT_EQ(rec.count(Event::Error, id), 0);
        EXPECT_EQ(rec.count(Event::Start, id), 1);
        EXPECT_EQ(job.item->outputPath(), job.output);
        DictPtr cont, audio, video;
        job.preset->getContDict(&cont);
        job.preset->getADict(&audio);
        job.preset->getVDict(&video);
        const SMediaProbe p = probeMedia(job.output);
        // The container format and codecs found in the output must match the integers in the
        // preset's own dictionaries.
        EXPECT_EQ(p.format, dictInt(cont.get(), "MediaFormat"));
        EXPECT_EQ(p.audioCodec, dictInt(audio.get(), "Codec"));
        if (job.preset->getAttr()->flags & Zorvat::kPresetHasVideo) {
            EXPECT_EQ(p.videoCodec, dictInt(video.get(), "Codec"));
        } else {
            EXPECT_EQ(p.videoCodec, -1);
        }
        // Duration within 200 ms of the source clip's.
        EXPECT_NEAR(static_cast<double>(p.durationMs), static_cast<double>(source.durationMs), 200.0);
        // Lossy sound spends about the rate asked; FFmpeg's AAC encoder stops near 300 kb/s.
        const int32_t bitrate = dictInt(audio.get(), "Bitrate");
        // Checked only for presets without video. The audio stream's rate is used when known, else
        // the file's. Example: a 320000 preset expects 300000 ± 60000, a 128000 one 128000 ±
        // 25600.
        if (bitrate && !(job.preset->getAttr()->flags & Zorvat::kPresetHasVideo)) {
            const double got = static_cast<double>(p.audioBitrate > 0 ? p.audioBitrate : p.bitrate);
            const double expected = std::min(bitrate, 300000);
            EXPECT_NEAR(got, expected, expected * 0.2) << "bit rate";
        }
        const convtest::SFileInfo tags = convtest::readTags(job.output);
        EXPECT_EQ(tags.title, kTitle);
        EXPECT_EQ(tags.comment, kComment);
        const int32_t format = dictInt(cont.get(), "MediaFormat");
        // Only these five formats must carry exactly one cover; every other format must carry
        // none.
        const bool holdsCover = format == Zorvat::kFormatMp4 || format == Zorvat::kFormatMov ||
                                format == Zorvat::kFormatM4a || format == Zorvat::kFormatMp3 ||
                                format == Zorvat::kFormatFlac;
        EXPECT_EQ(tags.covers, holdsCover ? 1 : 0) << "cover";
    }
    EXPECT_TRUE(noTemporaryFiles(dir));
    EXPECT_TRUE(queue.isIdle());
    // The source clip is still there and readable after all conversions.
    EXPECT_EQ(convtest::readAll(s_short).empty(), false) << "the source stays";
}

TEST_F(ConvQueue, FourRunTheFifthWaitsAndSignalsComeInOrder)
{
    TempDir dir;
    ConvHelper queue;
    QueueRecorder rec(queue);
    const std::vector<ConvHelper::ItemPtr> items =
        addLongJobs(queue, dir, 5, [](unsigned long id) { return id == 5; });
    // Straight after queuing, the first four must already have a temporary path and the fifth
    // none, so a job starts inside addItem only while a place is free.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(items[static_cast<size_t>(i)]->temporaryPath().empty()) << "job " << i + 1 << " started";
    EXPECT_TRUE(items[4]->temporaryPath().empty()) << "the fifth waits";
    EXPECT_FALSE(queue.isIdle());

    // Job 5 is last in the queue, so its single end means the others have ended too.
    ASSERT_TRUE(waitUntil([&] { return rec.count(Event::Completed, 5) + rec.count(Event::Error, 5) == 1; }, 300000));
    ASSERT_TRUE(waitUntil([&] { return queue.isIdle() && rec.count(Event::FullComplete, 0) > 0; }, 60000));
    // Exactly four, not just at most four: the fifth job must have waited.
    EXPECT_EQ(mostRunningAtOnce(rec.events), 4);
    int firstEnd = -1;
    for (unsigned long id = 1; id <= 4; ++id)
        EXPECT_EQ(rec.count(Event::Completed, id), 1) << id;
    // Jobs 1 to 4 have no tags, so their conversion's 100 % is the last report before
    // their end.
    for (size_t i = 0; i < rec.events.size() && firstEnd < 0; ++i) {
        const Event& e = rec.events[i];
        if (e.kind == Event::Progress && e.id <= 4 && e.percent >= 100.0f)
            firstEnd = static_cast<int>(i);
    }
    ASSERT_GE(firstEnd, 0);
    EXPECT_GT(rec.indexOf(Event::Start, 5), firstEnd) << "the fifth starts when a place frees";

    // One job's own order: start, progress from 0 to 100, completion.
    for (unsigned long id = 1; id <= 5; ++id) {
        const int start = rec.indexOf(Event::Start, id);
        const int done = rec.indexOf(Event::Completed, id);
        ASSERT_GE(start, 0);
        // Each Progress of a job must lie strictly between its Start and its Completed, and within
        // 0 to 100.
        for (size_t i = 0; i < rec.events.size(); ++i) {
            const Event& e = rec.events[i];
            if (e.kind == Event::Progress && e.id == id) {
                EXPECT_GT(static_cast<int>(i), start);
                EXPECT_LT(static_cast<int>(i), done);
                EXPECT_GE(e.percent, 0.0f);
                EXPECT_LE(e.percent, 100.0f);
            }
        }
    }
    // The last job to end: the queue reports that all are done before that job's own end.
    ASSERT_GE(rec.events.size(), 2u);
    // The tail must be FullComplete, then Completed: the all-done report arrives before the last
    // job's own completion.
    EXPECT_EQ(rec.events.back().kind, Event::Completed);
    EXPECT_EQ(rec.events[rec.events.size() - 2].kind, Event::FullComplete);
    EXPECT_TRUE(noTemporaryFiles(dir));
}

TEST_F(ConvQueue, CancelWaitingAndRunningJobs)
{
    TempDir dir;
    ConvHelper queue;
    QueueRecorder rec(queue);
    // All five jobs carry tags, and the fifth waits while four run.
    addLongJobs(queue, dir, 5, [](unsigned long) { return true; });
    // Cancelled while still waiting, since only four run.
    queue.cancelItem(5); // waiting
    queue.cancelItem(1); // running
    // An id never queued must leave the queue and the other jobs unaffected.
    queue.cancelItem(77); // unknown: nothing happens
    ASSERT_TRUE(waitUntil([&] { return rec.ended(1) && rec.ended(2) && rec.ended(3) && rec.ended(4); }, 300000));
    ASSERT_TRUE(waitUntil([&] { return queue.isIdle(); }, 60000));

    // A running job that is cancelled ends as an Error with kResultStopped and leaves no output
    // file.
    EXPECT_EQ(rec.errorCode(1), MMConv::kResultStopped);
    EXPECT_EQ(rec.count(Event::Completed, 1), 0);
    EXPECT_FALSE(convtest::exists(dir.file("out1.mov")));
    for (Event::Kind kind : {Event::Start, Event::Progress, Event::Completed, Event::Error})
        EXPECT_EQ(rec.count(kind, 5), 0) << "a cancelled waiting job is never reported";
    EXPECT_FALSE(convtest::exists(dir.file("out5.mov")));
    for (unsigned long id = 2; id <= 4; ++id)
        EXPECT_EQ(rec.count(Event::Completed, id), 1) << id;
    EXPECT_TRUE(noTemporaryFiles(dir));
}

TEST_F(ConvQueue, FailuresReportTheCodeKeepTheInputAndStartTheNext)
{
    TempDir dir;
    const std::string notMedia = dir.file("notes.mp4");
    ASSERT_TRUE(convtest::writeAll(notMedia, "not a video at all"));
    // started says whether a Start report is allowed; cases with false must fail before the job
    // starts, while cases with true are not checked for a Start either way.
    struct Case {
        const char* name;
        std::string input;
        std::string output;
        Zorvat::IPreset* preset;
        int code;
        bool started;
    } cases[] = {
        {"missing input", dir.file("missing.mp4"), dir.file("a.mov"), m_videoPreset.get(), MMConv::kResultInputOpen,
         false},
        {"no preset", s_short, dir.file("b.mov"), nullptr, MMConv::kResultBadArgument, false},
        {"input that is no media", notMedia, dir.file("c.mov"), m_videoPreset.get(), MMConv::kResultInputOpen, true},
        {"output folder missing", s_short, dir.file("none/d.mov"), m_videoPreset.get(), MMConv::kResultOutputOpen,
         true},
        // The result cannot be put in place: the name is longer than a file system takes.
        {"final name too long", s_short, dir.file(std::string(260, 'n') + ".mov"), m_videoPreset.get(),
         MMConv::kResultRename, true},
    };
    ConvHelper queue;
    QueueRecorder rec(queue);
    unsigned long id = 0;
    // Ids 1 to 5 follow the cases' order; the good job uses id 100, apart from them.
    for (const Case& c : cases)
        add(queue, ++id, c.input, c.output, c.preset);
    // A good job behind the failing ones.
    add(queue, 100, s_short, dir.file("good.mov"), m_videoPreset.get());
    // Id of the last failing case, 5.
    const unsigned long failing = id;
    ASSERT_TRUE(waitUntil([&] {
        for (unsigned long i = 1; i <= failing; ++i) {
            if (!rec.ended(i))
                return false;
        }
        return rec.ended(100) && queue.isIdle();
    }, 300000));

    // Reset so the second loop meets the same ids in the same order.
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        EXPECT_EQ(rec.count(Event::Error, id), 1);
        EXPECT_EQ(rec.count(Event::Completed, id), 0);
        EXPECT_EQ(rec.errorCode(id), c.code);
        if (!c.started) {
            EXPECT_EQ(rec.count(Event::Start, id), 0);
        }
        // No case leaves its output file.
        EXPECT_FALSE(convtest::exists(c.output));
    }
    // The file that is no media is left unchanged.
    EXPECT_EQ(convtest::readAll(notMedia), "not a video at all");
    // The good job behind the failures still completes.
    EXPECT_EQ(rec.count(Event::Completed, 100), 1);
    EXPECT_TRUE(noTemporaryFiles(dir));
}

TEST_F(ConvQueue, AStoppedJobIsNeverPutInPlace)
{
    // The stop comes when a step reports 100 %: the conversion's (its output is complete)
    // or the tagging's. Either way the job ends with an error and leaves nothing.
    for (int stopAt : {1, 2}) {
        SCOPED_TRACE(stopAt);
        TempDir dir;
        ConvHelper queue;
        QueueRecorder rec(queue);
        PresetPtr mp4;
        // A clone, so the fixture's preset stays as it is.
        ASSERT_TRUE(clonePreset(m_videoPreset.get(), &mp4));
        // Same picture and sound codecs, in MP4 so the cover is written too.
        Zorvat::TPresetAttr attr = *mp4->getAttr();
        // snprintf bounds the write to the extension field and keeps it terminated.
        std::snprintf(attr.extension, sizeof attr.extension, "mp4");
        mp4->setAttr(&attr);
        DictPtr cont;
        mp4->getContDict(&cont);
        const int32_t format = Zorvat::kFormatMp4;
        Tier0::dictSetInts(cont.get(), "MediaFormat", &format, 1);
        ConvHelper::ItemPtr item = queue.createItem(1, s_short, dir.file("out.mp4"), mp4.get());
        item->setTagTitle(kTitle);
        item->setTagArtwork(s_cover);
        std::atomic<int> full{0};
        // DirectConnection runs the lambda in the emitting thread, so stop comes before the queue
        // goes on with the job; full is atomic because that thread need not be the test's.
        QObject::connect(&queue, &ConvHelper::conversionProgress, &queue,
                         [&, item](unsigned long, float percent) {
                             if (percent >= 100.0f && ++full == stopAt)
                                 item->stop();
                         },
                         Qt::DirectConnection);
        queue.addItem(item, false);
        ASSERT_TRUE(waitUntil([&] { return rec.ended(1) && queue.isIdle(); }, 120000));
        // Exactly stopAt reports: no step reported 100 % after the stop.
        EXPECT_EQ(full.load(), stopAt);
        EXPECT_EQ(rec.errorCode(1), MMConv::kResultStopped);
        EXPECT_EQ(rec.count(Event::Completed, 1), 0);
        EXPECT_EQ(dir.names(), std::vector<std::string>{}) << "nothing written stays";
    }
}

TEST_F(ConvQueue, ATaggerMadeAsTheJobStopsIsClosed)
{
    // The stop lands after the tagger was made and before the job looks again: the tagger
    // is never started, and the job closes it as it closes every other worker.
    struct SCatch {
        ConvHelper::ItemPtr item;
        MMConv::ISimpleTranscoder* tagger = nullptr;
    } caught;
    // Clears the global hook when the test leaves, even through a failed assertion.
    struct SHookGuard {
        ~SHookGuard() { MMConv::setTaggerCreatedHook(nullptr, nullptr); }
    } hookGuard;
    TempDir dir;
    ConvHelper queue;
    QueueRecorder rec(queue);
    caught.item = queue.createItem(1, s_short, dir.file("out.mov"), m_videoPreset.get());
    caught.item->setTagTitle(kTitle);
    // The hook keeps its own reference to the tagger and stops the item from inside the tagger's
    // creation.
    MMConv::setTaggerCreatedHook(
        [](MMConv::ISimpleTranscoder* tagger, void* context) {
            SCatch& c = *static_cast<SCatch*>(context);
            tagger->addRef();
            c.tagger = tagger;
            c.item->stop();
        },
        &caught);
    queue.addItem(caught.item, false);
    ASSERT_TRUE(waitUntil([&] { return rec.ended(1) && queue.isIdle(); }, 120000));
    // Cleared before the checks, so no other tagger is caught.
    MMConv::setTaggerCreatedHook(nullptr, nullptr);

    ASSERT_NE(caught.tagger, nullptr) << "no tagger was made";
    // A closed job refuses to start.
    EXPECT_EQ(caught.tagger->start(), MMConv::kResultStopped) << "the tagger was left without close()";
    // The test then closes the tagger and drops the reference the hook took.
    caught.tagger->close();
    caught.tagger->release();
    EXPECT_EQ(rec.errorCode(1), MMConv::kResultStopped);
    EXPECT_EQ(rec.count(Event::Completed, 1), 0);
    EXPECT_EQ(dir.names(), std::vector<std::string>{}) << "nothing written stays";
}

TEST_F(ConvQueue, FilesOfTheUserAreNeverReplaced)
{
    TempDir dir;
    ConvHelper queue;
    QueueRecorder rec(queue);
    // A file that happens to carry the temporary name, and one that takes the final name
    // after the job was made.
    ASSERT_TRUE(convtest::writeAll(dir.file("out-tmp.mov"), "user temp"));
    ConvHelper::ItemPtr tagged = add(queue, 1, s_short, dir.file("out.mov"), m_videoPreset.get());
    ASSERT_TRUE(convtest::writeAll(dir.file("out.mov"), "user final"));
    // Two jobs with one output name, without tags (moved straight into place).
    ConvHelper::ItemPtr a = add(queue, 2, s_short, dir.file("same.mov"), m_videoPreset.get(), false);
    ConvHelper::ItemPtr b = add(queue, 3, s_short, dir.file("same.mov"), m_videoPreset.get(), false);
    ASSERT_TRUE(waitUntil([&] { return rec.ended(1) && rec.ended(2) && rec.ended(3) && queue.isIdle(); }, 300000));

    for (unsigned long id = 1; id <= 3; ++id)
        EXPECT_EQ(rec.count(Event::Completed, id), 1) << id << " error " << rec.errorCode(id);
    EXPECT_EQ(convtest::readAll(dir.file("out-tmp.mov")), "user temp");
    EXPECT_EQ(convtest::readAll(dir.file("out.mov")), "user final");
    // The tagged job lands at out(1).mov, beside the user's out.mov.
    EXPECT_EQ(tagged->outputPath(), dir.file("out(1).mov"));
    EXPECT_EQ(convtest::readTags(tagged->outputPath()).title, kTitle);
    // Which of a and b got which name is not fixed, so the two paths are sorted before the
    // comparison.
    std::vector<std::string> both = {a->outputPath(), b->outputPath()};
    std::sort(both.begin(), both.end());
    EXPECT_EQ(both, (std::vector<std::string>{dir.file("same(1).mov"), dir.file("same.mov")}));
    // Exactly these five files remain, with no temporary file beside them.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"out(1).mov", "out-tmp.mov", "out.mov", "same(1).mov",
                                                     "same.mov"}));
}

TEST_F(ConvQueue, ShutdownStopsEveryJobAndWaits)
{
    TempDir dir;
    // Held in a unique_ptr so the queue can be destroyed before the test waits for job 9's error.
    auto queue = std::make_unique<ConvHelper>();
    QueueRecorder rec(*queue);
    for (unsigned long id = 1; id <= 6; ++id)
        add(*queue, id, s_long, dir.file("out" + std::to_string(id) + ".mov"), m_videoPreset.get());
    // With six long jobs queued, four running and two waiting, shutdown must finish within 60 s.
    EXPECT_TRUE(queue->shutdown(std::chrono::seconds(60)));
    EXPECT_TRUE(queue->isIdle());
    // Refused once shut down, and said so.
    add(*queue, 9, s_short, dir.file("late.mov"), m_videoPreset.get());
    // The queue is destroyed while rec lives on; the loop in waitUntil then delivers the Error
    // event for job 9.
    queue.reset();
    ASSERT_TRUE(waitUntil([&] { return rec.count(Event::Error, 9) == 1; }, 30000));
    EXPECT_EQ(rec.errorCode(9), MMConv::kResultStopped);
    for (unsigned long id = 1; id <= 6; ++id)
        EXPECT_EQ(rec.count(Event::Completed, id), 0) << id;
    // No output and no temporary file is left by the six stopped jobs.
    EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

TEST_F(ConvQueue, DestroyedWhileJobsRun)
{
    TempDir dir;
    {
        // Only the destructor stops the five long jobs; nothing written may remain after this
        // scope ends.
        ConvHelper queue;
        for (unsigned long id = 1; id <= 5; ++id)
            add(queue, id, s_long, dir.file("out" + std::to_string(id) + ".mov"), m_videoPreset.get());
    }
    EXPECT_EQ(dir.names(), std::vector<std::string>{});
}

TEST_F(ConvQueue, AWaitingJobKeepsAPresetItsCallerDropped)
{
    // The caller builds a preset for one download, queues the job and lets its own
    // reference go; the job waits behind four others and reads the preset only then.
    TempDir dir;
    ConvHelper queue;
    QueueRecorder rec(queue);
    // Four long jobs take every place, so job 5 has to wait.
    for (unsigned long id = 1; id <= 4; ++id)
        add(queue, id, s_long, dir.file("out" + std::to_string(id) + ".mov"), m_videoPreset.get(), false);
    {
        PresetPtr mp3;
        ASSERT_TRUE(createMp3Preset(&mp3));
        // The mp3 preset and the test's item handle go out of scope here while job 5 is still
        // waiting.
        ConvHelper::ItemPtr item = add(queue, 5, s_short, dir.file("sound.mp3"), mp3.get(), false);
        EXPECT_TRUE(item->temporaryPath().empty()) << "the job waits";
    }
    // Cancelling the four frees places, so job 5 runs with the preset the caller dropped.
    for (unsigned long id = 1; id <= 4; ++id)
        queue.cancelItem(id);
    ASSERT_TRUE(waitUntil([&] { return rec.ended(5) && queue.isIdle(); }, 120000));
    EXPECT_EQ(rec.count(Event::Completed, 5), 1) << "error " << rec.errorCode(5);
    const SMediaProbe p = probeMedia(dir.file("sound.mp3"));
    // The output must be MP3 sound with no video stream.
    EXPECT_EQ(p.format, Zorvat::kFormatMp3);
    EXPECT_EQ(p.audioCodec, Zorvat::kCodecMp3);
    EXPECT_EQ(p.videoCodec, -1);
}

TEST_F(ConvQueue, ReportsOfOtherObjectsAreIgnored)
{
    // Neither the job's transcoder nor its tagger: a stray report must not start, end or
    // place anything.
    class CStranger final : public MMConv::ISimpleTranscoder {
    public:
        // Its reference counting does nothing, and result reports kResultCodec, so a job that took
        // the stranger's end as its own would show that code.
        int64_t addRef() override { return 1; }
        int32_t release() override { return 1; }
        void reserved() override {}
        int start() override { return 0; }
        void stop() override {}
        void close() override {}
        float progress() override { return 0.5f; }
        int result() override { return MMConv::kResultCodec; }
    } stranger;

    TempDir dir;
    ConvHelper queue;
    QueueRecorder rec(queue);
    ConvHelper::ItemPtr running = add(queue, 1, s_long, dir.file("running.mov"), m_videoPreset.get(), false);
    ConvHelper::ItemPtr idle = queue.createItem(2, s_short, dir.file("idle.mov"), m_videoPreset.get());
    // A running job and a job that was made but never queued both get every callback, from the
    // stranger and from null.
    for (ConvItem* item : {running.get(), idle.get()}) {
        item->onStart(&stranger);
        item->onProgress(&stranger);
        item->onError(&stranger);
        item->onFinish(&stranger);
        item->onStart(nullptr);
        item->onFinish(nullptr);
    }
    // Cancelling job 1 gives it its own end, which must be the only end it reports.
    queue.cancelItem(1);
    ASSERT_TRUE(waitUntil([&] { return rec.ended(1) && queue.isIdle(); }, 60000));
    EXPECT_EQ(rec.count(Event::Error, 1), 1);
    // kResultStopped comes from the cancel; kResultCodec would be the stranger's result.
    EXPECT_EQ(rec.errorCode(1), MMConv::kResultStopped) << "the job's own end, not the stranger's";
    EXPECT_EQ(rec.count(Event::Completed, 1), 0);
    for (Event::Kind kind : {Event::Start, Event::Progress, Event::Completed, Event::Error})
        EXPECT_EQ(rec.count(kind, 2), 0) << "a job that never started reports nothing";
    // Neither running.mov nor idle.mov, nor any temporary file, remains.
    EXPECT_EQ(dir.names(), std::vector<std::string>{});
}
