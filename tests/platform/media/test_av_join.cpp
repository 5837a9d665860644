// The join of a picture-only file and a sound-only file into one container by stream
// copy: both streams and the duration arrive, the container follows the output's name or
// the format id, the packets and their order are those of a stream copy with the ffmpeg
// program (the inputs are read in parallel, the interleaving by time must not change),
// and no failure or stop touches the inputs or leaves a file behind.
#include <gtest/gtest.h>

#include <algorithm>

#include "media_test_util.h"

using namespace std::chrono_literals;
using mediatest::CRecordingDelegate;
using EEvent = CRecordingDelegate::EEvent;

namespace {

// Makes the input clips once per suite in a shared folder and gives every test its own output
// folder and a fresh delegate, so folder listings and recorded events belong to one test.
class CJoinFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new std::string(mediatest::tempFolder("join-media"));
        s_picture = new std::string(*s_folder + "/picture.mp4");
        s_sound = new std::string(*s_folder + "/sound.m4a");
        s_longPicture = new std::string(*s_folder + "/long-picture.mp4");
        s_longSound = new std::string(*s_folder + "/long-sound.m4a");
        ASSERT_TRUE(mediatest::makePictureClip(*s_picture, 3.0));
        ASSERT_TRUE(mediatest::makeSoundClip(*s_sound, 3.0));
        // The long clips let one input run on well after the other ends.
        ASSERT_TRUE(mediatest::makePictureClip(*s_longPicture, 120.0, "640x360"));
        ASSERT_TRUE(mediatest::makeSoundClip(*s_longSound, 60.0));
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        delete s_picture;
        delete s_sound;
        delete s_longPicture;
        delete s_longSound;
    }

    // A new folder per test lets listFolder count only this test's files.
    void SetUp() override { m_out = mediatest::tempFolder("join-out"); }

    // Runs one join to its end; the job's result code.
    int join(const std::string& audio, const std::string& video, const std::string& output,
             MMCore::EMediaFormat format = MMCore::kMediaFormatUnknown)
    {
        MMConv::ISimpleTranscoder* job = nullptr;
        const int r = MMConv::createAVJoinTranscoder(audio.c_str(), video.c_str(), output.c_str(), format,
                                                     m_delegate.get(), &job);
        // A creation error is returned without a job to start; otherwise runToEnd also closes and
        // releases the job.
        return r != 0 ? r : mediatest::runToEnd(job, *m_delegate);
    }

    static std::string* s_folder;
    static std::string* s_picture;
    static std::string* s_sound;
    static std::string* s_longPicture;
    static std::string* s_longSound;
    std::string m_out;
    // The cases below replace it with a new delegate each, so events from one join never mix with
    // the next.
    Tier0::TSmartPtr<CRecordingDelegate> m_delegate = mediatest::newDelegate();
};

std::string* CJoinFixture::s_folder = nullptr;
std::string* CJoinFixture::s_picture = nullptr;
std::string* CJoinFixture::s_sound = nullptr;
std::string* CJoinFixture::s_longPicture = nullptr;
std::string* CJoinFixture::s_longSound = nullptr;

