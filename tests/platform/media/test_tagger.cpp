// The tagger: title, comment and cover read back from each container kind, covers where
// a container holds none, and the user's files kept when tagging cannot be done.
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "ff_util.h"
#include "media/transcoder.h"
#include "media_test_util.h"
#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "transcode_clips.h"

using namespace clips;
using mediatest::CRecordingDelegate;
using mediatest::newDelegate;
using mediatest::SRun;

namespace {

using DictPtr = Tier0::TSmartPtr<Tier0::IDictionary>;

// The non-ASCII letters and the dash make the title several UTF-8 bytes longer than its letter
// count, and the exact compare checks that each container keeps the bytes unchanged.
const std::string kTitle = "Grüße — a title";
const std::string kComment = "saffrel.example";

// The defaults stay as they are when the file cannot be opened, so a failed read shows up as an
// empty title and zero streams.
struct STagsRead {
    std::string title;
    std::string comment;
    std::string brand; // the MP4 family's major brand
    int covers = 0;
    int streams = 0;
};

// A missing key gives an empty string, so an absent tag and an empty tag compare the same;
// av_dict_get with flags 0 matches the key regardless of case.
std::string metaValue(AVDictionary* meta, const char* key)
{
    const AVDictionaryEntry* e = av_dict_get(meta, key, nullptr, 0);
    return e ? e->value : "";
}

// Reads the container's own metadata first and falls back to the streams' metadata below; a
// negative result from openLocalInput returns the empty record.
STagsRead readTags(const std::string& path)
{
    STagsRead t;
    MMConv::ff::InputPtr input;
    if (MMConv::ff::openLocalInput(path, nullptr, input) < 0)
        return t;
    AVFormatContext* ctx = input.get();
    t.title = metaValue(ctx->metadata, "title");
    t.comment = metaValue(ctx->metadata, "comment");
    t.brand = metaValue(ctx->metadata, "major_brand");
    // Every stream is visited: an attached picture adds one cover, and the first stream that has a
    // title or a comment fills in whichever of them the container left empty.
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        if (ctx->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC)
            ++t.covers;
        // Ogg and WebM keep tags on the stream.
        if (t.title.empty())
            t.title = metaValue(ctx->streams[i]->metadata, "title");
        if (t.comment.empty())
            t.comment = metaValue(ctx->streams[i]->metadata, "comment");
    }
    t.streams = static_cast<int>(ctx->nb_streams);
    return t;
}

// Builds the tagger's dictionary; an empty argument leaves its key out, so tags("One", "", png)
// sets a title and artwork but no comment, and artwork is a path to a picture file.
DictPtr tags(const std::string& title, const std::string& comment, const std::string& artwork)
{
    DictPtr d;
    // EXPECT rather than ASSERT because gtest allows ASSERT only in functions that return void.
    EXPECT_EQ(createDictionary(&d), 0);
    if (!title.empty())
        Tier0::dictSetString(d.get(), "TagTitle", title.data(), title.size());
    if (!comment.empty())
        Tier0::dictSetString(d.get(), "TagComments", comment.data(), comment.size());
    if (!artwork.empty())
        Tier0::dictSetString(d.get(), "TagArtwork", artwork.data(), artwork.size());
    return d;
}

// Creates the tagger and runs it through runJob with a 60 second limit; a non-zero created means
// no job was made, so only when it is 0 must the run have ended.
SRun tag(const std::string& in, const std::string& out, Tier0::IDictionary* dict)
{
    auto delegate = newDelegate();
    Tier0::TSmartPtr<MMConv::ISimpleTranscoder> job;
    const int created = MMConv::createTagger(in.c_str(), out.c_str(), dict, delegate.get(), &job);
    const SRun run = mediatest::runJob(created, job.get(), *delegate, std::chrono::seconds(60));
    if (run.created == 0) {
        EXPECT_TRUE(run.ended);
    }
    return run;
}

// covers is how many attached pictures the output must hold, 0 for containers where the tagger
// adds none.
struct TagCase {
    const char* name;
    const char* file;
    std::vector<std::string> encode;
    bool picture;
    int covers; // covers expected in the result
};

