// The analytics senders: the exact query of every kind of hit, when hits wait for the
// decision, the preset and counter hits, and that nothing waits for a slow server.
#include "online/stat_sender.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "foundation/product.h"
#include "net/error_codes.h"
#include "net/placeholder_guard.h"
#include "online/stat_config.h"
#include "online/stat_hits.h"
#include "online_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string kGuid = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Divider 1 makes the decision send whenever statistics are enabled, and update_time 0 makes every
// sender fetch the document.
const std::string kEnabled =
    R"({"downloaders":{"enable_stat":true,"send_divider":1},"global":{"update_time":0}})";
const std::string kDisabled =
    R"({"downloaders":{"enable_stat":false,"send_divider":1},"global":{"update_time":0}})";

class StatSenderTest : public OnlineFixture {
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        // The stored Language ends up as ul=de in every hit.
        writeCommon({{"ClientGuid", kGuid}, {"Language", "de"}});
        m_site.addText("tools/stat.json", kEnabled, "application/json");
    }
    std::unique_ptr<StatSender> makeSender(int kind, online::ServiceAddresses a)
    {
        return std::make_unique<StatSender>(kThisProductId, kind, "4.1.50.628", std::move(a));
    }
    std::unique_ptr<StatSender> makeSender(int kind) { return makeSender(kind, siteAddresses()); }
    void refresh(StatSender& sender)
    {
        bool done = false;
        QObject::connect(&sender, &StatSender::refreshFinished, &sender, [&] { done = true; });
        sender.refreshSettings();
        ASSERT_TRUE(qttest::waitUntil([&] { return done; }, 30000));
    }
    // The raw queries the collection endpoint received, oldest first.
    std::vector<std::string> hits() const
    {
        std::vector<std::string> out;
        for (const auto& r : m_site.requests())
            if (r.path == "collect")
                out.push_back(r.query);
        return out;
    }
    bool waitForHits(size_t n) const
    {
        return qttest::waitUntil([&] { return hits().size() >= n; }, 30000);
    }
    // The prefix common to every hit; dots, slashes, dashes and parentheses in the version and
    // user agent are percent-encoded as %2E, %2F, %2D, %28 and %29.
    std::string params(const std::string& tid) const
    {
        return "v=1&tid=" + tid + "&cid=" + kGuid + "&ds=app&an=Saffrel&aid=Saffrel" +
               "&av=4%2E1%2E50%2E628&ua=Saffrel%2F4%2E1%2E50%2E628%2D%28OS%2DX%2D0%2E0%29&ul=de";
    }
};