TEST_F(CJoinFixture, ContainerFollowsTheNameOrTheFormatId)
{
    struct SCase {
        const char* name;
        MMCore::EMediaFormat format;
        const char* demuxer;
    };
    // .mp4 and .mov read back through the same demuxer. A name without an extension or ending in a
    // dot is expected as MP4, and the Matroska format id outweighs a .mp4 name.
    const SCase cases[] = {
        {"joined.mp4", MMCore::kMediaFormatUnknown, "mov,mp4,m4a,3gp,3g2,mj2"},
        {"joined.mkv", MMCore::kMediaFormatUnknown, "matroska,webm"},
        {"joined.mov", MMCore::kMediaFormatUnknown, "mov,mp4,m4a,3gp,3g2,mj2"},
        {"no extension", MMCore::kMediaFormatUnknown, "mov,mp4,m4a,3gp,3g2,mj2"},
        {"ends in a dot.", MMCore::kMediaFormatUnknown, "mov,mp4,m4a,3gp,3g2,mj2"},
        {"named.mp4", MMCore::kMediaFormatMatroska, "matroska,webm"},
        {"title: with colon.mp4", MMCore::kMediaFormatUnknown, "mov,mp4,m4a,3gp,3g2,mj2"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto delegate = mediatest::newDelegate();
        m_delegate = delegate;
        const std::string output = m_out + "/" + c.name;
        ASSERT_EQ(join(*s_sound, *s_picture, output, c.format), 0);
        const auto p = mediatest::probe(output);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.format, c.demuxer);
        EXPECT_EQ(p.videoStreams, 1);
        EXPECT_EQ(p.audioStreams, 1);
        EXPECT_EQ(p.videoCodec, "h264");
        EXPECT_EQ(p.audioCodec, "aac");
        // Both clips last 3 s, so the joined file is expected at 3 s within 0.15 s.
        EXPECT_NEAR(p.seconds, 3.0, 0.15);
        EXPECT_EQ(delegate->events().front(), EEvent::Start);
        EXPECT_EQ(delegate->events().back(), EEvent::Finish);
        EXPECT_EQ(delegate->terminalCount(), 1);
        EXPECT_FALSE(delegate->sawWrongSender());
    }
    // Nothing but the finished files is left in the folder.
    EXPECT_EQ(mediatest::listFolder(m_out).size(), std::size(cases));
}

TEST_F(CJoinFixture, ResultPlaysWithoutErrorsAndKeepsTheLongerDuration)
{
    const std::string output = m_out + "/joined.mp4";
    // Three seconds of sound against 120 s of picture: the result must last the 120 s and still
    // carry the sound.
    ASSERT_EQ(join(*s_sound, *s_longPicture, output), 0);
    EXPECT_TRUE(mediatest::decodesCleanly(output));
    const auto p = mediatest::probe(output);
    EXPECT_NEAR(p.seconds, 120.0, 0.2);
    EXPECT_EQ(p.audioStreams, 1);
    const auto progress = m_delegate->progressValues();
    ASSERT_FALSE(progress.empty());
    // is_sorted accepts equal neighbours, so progress must never fall, and the last report must be
    // exactly 1.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(CJoinFixture, PacketsAndTheirOrderAreThoseOfAStreamCopy)
{
    struct SCase {
        const char* what;
        std::string picture;
        std::string sound;
        const char* name;
        bool sameBytes;  // Matroska files carry a random segment id
    };
    const SCase cases[] = {
        {"short MP4", *s_picture, *s_sound, "short.mp4", true},
        {"short Matroska", *s_picture, *s_sound, "short.mkv", false},
        {"long picture, shorter sound", *s_longPicture, *s_sound, "long.mp4", true},
        // The picture ends first, the sound goes on for many more queue batches.
        {"short picture, longer sound", *s_picture, *s_longSound, "long-sound.mp4", true},
        {"long picture, long sound", *s_longPicture, *s_longSound, "both-long.mp4", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string ours = m_out + "/ours-" + c.name;
        const std::string again = m_out + "/again-" + c.name;
        const std::string theirs = m_out + "/ffmpeg-" + c.name;
        m_delegate = mediatest::newDelegate();
        // Two joins of the same inputs, each with its own delegate, give two files to compare with
        // each other.
        ASSERT_EQ(join(c.sound, c.picture, ours), 0);
        m_delegate = mediatest::newDelegate();
        ASSERT_EQ(join(c.sound, c.picture, again), 0);
        // The reference file: picture from the first input and sound from the second, both copied
        // without encoding.
        ASSERT_TRUE(mediatest::ffmpeg({"-i", c.picture, "-i", c.sound, "-map", "0:v", "-map", "1:a", "-c", "copy",
                                       theirs}));
        const auto packets = mediatest::packetList(ours);
        // More than 50 packets, so the comparison covers many interleaved picture and sound
        // packets; 3 s of picture at 25 frames per second alone gives 75.
        ASSERT_GT(packets.size(), 50u);
        // Kind, pts, dts, duration, size, flags and CRC must all match the ffmpeg program's file,
        // packet by packet and in the same order.
        EXPECT_EQ(packets, mediatest::packetList(theirs));
        // However the two readers are scheduled, the same inputs give the same file.
        EXPECT_EQ(mediatest::packetList(again), packets);
        // Matroska rows still compare packets above; only the whole-file bytes are skipped.
        if (c.sameBytes) {
            EXPECT_TRUE(mediatest::readFile(ours) == mediatest::readFile(again));
        }
    }
}

TEST_F(CJoinFixture, PictureCodecThatTheContainerCannotHoldGoesToMatroska)
{
    const std::string vp8 = m_out + "/picture.webm";
    // A 2 s VP8 clip in WebM; the realtime deadline keeps libvpx fast.
    ASSERT_TRUE(mediatest::ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=2", "-c:v",
                                   "libvpx", "-deadline", "realtime", vp8}));
    const std::string output = m_out + "/joined.webm";
    ASSERT_EQ(join(*s_sound, vp8, output), 0);
    const auto p = mediatest::probe(output);
    // VP8 kept as VP8 shows that the picture was copied, not encoded again.
    EXPECT_EQ(p.videoCodec, "vp8");
    EXPECT_EQ(p.audioCodec, "aac");
    EXPECT_TRUE(mediatest::decodesCleanly(output));
}