class TaggerContainers : public ::testing::TestWithParam<TagCase> {};

TEST_P(TaggerContainers, TitleCommentAndCoverReadBack)
{
    const TagCase& c = GetParam();
    TempDir dir;
    const std::string cover = dir.file("cover.jpg");
    // One 120x90 frame written as JPEG serves as the artwork for every row.
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=120x90", "-frames:v", "1"}, cover));
    const std::string input = dir.file(std::string("in_") + c.file);
    // Picture rows put the test picture before the tone; sound-only rows start empty so the tone
    // is the only input.
    std::vector<std::string> args = c.picture ? picture(1.0) : std::vector<std::string>{};
    const auto t = tone(1.0);
    args.insert(args.end(), t.begin(), t.end());
    args.insert(args.end(), c.encode.begin(), c.encode.end());
    ASSERT_TRUE(ffmpeg(args, input));
    // The input's bytes are kept so the end of the test can show that tagging wrote only to the
    // output.
    const std::string before = mediatest::readFile(input);

    const std::string output = dir.file(std::string("out_") + c.file);
    DictPtr d = tags(kTitle, kComment, cover);
    const SRun run = tag(input, output, d.get());
    ASSERT_EQ(run.created, 0);
    EXPECT_TRUE(run.finished) << run.result;
    // The delegate must have seen one end of the job, not none and not two.
    EXPECT_EQ(run.terminals, 1);

    const STagsRead got = readTags(output);
    EXPECT_EQ(got.title, kTitle);
    EXPECT_EQ(got.comment, kComment);
    EXPECT_EQ(got.covers, c.covers);
    // Same streams, same container (and brand) and length as before.
    EXPECT_EQ(got.brand, readTags(input).brand);
    const SMediaProbe in = probeMedia(input);
    const SMediaProbe out = probeMedia(output);
    EXPECT_EQ(out.format, in.format);
    EXPECT_EQ(out.videoCodec, in.videoCodec);
    EXPECT_EQ(out.audioCodec, in.audioCodec);
    // The 100 ms margin allows small length changes from rewriting the container, for example 1000
    // ms in and 1080 ms out.
    EXPECT_NEAR(static_cast<double>(out.durationMs), static_cast<double>(in.durationMs), 100.0);
    EXPECT_TRUE(mediatest::decodesCleanly(output));
    EXPECT_EQ(mediatest::readFile(input), before);
}

// Containers where the tagger adds no cover expect 0, including the MOV with PCM sound, whose
// other checks still require the same streams and length.
INSTANTIATE_TEST_SUITE_P(
    Containers, TaggerContainers,
    ::testing::Values(TagCase{"mp4", "clip.mp4", with(kH264, {"-c:a", "aac"}), true, 1},
                      TagCase{"mov", "clip.mov", with(kH264, {"-c:a", "aac"}), true, 1},
                      // A stream the MP4 writer refuses: MOV without a cover, nothing lost.
                      TagCase{"movPcm", "pcm.mov", with(kH264, {"-c:a", "pcm_s16le"}), true, 0},
                      TagCase{"m4a", "clip.m4a", {"-c:a", "aac"}, false, 1},
                      TagCase{"mp3", "clip.mp3", {"-c:a", "libmp3lame"}, false, 1},
                      TagCase{"flac", "clip.flac", {}, false, 1},
                      // No cover in these; title and comment still go in.
                      TagCase{"ogg", "clip.ogg", {"-c:a", "libvorbis"}, false, 0},
                      TagCase{"webm", "clip.webm", {"-c:v", "libvpx", "-c:a", "libvorbis"}, true, 0},
                      TagCase{"mkv", "clip.mkv", with(kH264, {"-c:a", "aac"}), true, 0}),
    [](const ::testing::TestParamInfo<TagCase>& info) { return std::string(info.param.name); });