TEST_F(StatSenderTest, HitQueriesOfBothKinds)
{
    auto main = makeSender(0);
    main->setCd4(1);
    refresh(*main);
    ASSERT_TRUE(main->isSending());
    auto firstStart = makeSender(1);
    refresh(*firstStart);

    // The first argument places the session mark: 0 adds sc=start before the event fields and 2
    // adds sc=end after them; an empty category leaves out t=event and ec altogether.
    main->send_stats(0, "&ea=show", "MainWindow");
    main->send_stats(2, "&ea=close", "MainWindow");
    main->send_stats(1, "&ea=conv&el=end", "");
    // cd4 was set on the main sender only, and each kind uses its own tracking id: UA-TEST-0 for
    // kind 0 and UA-TEST-1 for kind 1.
    firstStart->send_stats(0, "&ea=mac", "first_start");
    firstStart->send_stats(2, "", "");
    ASSERT_TRUE(waitForHits(5));
    std::vector<std::string> got = hits();
    // Sorted because the two senders post independently, so there is no order between their hits.
    std::sort(got.begin(), got.end());
    std::vector<std::string> want = {
        params("UA-TEST-0") + "&cd4=1&sc=start&t=event&ec=MainWindow&ea=show",
        params("UA-TEST-0") + "&cd4=1&t=event&ec=MainWindow&ea=close&sc=end",
        params("UA-TEST-0") + "&cd4=1&ea=conv&el=end",
        params("UA-TEST-1") + "&sc=start&t=event&ec=first_start&ea=mac",
        params("UA-TEST-1") + "&sc=end",
    };
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

TEST_F(StatSenderTest, HitsBeforeTheDecisionWaitThenGoOutInOrder)
{
    auto main = makeSender(0);
    // Not waited for, so the four hits below are posted before the sending decision exists.
    main->refreshSettings();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(main->send_stats(1, "&ea=n" + std::to_string(i), "MainWindow"), 0);
    // Checked straight after posting: hits posted before the decision are held back, although
    // send_stats already returned 0 for them.
    EXPECT_TRUE(hits().empty());
    ASSERT_TRUE(waitForHits(4));
    const std::vector<std::string> got = hits();
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(got[i].find("&ea=n" + std::to_string(i)), std::string::npos) << got[i];
}

TEST_F(StatSenderTest, WhoSendsWhenStatisticsAreOffOrUnknown)
{
    const struct {
        const char* name;
        std::string doc;
        int status;
        bool mainSends;
    } cases[] = {
        {"enabled", kEnabled, 0, true},
        {"StatEnabled_yd 0: only the first-start pair", kDisabled, 0, false},
        {"no parameters stored", kEnabled, 404, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeCommon({{"ClientGuid", kGuid}});
        m_site.addText("tools/stat.json", c.doc, "application/json");
        testsite::Fault fault;
        fault.status = c.status;
        m_site.setFault("tools/stat.json", fault);
        const size_t before = hits().size();
        auto main = makeSender(0);
        auto firstStart = makeSender(1);
        int finished = 0;
        QObject::connect(main.get(), &StatSender::hitFinished, main.get(),
                         [&](int) { ++finished; });
        main->send_stats(0, "&ea=show", "MainWindow");  // waits for the decision
        main->refreshSettings();
        firstStart->refreshSettings();
        firstStart->send_stats(0, "&ea=mac", "first_start");
        firstStart->send_stats(2, "", "");
        // In every case the first-start pair goes out, whatever the main sender decides.
        ASSERT_TRUE(waitForHits(before + 2));
        if (c.mainSends)
            ASSERT_TRUE(qttest::waitUntil([&] { return finished == 1; }, 30000));
        else
            EXPECT_EQ(main->send_stats(1, "&ea=x", "MainWindow"), 0);
        firstStart.reset();
        main.reset();  // waits for queued hits
        // The main sender's one show hit is counted only when statistics are on.
        EXPECT_EQ(hits().size() - before, c.mainSends ? 3u : 2u);
    }
}

TEST_F(StatSenderTest, PresetAndCounterHits)
{
    // Spaces become dashes and the name is cut at " - ", so "MP3 - 320 kbps" becomes "MP3"; the
    // action then percent-encodes each "|" as %7C.
    EXPECT_EQ(presetStatLabel("Audio only", "MP3 - 320 kbps"), "category|Audio-only|name|MP3");
    EXPECT_EQ(presetStatLabel("Video", "HD 720p"), "category|Video|name|HD-720p");
    EXPECT_EQ(presetStatLabel("", ""), "category||name|");
    EXPECT_EQ(presetStatAction("category|Audio-only|name|MP3"),
              "&ea=Preset&el=category%7CAudio-only%7Cname%7CMP3");

    const struct {
        int single;
        int playlists;
        std::vector<int> entries;
        std::vector<std::string> actions;
    } cases[] = {
        {2, 1, {10, 25},
         {"&ea=total&el=downCountTotal&ev=3", "&ea=single&el=downCountSingle&ev=2",
          "&ea=plist&el=downCountPastedPlist&ev=1", "&ea=plist&el=downCountPlistItemsCount&ev=18",
          "&ea=plstsnglrel&el=downCountPlistSingleRel&ev=95"}},
        {0, 0, {}, {}},
        {3, 0, {}, {"&ea=total&el=downCountTotal&ev=3", "&ea=single&el=downCountSingle&ev=3"}},
        {0, 2, {1, 2},
         {"&ea=total&el=downCountTotal&ev=2", "&ea=plist&el=downCountPastedPlist&ev=2",
          "&ea=plist&el=downCountPlistItemsCount&ev=2"}},  // 1.5 rounds away from zero
    };
    for (const auto& c : cases)
        EXPECT_EQ(downloadCountActions(c.single, c.playlists, c.entries), c.actions);
}

TEST_F(StatSenderTest, NothingWaitsForAHeldServer)
{
    online::StatLimits quick;
    // A 400 ms total time-out keeps the held fetch, and the held hit later on, short enough for
    // the test.
    quick.totalTimeoutMs = 400;
    online::setStatLimits(quick);
    testsite::Fault hold;
    hold.hold = true;
    m_site.setFault("tools/stat.json", hold);

    auto main = makeSender(0);
    bool timerFired = false;
    // A zero timer that fires only if the event loop runs, which shows that neither call above
    // blocked on the held answer.
    QTimer::singleShot(0, [&] { timerFired = true; });
    const auto start = Clock::now();
    main->refreshSettings();
    main->send_stats(0, "&ea=show", "MainWindow");
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10)) << "the held answer is not waited for";
    ASSERT_TRUE(qttest::waitUntil([&] { return timerFired; }, 30000));
    EXPECT_FALSE(main->isRefreshed());

    // Held past the time-out: the fetch fails, nothing is stored, nothing is sent.
    ASSERT_TRUE(qttest::waitUntil([&] { return main->isRefreshed(); }, 30000));
    EXPECT_FALSE(commonOnDisk().contains("CurStatUpdateTime"));
    EXPECT_FALSE(main->isSending());

    // Hits held past the time-out end with the time-out code.
    m_site.clearFaults();
    // With the faults cleared, the refresh succeeds and the sender is switched on for the hit
    // test.
    refresh(*main);
    ASSERT_TRUE(main->isSending());
    m_site.setFault("collect", hold);
    int result = -1;
    QObject::connect(main.get(), &StatSender::hitFinished, main.get(), [&](int r) { result = r; });
    main->send_stats(1, "&ea=x", "MainWindow");
    ASSERT_TRUE(qttest::waitUntil([&] { return result != -1; }, 30000));
    EXPECT_EQ(result, net::err::kTimedOut);
}