// Every failure ends with one onError and a code; the inputs are untouched and nothing
// appears at or beside the output, which keeps what the user had there.
TEST_F(CJoinFixture, FailuresKeepInputsAndLeaveNoFile)
{
    const std::string corrupt = m_out + "/corrupt.m4a";
    // 64 KiB of a repeatable byte pattern; the case below expects opening it as sound to fail with
    // kResultInputOpen.
    std::string noise(64 * 1024, '\0');
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919u) >> 3);
    ASSERT_TRUE(mediatest::writeFile(corrupt, noise));
    const std::string picture = m_out + "/picture-copy.mp4";
    // A copy of the shared clip, so that checking its bytes after each failure cannot disturb
    // other tests.
    ASSERT_TRUE(mediatest::writeFile(picture, mediatest::readFile(*s_picture)));

    struct SCase {
        const char* what;
        std::string audio;
        std::string video;
        std::string output;
        int code;
    };
    // Passing the picture file as sound, or the sound file as picture, opens fine but lacks the
    // needed stream, hence kResultNoStream rather than kResultInputOpen.
    const SCase cases[] = {
        {"corrupt sound", corrupt, picture, m_out + "/out.mp4", MMConv::kResultInputOpen},
        {"missing sound", m_out + "/missing.m4a", picture, m_out + "/out.mp4", MMConv::kResultInputOpen},
        {"missing picture", *s_sound, m_out + "/missing.mp4", m_out + "/out.mp4", MMConv::kResultInputOpen},
        {"sound file without sound", picture, picture, m_out + "/out.mp4", MMConv::kResultNoStream},
        {"picture file without picture", *s_sound, *s_sound, m_out + "/out.mp4", MMConv::kResultNoStream},
        {"output folder missing", *s_sound, picture, m_out + "/nowhere/out.mp4", MMConv::kResultOutputOpen},
    };
    const std::string existing = "what the user had";
    // out.mp4 already exists with text; every case, including those that fail before writing, must
    // leave it as it is.
    ASSERT_TRUE(mediatest::writeFile(m_out + "/out.mp4", existing));
    const std::string pictureBytes = mediatest::readFile(picture);
    // The listing is taken once, with corrupt.m4a, picture-copy.mp4 and out.mp4, and must be the
    // same after every case, so no temporary file stays.
    const auto before = mediatest::listFolder(m_out);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto delegate = mediatest::newDelegate();
        m_delegate = delegate;
        EXPECT_EQ(join(c.audio, c.video, c.output), c.code);
        EXPECT_EQ(delegate->events().back(), EEvent::Error);
        EXPECT_EQ(delegate->terminalCount(), 1);
        EXPECT_EQ(delegate->resultAtEnd(), c.code);
        EXPECT_EQ(mediatest::readFile(picture), pictureBytes);
        EXPECT_EQ(mediatest::readFile(m_out + "/out.mp4"), existing);
        EXPECT_EQ(mediatest::listFolder(m_out), before);
    }
}

