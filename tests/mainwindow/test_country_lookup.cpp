// The country lookup against the local test site: only two letters are ever stored, the
// lookup runs beside the start-up and never holds it up.
#include <chrono>

#include <set>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "fake_dlhpr.h"
#include "mainwindow/app_startup.h"
#include "mainwindow/country_lookup.h"
#include "mainwindow/main_form.h"
#include "mainwindow_test_env.h"
#include "speed_test_guard.h"
#include "testsite/test_site.h"

using namespace mwtest;

namespace {

// A reply body and the country parseCountry must make of it; an empty country means the reply is
// refused.
struct ParseCase {
    const char* reply;
    const char* country;
};

class ParseCountry : public ::testing::TestWithParam<ParseCase> {};

// Per the table, surrounding spaces and line ends are trimmed and letters upper-cased ("  Fr \r\n"
// gives "FR"); three letters, one letter, a digit, markup, a second line, an inner space and
// non-letter bytes all give an empty result.
TEST_P(ParseCountry, AcceptsTwoLettersOnly)
{
    EXPECT_EQ(CCountryLookup::parseCountry(GetParam().reply), GetParam().country)
        << GetParam().reply;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseCountry,
    ::testing::Values(ParseCase{"de\n", "DE"}, ParseCase{"  Fr \r\n", "FR"}, ParseCase{"US", "US"},
                      ParseCase{"DEU", ""}, ParseCase{"D", ""}, ParseCase{"", ""},
                      ParseCase{"DE\nClientGuid=x", ""}, ParseCase{"D1", ""},
                      ParseCase{"<html>DE</html>", ""}, ParseCase{"\xc3\x9c" "A", ""},
                      ParseCase{"D E", ""}));

class Lookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        fakevs::reset();
        // The site serves its files from a folder inside the test's own home.
        ASSERT_TRUE(m_site.start(m_home.file("site")));
    }
    // Only the started program is released here; the members are destroyed in reverse order, so
    // m_site and then m_home, which puts back the environment, go after it.
    void TearDown() override { m_start.frame.reset(); }
    // Starts the program with no stored country and the service at path of the site.
    void start(const std::string& path)
    {
        // writeAppCfg keeps the speed-test hours ahead of this line, and the common settings get
        // no Location, so the started window has to look the country up.
        m_home.writeAppCfg("LocationServiceUrl=" + m_site.url(path) + "\n");
        writeFile(m_home.commonCfg(), "ClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n");
        m_start = startApplication({});
        ASSERT_NE(m_start.window, nullptr);
    }
    // The lookup's answer: its code.
    int answer()
    {
        // -100 is the test's own mark for no lookup object or no finished signal within 30 s.
        CCountryLookup* lookup = m_start.window->countryLookup();
        EXPECT_NE(lookup, nullptr);
        if (!lookup)
            return -100;
        QSignalSpy spy(lookup, SIGNAL(finished(int, const QString&)));
        if (!spy.wait(30000))
            return -100;
        // One more round of events runs so handlers queued behind the signal are done before the
        // caller reads the settings files.
        QCoreApplication::processEvents();
        // The first argument of the first finished signal, the lookup's code.
        return spy.at(0).at(0).toInt();
    }

    TestHome m_home;
    testsite::CTestSite m_site;
    SAppStart m_start;
};

struct ReplyCase {
    const char* body;
    int status;
    const char* stored;   // empty: nothing stored
};

class Replies : public Lookup, public ::testing::WithParamInterface<ReplyCase> {};

// The body is served at "geo"; a nonzero status makes the site answer with that status instead of
// the body.
TEST_P(Replies, StoreOnlyAValidCountry)
{
    m_site.addText("geo", GetParam().body);
    if (GetParam().status) {
        testsite::Fault fault;
        fault.status = GetParam().status;
        m_site.setFault("geo", fault);
    }
    start("geo");
    const int code = answer();
    const auto common = readCfg(m_home.commonCfg());
    // A non-empty stored value means success is expected: code 0 and the same two letters both in
    // the common settings and in the window's statistics settings.
    if (*GetParam().stored) {
        EXPECT_EQ(code, 0);
        EXPECT_EQ(common.at("Location"), GetParam().stored);
        EXPECT_EQ(m_start.window->statConfig().at("COUNTRY_ID"), GetParam().stored);
    } else {
        EXPECT_NE(code, 0);
        // The text after << is built only when the check fails, that is when Location exists, so
        // at() does not throw.
        EXPECT_EQ(common.count("Location"), 0u) << common.at("Location");
        EXPECT_EQ(common.count("ClientGuid"), 1u);
        // Only the keys the start-up writes (the language switch saves the defaults it read
        // too); nothing smuggled in by the reply.
        const std::set<std::string> allowed = {"ClientGuid", "TotalLaunchCounter", "Language",
                                               "ProxyType", "StatAllUrlsProbability"};
        for (const auto& [key, value] : common)
            EXPECT_EQ(allowed.count(key), 1u) << key << "=" << value;
    }
    // The last request the site saw must be the lookup itself.
    ASSERT_FALSE(m_site.requests().empty());
    EXPECT_EQ(m_site.requests().back().path, "geo");
}

// The last case is "DE" followed by a long run of spaces; trimmed it would read DE, yet nothing is
// expected to be stored, so a reply of this length is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, Replies,
    ::testing::Values(ReplyCase{"de\n", 0, "DE"},
                      ReplyCase{"<html><body>DE</body></html>", 0, ""},
                      ReplyCase{"DE\nClientGuid=x", 0, ""},
                      ReplyCase{"DE", 404, ""},
                      ReplyCase{"DEU", 0, ""},
                      ReplyCase{"", 0, ""},
                      ReplyCase{"DE                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        "
                                "                                                        ",
                                0, ""}));

// The service waits 60 s before answering; start() must still return with a visible window while
// the lookup runs, and releasing the frame must not wait for it.
TEST_F(Lookup, AServiceThatNeverAnswersHoldsUpNeitherStartNorClose)
{
    m_site.addText("slow", "DE");
    testsite::Fault fault;
    fault.startDelay = std::chrono::seconds(60);
    m_site.setFault("slow", fault);
    // The clock starts before start(), so the 20 s bound covers both start-up and close, far less
    // than the service's 60 s delay.
    const auto begin = std::chrono::steady_clock::now();
    start("slow");
    EXPECT_TRUE(m_start.window->isVisible());
    EXPECT_TRUE(m_start.window->countryLookup()->isRunning());
    m_start.frame.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(20));
    // The unanswered lookup leaves no Location in the common settings.
    EXPECT_EQ(readCfg(m_home.commonCfg()).count("Location"), 0u);
}

} // namespace