TEST_F(StatSenderTest, ClosingWithAnswersHeldEndsSoon)
{
    auto main = makeSender(0);
    refresh(*main);
    testsite::Fault hold;
    hold.hold = true;
    // The first of the ten hits is held at the server, and the other nine wait in the queue behind
    // it.
    m_site.setFault("collect", hold);
    for (int i = 0; i < 10; ++i)
        main->send_stats(1, "&ea=x", "MainWindow");
    ASSERT_TRUE(waitForHits(1));
    const auto start = Clock::now();
    // The test expects destruction to end soon without waiting for the held answer, and the queued
    // hits are dropped.
    main.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(15)) << "the held answers are not waited for";
    // Released only after the sender is gone, so the one held hit is all the server has ever
    // received.
    m_site.releaseHeld();
    EXPECT_EQ(hits().size(), 1u);
}

TEST_F(StatSenderTest, DefaultAddressesSendNothing)
{
    online::setStatRandomSource([] { return 0; });
    // The stored keys make the decision send without any fetch succeeding: enabled, divider 1, and
    // random draws fixed at 0.
    writeCommon({{"ClientGuid", kGuid}, {"StatEnabled_yd", "1"}, {"StatCaptureFreq_yd", "1"},
                 {"CurStatUpdateTime", "1"}, {"StatSettingUpdatePeriod", "0"}});
    const uint64_t before = net::placeholderRefusalCount();
    {
        // Default addresses are placeholders, so every request is refused before any network
        // lookup takes place.
        auto main = makeSender(0, online::ServiceAddresses());
        auto firstStart = makeSender(1, online::ServiceAddresses());
        refresh(*main);
        refresh(*firstStart);
        ASSERT_TRUE(main->isSending()) << "the stored keys say send";
        int finished = 0;
        QObject::connect(main.get(), &StatSender::hitFinished, main.get(), [&](int r) {
            EXPECT_EQ(r, net::err::kPlaceholderHost);
            ++finished;
        });
        main->send_stats(0, "&ea=show", "MainWindow");
        main->send_stats(2, "&ea=close", "MainWindow");
        firstStart->send_stats(0, "&ea=mac", "first_start");
        ASSERT_TRUE(qttest::waitUntil([&] { return finished == 2; }, 30000));
    }
    // Two parameter fetches and three hits, each refused before any lookup.
    EXPECT_EQ(net::placeholderRefusalCount() - before, 5u);
    EXPECT_TRUE(m_site.requests().empty());
}

} // namespace