TEST_F(CJoinFixture, StopDuringAJoinEndsWithErrorAndNoFile)
{
    const std::string output = m_out + "/stopped.mp4";
    MMConv::ISimpleTranscoder* job = nullptr;
    // The 120 s picture keeps the join running long enough to be stopped midway.
    ASSERT_EQ(MMConv::createAVJoinTranscoder(s_sound->c_str(), s_longPicture->c_str(), output.c_str(),
                                             MMCore::kMediaFormatUnknown, m_delegate.get(), &job),
              0);
    // Stop from inside the first progress report, so the join is surely half done.
    m_delegate->action = [](EEvent e, MMConv::ISimpleTranscoder* sender) {
        // stop is called from within onProgress, outside the delegate's lock.
        if (e == EEvent::Progress)
            sender->stop();
    };
    // The action is set before start, so it is in place for the first progress report.
    ASSERT_EQ(job->start(), 0);
    ASSERT_TRUE(m_delegate->waitEnd());
    // A stop is reported as an error callback whose result is kResultStopped.
    EXPECT_EQ(job->result(), MMConv::kResultStopped);
    EXPECT_EQ(m_delegate->events().back(), EEvent::Error);
    EXPECT_EQ(m_delegate->terminalCount(), 1);
    job->close();
    job->release();
    // Neither stopped.mp4 nor any temporary file remains.
    EXPECT_TRUE(mediatest::listFolder(m_out).empty());
}

TEST_F(CJoinFixture, ManyJoinsAtOnceEachReportToTheirOwnDelegate)
{
    constexpr int kJobs = 6;
    std::vector<Tier0::TSmartPtr<CRecordingDelegate>> delegates;
    std::vector<MMConv::ISimpleTranscoder*> jobs;
    for (int i = 0; i < kJobs; ++i) {
        delegates.push_back(mediatest::newDelegate());
        const std::string output = m_out + "/out" + std::to_string(i) + ".mkv";
        MMConv::ISimpleTranscoder* job = nullptr;
        ASSERT_EQ(MMConv::createAVJoinTranscoder(s_sound->c_str(), s_picture->c_str(), output.c_str(),
                                                 MMCore::kMediaFormatUnknown, delegates.back().get(), &job),
                  0);
        // Each delegate expects only its own job, so a callback sent to the wrong delegate shows
        // in sawWrongSender.
        delegates.back()->expectSender(job);
        // Half of them are given up at once; the job runs on by its own reference.
        ASSERT_EQ(job->start(), 0);
        // Odd indices are released right after start; the even ones are kept to be closed and
        // released below.
        if (i % 2)
            job->release();
        else
            jobs.push_back(job);
    }
    for (auto& d : delegates) {
        // The test's own references keep every delegate alive to wait on, whether its job was
        // released or not.
        ASSERT_TRUE(d->waitEnd());
        EXPECT_EQ(d->events().back(), EEvent::Finish);
        EXPECT_FALSE(d->sawWrongSender());
    }
    for (auto* job : jobs) {
        job->close();
        job->release();
    }
    for (auto& d : delegates)
        EXPECT_TRUE(mediatest::waitFor([&] { return d->refCount() == 1; }, 30s));
    // Six finished .mkv files and nothing else.
    EXPECT_EQ(mediatest::listFolder(m_out).size(), size_t(kJobs));
}

} // namespace
