// The link intake without a window, against the stand-in library: what a link becomes, which
// question is asked when, and how pasted texts and list files are cut into links.
#include "engine/link_intake.h"

#include <gtest/gtest.h>

#include "engine/download_helper.h"
#include "engine_test_support.h"
#include "fake/fake_dlhpr.h"
#include "foundation/config_file.h"
#include "testsupport_items.h"

namespace {

// Answers as told and counts what was asked.
class CScriptedQuestions : public ILinkQuestions {
public:
    // Records each URL asked about and answers with `again`. Tests check both the answer's effect
    // and how many times the question was asked.
    bool askDownloadAgain(const std::string& url) override
    {
        againAsked.push_back(url);
        return again;
    }
    // Counts every call, so a case can prove that no playlist question was asked.
    bool askWholePlaylist() override
    {
        ++playlistAsked;
        return wholePlaylist;
    }

    // Each case assigns a fresh CScriptedQuestions, so answers and counts never carry over between
    // cases.
    bool again = false;
    bool wholePlaylist = false;
    std::vector<std::string> againAsked;
    int playlistAsked = 0;
};

class LinkIntakeTest : public ::testing::Test {
protected:
    // Clears everything earlier tests told fakevs, so answers and errors set for one link do not
    // leak into the next test.
    void SetUp() override { fakevs::reset(); }

    // Defaults are duplicate mode 0 (ask), not forced single, and no reference row. The fixture's
    // existing rows and questions are passed with each request.
    SLinkIntake take(const std::string& url, int duplicateMode = 0, bool forceSingle = false,
                     bool hasReference = false)
    {
        SLinkRequest request;
        request.url = url;
        request.duplicateMode = duplicateMode;
        request.forceSingle = forceSingle;
        request.hasReference = hasReference;
        return CLinkIntake::take(request, existing, questions);
    }

    // Every listed row has id 1. Only url and state matter to the duplicate check.
    static SpSItem listed(const std::string& url, ItemState state)
    {
        SpSItem item = createSItemWithId(1);
        item->url = url;
        item->state = state;
        return item;
    }