// Tags an MP3 twice with a cover, then with artwork that cannot be used, and counts covers each
// time.
TEST(Tagger, NewCoverReplacesTheOldAndBadArtworkIsSkipped)
{
    TempDir dir;
    const std::string png = dir.file("cover.png");
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=64x64", "-frames:v", "1"}, png));
    const std::string mp3 = dir.file("song.mp3");
    ASSERT_TRUE(ffmpeg(join({tone(1.0), {"-c:a", "libmp3lame"}}), mp3));
    const std::string notAPicture = dir.file("notes.jpg");
    // A text file with a .jpg name: the extension must not be taken as proof of a picture.
    ASSERT_TRUE(mediatest::writeFile(notAPicture, "no picture here"));

    // Tag once with a cover, then again with another: still one cover.
    DictPtr first = tags("One", "", png);
    ASSERT_TRUE(tag(mp3, dir.file("one.mp3"), first.get()).finished);
    DictPtr second = tags("Two", "", png);
    // The second run reads one.mp3, which already has a cover, so a count of 1 shows the old cover
    // was replaced rather than kept beside the new one.
    ASSERT_TRUE(tag(dir.file("one.mp3"), dir.file("two.mp3"), second.get()).finished);
    STagsRead got = readTags(dir.file("two.mp3"));
    EXPECT_EQ(got.title, "Two");
    EXPECT_EQ(got.covers, 1);

    // Artwork that is missing or no picture: the title still goes in, no cover.
    for (const std::string& artwork : {dir.file("missing.jpg"), notAPicture}) {
        // The output name comes from the artwork path's length: dir/missing.jpg is two characters
        // longer than dir/notes.jpg, so the two runs write different files.
        const std::string out = dir.file("bad" + std::to_string(artwork.size()) + ".mp3");
        DictPtr d = tags("Three", kComment, artwork);
        ASSERT_TRUE(tag(mp3, out, d.get()).finished) << artwork;
        got = readTags(out);
        EXPECT_EQ(got.title, "Three");
        EXPECT_EQ(got.covers, 0);
    }
}

TEST(Tagger, FailuresKeepTheUsersFiles)
{
    TempDir dir;
    const std::string mp3 = dir.file("song.mp3");
    ASSERT_TRUE(ffmpeg(join({tone(1.0), {"-c:a", "libmp3lame"}}), mp3));
    DictPtr d = tags(kTitle, kComment, "");

    const std::string taken = dir.file("taken.mp3");
    ASSERT_TRUE(mediatest::writeFile(taken, "user data"));
    // The output already exists, so the tagger is not created and the file keeps its bytes.
    EXPECT_EQ(tag(mp3, taken, d.get()).created, MMConv::kResultOutputExists);
    EXPECT_EQ(mediatest::readFile(taken), "user data");
    // A missing input fails at creation with kResultInputOpen, before any job exists.
    EXPECT_EQ(tag(dir.file("missing.mp3"), dir.file("x.mp3"), d.get()).created, MMConv::kResultInputOpen);
    EXPECT_EQ(tag(mp3, "", d.get()).created, MMConv::kResultBadArgument);

    const std::string garbage = dir.file("garbage.mp4");
    ASSERT_TRUE(mediatest::writeFile(garbage, std::string(8192, 'x')));
    // Garbage that only looks like a file passes creation, so the job is made and must fail while
    // running, with one ending and kResultInputOpen as its result.
    const SRun run = tag(garbage, dir.file("out.mp4"), d.get());
    ASSERT_EQ(run.created, 0);
    EXPECT_FALSE(run.finished);
    EXPECT_EQ(run.terminals, 1);
    EXPECT_EQ(run.result, MMConv::kResultInputOpen);
    EXPECT_EQ(mediatest::readFile(garbage), std::string(8192, 'x'));
    // The folder must hold exactly these three names: no out.mp4, no x.mp3 and no leftover file
    // from any failed run.
    EXPECT_EQ(mediatest::listFolder(dir.path()),
              (std::vector<std::string>{"garbage.mp4", "song.mp3", "taken.mp3"}));
}

} // namespace
