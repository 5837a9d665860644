// The installed program seen from outside: a second start hands its words to the running
// one and ends at once; after a crash the next start runs as the first, and removes the
// partial file of a download that the crash cut short.
#include <csignal>
#include <filesystem>

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "mainwindow_test_env.h"
#include "testsite/test_site.h"

using namespace mwtest;
namespace fs = std::filesystem;

namespace {

class Program : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(logDir()); }
    void TearDown() override
    {
        for (QProcess* p : m_running) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
            delete p;
        }
    }
    std::string logDir() const { return m_home.file("logs"); }
    std::string log() const { return readFile(logDir() + "/saffrel.log"); }
    QProcess* launch(const QStringList& args)
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QString::fromStdString(m_home.home()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(m_home.home() + "/.config"));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(m_home.runtime()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("SAFFREL_LOG_LEVEL", "6");
        env.insert("SAFFREL_LOG_DIR", QString::fromStdString(logDir()));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QStringLiteral(SAFFREL_PROGRAM), args);
        EXPECT_TRUE(p->waitForStarted(30000));
        m_running.push_back(p);
        return p;
    }
    // Waits until a start has counted itself (the count-th start), which it does after it
    // took the instance lock and began listening, and has applied its stored language, the
    // last write of its start-up.
    bool waitStarted(int count)
    {
        const std::string line = "TotalLaunchCounter=" + std::to_string(count) + "\n";
        return waitFor(
            [&] {
                const std::string text = readFile(m_home.commonCfg());
                return text.find(line) != std::string::npos && text.find("Language=") != std::string::npos;
            },
            60000);
    }

    TestHome m_home;
    std::vector<QProcess*> m_running;
    qint64 m_secondPid = 0;
};

TEST_F(Program, ASecondStartHandsOverItsWordsAndEnds)
{
    QProcess* first = launch({});
    ASSERT_TRUE(waitStarted(1));
    const std::string commonBefore = readFile(m_home.commonCfg());

    QProcess* second = launch({"--det", "https://example.test/watch?v=1"});
    m_secondPid = second->processId();
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(readFile(m_home.commonCfg()), commonBefore);

    // The message names the sender's process and brings the window to the front.
    const std::string line =
        "PID: " + std::to_string(m_secondPid) + ". MSG: /show --det https://example.test/watch?v=1";
    EXPECT_TRUE(waitFor([&] { return log().find(line) != std::string::npos; }, 30000)) << log();
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(Program, AfterACrashTheNextStartRunsAsTheFirst)
{
    QProcess* first = launch({});
    ASSERT_TRUE(waitStarted(1));
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    ASSERT_TRUE(first->waitForFinished(30000));

    QProcess* next = launch({});
    EXPECT_TRUE(waitStarted(2));
    // It does not hand over and end: it keeps running as the instance.
    EXPECT_FALSE(next->waitForFinished(2000));
    EXPECT_EQ(next->state(), QProcess::Running);
    QProcess* later = launch({});
    ASSERT_TRUE(later->waitForFinished(60000));
    EXPECT_EQ(later->exitCode(), 0);
    EXPECT_TRUE(waitFor([&] { return log().find("MSG: /show") != std::string::npos; }, 30000));
}

// A download killed part-way leaves its partial file at full size; the next start removes
// it, and a partial file of the user's beside it stays.
TEST_F(Program, TheStartAfterAKilledDownloadRemovesItsPartialFile)
{
    const std::string siteFolder = m_home.file("site");
    fs::create_directories(siteFolder);
    ASSERT_TRUE(testsite::makePatternFile(siteFolder + "/video.mp4", 8 << 20));
    testsite::CTestSite site;
    ASSERT_TRUE(site.start(siteFolder));
    testsite::Fault fault;
    fault.holdAfterBytes = 256 << 10;
    site.setFault("video.mp4", fault);
    fs::create_directories(m_home.videos());
    const std::string partial = m_home.videos() + "/video.mp4.part";
    const std::string usersPartial = m_home.videos() + "/other.mp4.part";
    writeFile(usersPartial, "the user's own partial download");

    QProcess download;
    download.setProcessChannelMode(QProcess::ForwardedChannels);
    download.start(QStringLiteral(PARTIAL_DOWNLOAD_CHILD),
                   {"download", QString::fromStdString(m_home.dataFolder()),
                    QString::fromStdString(site.url("video.mp4")),
                    QString::fromStdString(m_home.videos() + "/video.mp4")});
    ASSERT_TRUE(download.waitForStarted(30000));
    // Killed once the server has sent part of the body and the file is reserved whole.
    std::error_code ec;
    ASSERT_TRUE(waitFor([&] { return site.heldMidBody() >= 1 && fs::file_size(partial, ec) == 8u << 20; }, 30000));
    download.kill();
    ASSERT_TRUE(download.waitForFinished(30000));
    site.releaseHeld();
    ASSERT_TRUE(fs::exists(partial));

    launch({});
    ASSERT_TRUE(waitStarted(1));
    EXPECT_FALSE(fs::exists(partial));
    EXPECT_EQ(readFile(usersPartial), "the user's own partial download");
}

} // namespace