    std::vector<SpSItem> existing;
    CScriptedQuestions questions;
};

TEST_F(LinkIntakeTest, ARejectedLinkGivesTheLibrarysAnswerAndNoRecord)
{
    // Makes job registration fail for this link with this code. The intake passes the code on as
    // rc and builds no record.
    fakevs::setAddJobError("ftp://x/v", 100001);
    const SLinkIntake intake = take("ftp://x/v");
    EXPECT_EQ(intake.outcome, ELinkOutcome::kRejected);
    EXPECT_EQ(intake.rc, 100001);
    EXPECT_FALSE(intake.item);
}

TEST_F(LinkIntakeTest, ASingleVideoBecomesARecordUnderItsJobWithTheNormalisedLink)
{
    fakevs::LinkAnswer answer;
    answer.itemType = 1;
    answer.link = "https://v.example/watch?v=abc";
    fakevs::setLinkAnswer("https://v.example/abc", answer);
    const SLinkIntake intake = take("https://v.example/abc");
    ASSERT_EQ(intake.outcome, ELinkOutcome::kSingle);
    ASSERT_TRUE(intake.item);
    EXPECT_NE(intake.jobId, 0u);
    // The record's id is the job id narrowed to 32 bits.
    EXPECT_EQ(intake.item->id, static_cast<uint32_t>(intake.jobId));
    // The record stores the normalised link from the library's answer, not the link as pasted.
    EXPECT_EQ(intake.item->url, "https://v.example/watch?v=abc");
    EXPECT_EQ(intake.item->itemType, 1);
    EXPECT_EQ(intake.item->itemKind, 0);
    EXPECT_EQ(intake.item->state, kItemLinkAdded);
    EXPECT_EQ(questions.playlistAsked, 0);
}

TEST_F(LinkIntakeTest, APlaylistLinkIsNormalisedToThePlaylistsOwnLink)
{
    fakevs::LinkAnswer answer;
    answer.itemType = 100;
    answer.linkFlag = 0;
    answer.playlistLink = "https://v.example/playlist?list=L";
    answer.playlistType = 100;
    fakevs::setLinkAnswer("https://v.example/p", answer);
    const SLinkIntake intake = take("https://v.example/p");
    ASSERT_EQ(intake.outcome, ELinkOutcome::kPlaylist);
    // The record, by contrast, stores the playlist's own link from the answer.
    EXPECT_EQ(intake.link, "https://v.example/p"); // the link as registered, for the request
    EXPECT_EQ(intake.item->url, "https://v.example/playlist?list=L");
    EXPECT_EQ(intake.item->itemType, 100);
    EXPECT_EQ(intake.item->itemKind, 1);
    EXPECT_EQ(intake.item->state, kItemLinkAdded);
    EXPECT_EQ(questions.playlistAsked, 0);
}

// A video that names its playlist: asked only without a reference row and unless forced
// single; the answer decides.
TEST_F(LinkIntakeTest, AVideoInAPlaylistAsksWhenItMust)
{
    struct Case {
        bool forceSingle;
        bool hasReference;
        bool answer;
        int asked;
        ELinkOutcome outcome;
    };
    const Case cases[] = {
        {false, false, true, 1, ELinkOutcome::kPlaylist},
        {false, false, false, 1, ELinkOutcome::kSingle},
        {false, true, false, 0, ELinkOutcome::kPlaylist},
        {true, false, true, 0, ELinkOutcome::kSingle},
    };
    for (const Case& c : cases) {
        // Each take registers a job and reads answers, so every case starts from a cleared fakevs
        // and sets its answer again.
        fakevs::reset();
        fakevs::LinkAnswer answer;
        answer.itemType = 101;
        answer.linkFlag = 1;
        answer.playlistLink = "https://v.example/playlist?list=L";
        answer.playlistType = 100;
        fakevs::setLinkAnswer("https://v.example/w", answer);
        questions = CScriptedQuestions();
        questions.wholePlaylist = c.answer;
        // Third case: with a reference row no question is asked, and the result is a playlist even
        // though the scripted answer is false. Fourth case: forceSingle wins even though the
        // answer would say the whole playlist.
        const SLinkIntake intake = take("https://v.example/w", 0, c.forceSingle, c.hasReference);
        EXPECT_EQ(questions.playlistAsked, c.asked) << c.forceSingle << c.hasReference;
        EXPECT_EQ(intake.outcome, c.outcome) << c.forceSingle << c.hasReference;
        if (c.outcome == ELinkOutcome::kPlaylist) {
            // The playlist record takes the playlist's type (100), not the video's (101).
            EXPECT_EQ(intake.item->itemType, 100);
            EXPECT_EQ(intake.item->playlistFlag, 1u);
        }
    }
}

// A link already in the list: mode 0 asks, 1 takes it without asking, 2 skips it; a
// failed row does not count.
TEST_F(LinkIntakeTest, ALinkInTheListIsAskedAboutTakenOrSkippedByMode)
{
    struct Case {
        int mode;
        bool again;
        size_t asked;
        ELinkOutcome outcome;
    };
    const Case cases[] = {
        {0, true, 1, ELinkOutcome::kSingle},
        {0, false, 1, ELinkOutcome::kSkipped},
        {1, false, 0, ELinkOutcome::kSingle},
        {2, true, 0, ELinkOutcome::kSkipped},
    };
    for (const Case& c : cases) {
        // Each case starts from one row with the same link in state kItemLinkAdded, which counts
        // as already listed.
        existing = {listed("https://v.example/a", kItemLinkAdded)};
        questions = CScriptedQuestions();
        questions.again = c.again;
        const SLinkIntake intake = take("https://v.example/a", c.mode);
        EXPECT_EQ(questions.againAsked.size(), c.asked) << c.mode;
        EXPECT_EQ(intake.outcome, c.outcome) << c.mode;
    }

    // The same link in a kItemFailed row is not treated as listed. Even mode 2, which skips, takes
    // the link, and nothing is asked.
    existing = {listed("https://v.example/a", kItemFailed)};
    questions = CScriptedQuestions();
    EXPECT_EQ(take("https://v.example/a", 2).outcome, ELinkOutcome::kSingle);
    EXPECT_TRUE(questions.againAsked.empty());
}

TEST_F(LinkIntakeTest, APageOfEmbeddedVideosGivesItsLinksAndAPageWithoutThemIsTakenItself)
{
    fakevs::LinkAnswer page;
    page.itemType = 8192;
    fakevs::setLinkAnswer("https://blog.example/post", page);
    // The empty line between the two links and the trailing newline yield no links.
    fakevs::setEmbeddedLinks("https://blog.example/post", "https://v.example/1\n\nhttps://v.example/2\n");
    const SLinkIntake intake = take("https://blog.example/post");
    EXPECT_EQ(intake.outcome, ELinkOutcome::kEmbedded);
    EXPECT_EQ(intake.embeddedLinks,
              (std::vector<std::string>{"https://v.example/1", "https://v.example/2"}));
    EXPECT_FALSE(intake.item);

    // Same answer as before, but no embedded links are set for this URL, so the page itself is
    // taken as a single record.
    fakevs::setLinkAnswer("https://blog.example/empty", page);
    EXPECT_EQ(take("https://blog.example/empty").outcome, ELinkOutcome::kSingle);
}

// The record carries its job into detection, which uses it rather than registering the link
// a second time: the next link registered gets the very next job id.
TEST_F(LinkIntakeTest, ATakenLinkIsRegisteredOnceThroughItsDetection)
{
    // An application object is made before the helper runs. waitUntil then polls until the helper
    // is idle.
    enginetest::ensureApp();
    SLinkIntake intake = take("https://v.example/once");
    ASSERT_EQ(intake.outcome, ELinkOutcome::kSingle);
    // Gives fakevs the media info for this record's job id, built with infoJson from
    // testsupport_items.
    fakevs::setMediaInfo(intake.jobId, infoJson("once", {{18, 1}}));
    ConfigFile settings;
    CDownloadHelper helper(&settings, 1);
    // Detection starts from the record, which carries its job id.
    helper.detect(intake.item);
    ASSERT_TRUE(enginetest::waitUntil([&] { return helper.isIdle(); }));
    EXPECT_EQ(intake.item->state, kItemDetected);
    EXPECT_EQ(intake.item->id, static_cast<uint32_t>(intake.jobId));
    // The next registration getting jobId + 1 shows that detection registered no further job.
    EXPECT_EQ(take("https://v.example/next").jobId, intake.jobId + 1);
}

TEST(LinkIntakeText, PastedTextsAndListFilesAreCutIntoLinks)
{
    fakevs::reset();
    // Trailing punctuation and angle brackets are stripped, and the repeated link is dropped,
    // keeping first-seen order.
    EXPECT_EQ(CLinkIntake::linksInText("see https://v.example/1, <https://v.example/2> and "
                                       "https://v.example/1 again"),
              (std::vector<std::string>{"https://v.example/1", "https://v.example/2"}));
    // What the library finds without a '/' is no link.
    const std::string text = "a text long enough to hold every piece the library answers";
    // fakevs answers three pieces for this text. "nolink" has no '/' and is dropped.
    fakevs::setFoundLinks(text, {"https://v.example/1", "nolink", "https://v.example/2"});
    EXPECT_EQ(CLinkIntake::linksInText(text),
              (std::vector<std::string>{"https://v.example/1", "https://v.example/2"}));
    EXPECT_TRUE(CLinkIntake::linksInText("").empty());

    // Lines are split on both "\r\n" and "\n". Empty lines are dropped, and the last line counts
    // even without a line break.
    EXPECT_EQ(CLinkIntake::linksInList("https://a/1\r\n\r\nhttps://a/2\nhttps://a/3"),
              (std::vector<std::string>{"https://a/1", "https://a/2", "https://a/3"}));
    // Text holding only line breaks gives no links.
    EXPECT_TRUE(CLinkIntake::linksInList("\r\n\n").empty());
}

} // namespace
