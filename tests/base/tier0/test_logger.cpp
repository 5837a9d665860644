/*
 * Tests the Tier0 logger through the SAFFREL_LOG macros: the line layout, level filtering that
 * skips evaluating the streamed values, wide text written as UTF-8, rotation past a size cap, and
 * messages given no logger. Each test points the log folder at its own case subfolder of the logs
 * app folder and starts at level 6. readLog flushes the logger that createLogger hands out and
 * reads the file it names.
 */
#include "tier0/logger.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/folders.h"
#include "foundation/log.h"

namespace {

std::string readLog()
{
    Tier0::TSmartPtr<Tier0::ILogger> logger;
    EXPECT_EQ(0, createLogger(&logger));
    logger->flush();
    char path[4096];
    // The path comes back through a caller buffer of 4096 bytes.
    logger->getLogFilePath(path, sizeof path);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // m_counter is shared by all tests, so each test in a run gets case0, case1 and so on. The
        // same names recur in the next run, so a folder may already hold older lines.
        m_folder = getAppFolder(kFolderLogs, -1) + "/case" + std::to_string(m_counter++);
        Tier0::setLogFolder(m_folder.c_str());
        ASSERT_EQ(0, createLogger(&m_logger));
        m_logger->setLevel(6);
    }
    // Tests change the level (3, 7), and the logger outlives the test, so the level is put back to
    // 6.
    void TearDown() override { m_logger->setLevel(6); }

    static inline int m_counter = 0;
    std::string m_folder;
    Tier0::TSmartPtr<Tier0::ILogger> m_logger;
};

} // namespace

TEST_F(LoggerTest, WritesLevelTagFileLineAndText)
{
    SAFFREL_LOG(3, "Cfg") << "save | " << 101;
    const std::string log = readLog();
    EXPECT_NE(std::string::npos, log.find("L3 Cfg test_logger.cpp:")) << log;
    EXPECT_NE(std::string::npos, log.find("save | 101\n")) << log;
    EXPECT_EQ(0, access((m_folder + "/saffrel.log").c_str(), F_OK));
}

TEST_F(LoggerTest, LevelFilterSkipsFormatting)
{
    int formatted = 0;
    auto count = [&formatted] { return ++formatted; };
    m_logger->setLevel(3);
    SAFFREL_LOG(6, "DlHelper") << "--> trace " << count();
    // Level 6 is above the limit of 3, so count() is never called and the streamed expression is
    // skipped.
    EXPECT_EQ(0, formatted);
    m_logger->setLevel(7);
    for (int level : {3, 4, 6, 7})
        SAFFREL_LOG(level, "DlHelper") << "level " << level << " " << count();
    // At level 7 all four levels pass, so count runs four times and the last line reads "level 7
    // 4".
    EXPECT_EQ(4, formatted);
    const std::string log = readLog();
    EXPECT_EQ(std::string::npos, log.find("--> trace"));
    EXPECT_NE(std::string::npos, log.find("level 7 4"));
}

TEST_F(LoggerTest, WideMessagesAndEmptyTag)
{
    // Wide text reaches the file as UTF-8 whatever the locale (tests run in "C").
    SAFFREL_LOGW(3, nullptr) << L"wide \u00e9t\u00e9 \u2603 \U0001F3B5";
    const std::string log = readLog();
    // A null tag is written as "-".
    EXPECT_NE(std::string::npos, log.find("L3 - test_logger.cpp")) << log;
    EXPECT_NE(std::string::npos, log.find("wide \xc3\xa9t\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x8e\xb5\n")) << log;
}

TEST_F(LoggerTest, RotatesPastTheSizeCap)
{
    m_logger->setMaxFileSize(2000);
    // 100 lines of about 53 bytes each, about 5300 bytes, pass the 2000-byte cap, which must yield
    // saffrel.log.1 but not saffrel.log.4.
    for (int i = 0; i < 100; ++i)
        SAFFREL_LOG(3, "Main") << std::string(50, 'x') << i;
    m_logger->setMaxFileSize(0);
    EXPECT_EQ(0, access((m_folder + "/saffrel.log.1").c_str(), F_OK));
    EXPECT_NE(0, access((m_folder + "/saffrel.log.4").c_str(), F_OK));
}

// A message made without a logger goes nowhere, not to the process's logger; one made with
// it is written.
TEST_F(LoggerTest, NullLoggerSendsNothing)
{
    // The folder outlives the run: only what this run adds counts.
    const size_t before = readLog().size();
    { Tier0::CLogMsgMultibyte msg(nullptr, 3, "Tag", __FILE__, __LINE__); msg << "dropped"; }
    { Tier0::CLogMsgUnicode msg(nullptr, 3, "Tag", __FILE__, __LINE__); msg << L"dropped too"; }
    { Tier0::CLogMsgMultibyte msg(m_logger.get(), 3, "Tag", __FILE__, __LINE__); msg << "kept"; }
    std::string log = readLog();
    // Only text added after the earlier size is examined. If the file got shorter, the whole log
    // is searched instead.
    log = log.size() >= before ? log.substr(before) : log;
    EXPECT_NE(std::string::npos, log.find("kept\n")) << log;
    EXPECT_EQ(std::string::npos, log.find("dropped")) << log;
}
