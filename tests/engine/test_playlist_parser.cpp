// The playlist parser's queue, worker and stop, against the stand-in library.
#include "engine/playlist_parser.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "fake/fake_dlhpr.h"

namespace {

using enginetest::waitUntil;

// Holds one emitted result as it was sent: task id, the library's code, and the info and links
// texts.
struct Result {
    uint taskId;
    int code;
    QString info;
    QString links;
};

class ParserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        enginetest::ensureApp();
        fakevs::reset();
        // The connection is queued, so the lambda runs in the receiver's thread (the test's own
        // thread) when its events are processed. As a result, `results` is never written from the
        // parser's worker.
        QObject::connect(&parser, &CPlaylistParser::onPlaylistParsingComplete, &receiver,
                         [this](uint id, int code, QString info, QString links) {
                             results.push_back({id, code, info, links});
                         },
                         Qt::QueuedConnection);
    }

    // Waits until fakevs reports that the parse of this URL has entered its gate, meaning the
    // library call is running and held there.
    static bool inGate(const std::string& url)
    {
        return fakevs::waitFor([&] {
            for (const std::string& u : fakevs::enteredPlaylistGates())
                if (u == url)
                    return true;
            return false;
        });
    }

    CPlaylistParser parser;
    QObject receiver;
    std::vector<Result> results;
};

TEST_F(ParserTest, LinksAreParsedInTheOrderAddedAndTheirJobsRemoved)
{
    fakevs::setPlaylist("http://a", {0, "$title=A\n", "1\tone\n2\ttwo\n"});
    // Link b fails with a code and empty texts, which the result must carry unchanged.
    fakevs::setPlaylist("http://b", {100005, "", ""}); // the library's code is passed on
    fakevs::setPlaylist("http://c", {0, "$title=\xc3\x89t\xc3\xa9\n", "3\n"});
    // The number 7602 and 0 are passed the same way in every test.
    parser.addTask(7, "http://a", 7602, 0);
    parser.addTask(8, "http://b", 7602, 0);
    parser.addTask(9, "http://c", 7602, 0);
    ASSERT_TRUE(waitUntil([&] { return results.size() == 3; }));
    // Library calls follow addTask order, one per link.
    EXPECT_EQ(fakevs::playlistCalls(), (std::vector<std::string>{"http://a", "http://b", "http://c"}));
    EXPECT_EQ(results[0].taskId, 7u);
    EXPECT_EQ(results[0].links, "1\tone\n2\ttwo\n");
    EXPECT_EQ(results[1].code, 100005);
    EXPECT_TRUE(results[1].info.isEmpty());
    EXPECT_EQ(results[2].info, QString::fromUtf8("$title=\xc3\x89t\xc3\xa9\n"));
    // The task ids double as the job ids that are removed after each parse, the failed one
    // included.
    EXPECT_EQ(fakevs::removedJobs(), (std::vector<uint64_t>{7, 8, 9}));
    EXPECT_TRUE(waitUntil([&] { return parser.isIdle(); }));
}

TEST_F(ParserTest, AStoppedParseGivesNoResultAndTheNextAddGoesOnWithTheQueue)
{
    fakevs::setPlaylist("http://slow", {0, "info", "links"});
    fakevs::setPlaylist("http://queued", {0, "", "q"});
    fakevs::setPlaylist("http://later", {0, "", "l"});
    fakevs::closePlaylistGate("http://slow");
    parser.addTask(1, "http://slow", 7602, 0);
    parser.addTask(2, "http://queued", 7602, 0);
    ASSERT_TRUE(inGate("http://slow"));
    EXPECT_FALSE(parser.isIdle()) << "a parse is running";

    // stop returns true here, while a parse is held in its gate.
    EXPECT_TRUE(parser.stop());
    // The stopped parse returns and its job is removed; a result would follow at once.
    ASSERT_TRUE(fakevs::waitFor([] { return !fakevs::removedJobs().empty(); }));
    // The predicate never holds, so this only waits 200 ms, giving a stray result time to arrive.
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(results.empty());
    // Queued task 2 was not started by the stop.
    EXPECT_EQ(fakevs::playlistCalls().size(), 1u);
    EXPECT_FALSE(parser.isIdle()) << "a link is still queued";

    // The next add resumes the queue: task 2 runs before the new task 3.
    parser.addTask(3, "http://later", 7602, 0);
    ASSERT_TRUE(waitUntil([&] { return results.size() == 2; }));
    EXPECT_EQ(results[0].taskId, 2u);
    EXPECT_EQ(results[1].taskId, 3u);
}

TEST_F(ParserTest, ALinkAddedBeforeTheStoppedParseReturnsDoesNotBringBackItsResult)
{
    fakevs::setPlaylist("http://slow", {0, "info", "links"});
    fakevs::setPlaylist("http://next", {0, "", "n"});
    fakevs::setSlowPlaylistStops(true);
    fakevs::closePlaylistGate("http://slow");
    parser.addTask(1, "http://slow", 7602, 0);
    ASSERT_TRUE(inGate("http://slow"));
    parser.stop();
    // Added while task 1's stopped call is still held in its gate.
    parser.addTask(2, "http://next", 7602, 0);
    fakevs::openPlaylistGate("http://slow"); // the stopped call ends only now
    ASSERT_TRUE(waitUntil([&] { return !results.empty() && parser.isIdle(); }));
    waitUntil([] { return false; }, 100); // delivers anything still queued
    // Both links reached the library (checked below), yet only task 2 reports a result.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].taskId, 2u);
    EXPECT_EQ(fakevs::playlistCalls(), (std::vector<std::string>{"http://slow", "http://next"}));
}

TEST_F(ParserTest, AStopBeforeTheWorkerRunsIsNotForgotten)
{
    // Whether the worker has started yet or not when the stop comes, the link's result
    // must not arrive.
    fakevs::setPlaylist("http://x", {0, "i", "l"});
    fakevs::closePlaylistGate("http://x");
    parser.addTask(5, "http://x", 7602, 0);
    // Stops straight after the add, racing the worker's start. The test must pass whichever side
    // wins.
    parser.stop();
    waitUntil([] { return false; }, 200);
    fakevs::openPlaylistGate("http://x");
    // Ends either when the parser is idle or when no library call was ever made.
    ASSERT_TRUE(waitUntil([&] { return parser.isIdle() || fakevs::playlistCalls().empty(); }));
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(results.empty());
}

TEST_F(ParserTest, DestroyingTheParserStopsTheParseInProgress)
{
    fakevs::setPlaylist("http://slow", {0, "", ""});
    fakevs::closePlaylistGate("http://slow");
    {
        // The local parser is destroyed while its parse is held in the gate.
        CPlaylistParser local;
        local.addTask(1, "http://slow", 7602, 0);
        ASSERT_TRUE(inGate("http://slow"));
    } // returns once the stopped parse has ended
    // The held call has left its gate by the time the destructor returns.
    EXPECT_TRUE(fakevs::enteredPlaylistGates().empty());
}

} // namespace
