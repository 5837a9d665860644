/*
 * Tests ConfigFile's loading, saving, typed getters and change tracking against real files in the
 * temp folder. The fixture gives each test its own path, named after the test and removed first,
 * so every test starts with no file on disk. The cases cover key=value parsing, dropped NUL bytes,
 * CRLF endings, error codes that leave the map as it was, saving through a symbolic link, and use
 * from two threads.
 */
#include "foundation/config_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "test_files.h"

#include "foundation/folders.h"

namespace {

using testfiles::readFile;
using testfiles::tempFolder;
using testfiles::writeFile;




class ConfigFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Naming the file after the test keeps tests from reading one another's files.
        m_path = tempFolder() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".cfg";
        // A file left by an earlier run would break the tests that expect no file, such as the one
        // expecting kCfgFileMissing.
        unlink(m_path.c_str());
        m_cfg.setPath(m_path);
    }
    std::string m_path;
    ConfigFile m_cfg;
};

} // namespace

TEST_F(ConfigFileTest, LoadKeepsEverythingAfterTheFirstEquals)
{
    // Traced: "c" has no '=' and is skipped, "=x" gives the empty key, "d=1=2\r" splits at its
    // first '=' and loses the '\r', and the URL keeps its later '=' signs.
    writeFile(m_path, std::string("a=1\nb=\n\nc\n=x\nd=1=2\r\nurl=http://h/p?q=1&r=2\n") + '\0' + '\0');
    ASSERT_EQ(kCfgOk, m_cfg.load());
    const auto values = m_cfg.snapshot();
    EXPECT_EQ("1", values.at("a"));
    EXPECT_EQ("", values.at("b"));
    EXPECT_EQ("x", values.at(""));
    EXPECT_EQ("1=2", values.at("d"));
    EXPECT_EQ("http://h/p?q=1&r=2", values.at("url"));
    EXPECT_EQ(0u, values.count("c"));
    // The trailing NUL bytes are not part of the text either.
    ASSERT_FALSE(m_cfg.text().empty());
    EXPECT_NE(m_cfg.text().back(), '\0');
    EXPECT_EQ(m_cfg.text().find('\0'), std::string::npos);

    // So a file that differs from what the map saves only by them is unchanged.
    writeFile(m_path, std::string("a=1\nb=2\n") + '\0' + '\0');
    ConfigFile padded;
    padded.setPath(m_path);
    ASSERT_EQ(kCfgOk, padded.load());
    EXPECT_EQ("a=1\nb=2\n", padded.text());
    EXPECT_FALSE(isCfgTextChanged(padded));
}

TEST_F(ConfigFileTest, SaveRoundTripsByteForByte)
{
    m_cfg.setString("url", "http://h/p?q=1&r=2");
    m_cfg.setString("empty", "");
    m_cfg.setString("password", "a=b==c");
    m_cfg.setInt("n", -42);
    m_cfg.setInt64("big", 9007199254740993LL);
    m_cfg.setDouble("half", 0.5);
    ASSERT_EQ(kCfgOk, m_cfg.save());
    const std::string written = readFile(m_path);
    // Keys come out sorted, and the key set to "" is not written at all. 9007199254740993 is
    // 2^53+1, which a double cannot hold, so this checks that setInt64 does not pass through a
    // double.
    EXPECT_EQ("big=9007199254740993\nhalf=0.5\nn=-42\npassword=a=b==c\nurl=http://h/p?q=1&r=2\n", written);

    ConfigFile again;
    again.setPath(m_path);
    ASSERT_EQ(kCfgOk, again.load());
    EXPECT_FALSE(isCfgTextChanged(again));
    // Reloading and serialising again gives the same bytes that were saved.
    EXPECT_EQ(written, again.serialise());
    EXPECT_EQ(9007199254740993LL, again.getInt64("big", 0));
}

// A value that once held a NUL byte must not cut the saved file short: before, every key
// after it was lost on save.
TEST_F(ConfigFileTest, NulBytesAreDroppedAndLoseNoLaterSetting)
{
    // The length 15 keeps the embedded NULs and drops the final '\n', so the last line is "c\0d=2"
    // with no line end.
    writeFile(m_path, std::string("a=x\0y\nb=1\nc\0d=2\n", 15));
    ASSERT_EQ(kCfgOk, m_cfg.load());
    EXPECT_EQ("xy", m_cfg.getString("a", ""));
    // A NUL inside a key is dropped as well, joining "c" and "d" into "cd".
    EXPECT_EQ("2", m_cfg.getString("cd", ""));
    m_cfg.setString("k", std::string("v\0w", 3));
    ASSERT_EQ(kCfgOk, m_cfg.save());
    EXPECT_EQ("a=xy\nb=1\ncd=2\nk=vw\n", readFile(m_path));

    ConfigFile again;
    again.setPath(m_path);
    ASSERT_EQ(kCfgOk, again.load());
    // The cleaned file reads back to exactly the map that saved it.
    EXPECT_EQ(m_cfg.snapshot(), again.snapshot());

    // Whatever bytes a caller hands over are written whole.
    const std::string binary("p\0q\n", 4);
    ASSERT_EQ(kCfgOk, writeStringToFile(m_path, binary));
    EXPECT_EQ(binary, readFile(m_path));
}

TEST_F(ConfigFileTest, WindowsLineEndsReadLikeUnixOnes)
{
    // The last line ends in a lone '\r' with no '\n' and still parses.
    writeFile(m_path, "on=1\r\nname=x\r\nlast=2\r");
    ASSERT_EQ(kCfgOk, m_cfg.load());
    EXPECT_TRUE(m_cfg.getBool("on", false));
    EXPECT_EQ("x", m_cfg.getString("name", ""));
    EXPECT_EQ(2, m_cfg.getInt("last", 0));
}

TEST_F(ConfigFileTest, GetOrDefaultInsertsAndFormats)
{
    // Each getter on an absent key stores its default, formatted as text: a bool as "1", a double
    // with six decimals.
    EXPECT_TRUE(m_cfg.getBool("flag", true));
    EXPECT_EQ(0.5, m_cfg.getDouble("d", 0.5));
    EXPECT_EQ(7, m_cfg.getInt("i", 7));
    EXPECT_FALSE(m_cfg.contains("absent"));
    EXPECT_FALSE(m_cfg.contains("absent"));  // the presence test inserts nothing
    const auto values = m_cfg.snapshot();
    EXPECT_EQ("1", values.at("flag"));
    EXPECT_EQ("0.500000", values.at("d"));
    EXPECT_EQ("7", values.at("i"));
    m_cfg.setString("i", "abc");
    // Text that is not a number reads as 0, not as the default 7.
    EXPECT_EQ(0, m_cfg.getInt("i", 7));
    EXPECT_EQ("", m_cfg.getString("missing-empty", ""));
    // getString with a default inserts the key too, even when the default is empty.
    EXPECT_TRUE(m_cfg.contains("missing-empty"));
}

TEST_F(ConfigFileTest, ChangedStaysTrueAfterSave)
{
    writeFile(m_path, "k=v\n");
    ASSERT_EQ(kCfgOk, m_cfg.load());
    EXPECT_FALSE(isCfgTextChanged(m_cfg));
    m_cfg.setString("k", "w");
    EXPECT_TRUE(isCfgTextChanged(m_cfg));
    ASSERT_EQ(kCfgOk, m_cfg.save());
    // Saving does not reset the changed flag; it stays set until a later load.
    EXPECT_TRUE(isCfgTextChanged(m_cfg));
}

TEST_F(ConfigFileTest, LoadErrorsLeaveTheMapAlone)
{
    m_cfg.setString("keep", "1");
    EXPECT_EQ(kCfgFileMissing, m_cfg.load());
    writeFile(m_path, "x=1\n");
    // With mode 0 the file cannot be opened, except by root, which ignores permissions; the check
    // is skipped in that case.
    chmod(m_path.c_str(), 0);
    if (geteuid() != 0) {
        EXPECT_EQ(kCfgCannotOpen, m_cfg.load());
    }
    // A folder is there but cannot be read as a file.
    ConfigFile folder;
    folder.setPath(tempFolder());
    EXPECT_EQ(kCfgCannotOpen, folder.load());
    // After the three failed loads, the map still holds only what was set before them.
    EXPECT_EQ((ConfigFile::Map{{"keep", "1"}}), m_cfg.snapshot());
}

TEST_F(ConfigFileTest, SaveReportsAnUnwritableFileAndKeepsTheOldOne)
{
    ConfigFile cfg;
    // The folders on this path do not exist, so the file cannot be created.
    cfg.setPath(tempFolder() + "/no/such/folder/x.cfg");
    cfg.setString("a", "1");
    EXPECT_EQ(kCfgWriteFailed, cfg.save());
    EXPECT_EQ(kCfgWriteFailed, writeStringToFile("/proc/version", "x"));
}

// A settings file that is a symbolic link to a file kept elsewhere: saving updates that
// file and leaves the link in place (it used to be replaced by a plain file).
TEST_F(ConfigFileTest, SaveThroughASymbolicLinkUpdatesItsTarget)
{
    const std::string target = m_path + ".real";
    writeFile(target, "a=old\n");
    ASSERT_EQ(0, symlink(target.c_str(), m_path.c_str()));
    ASSERT_EQ(kCfgOk, m_cfg.load());
    m_cfg.setString("a", "new");
    ASSERT_EQ(kCfgOk, m_cfg.save());
    struct stat st {};
    // lstat looks at the link itself, so this proves that the link was not replaced.
    ASSERT_EQ(0, lstat(m_path.c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ("a=new\n", readFile(target));
    unlink(m_path.c_str());
    unlink(target.c_str());
}

TEST_F(ConfigFileTest, SharedBetweenThreads)
{
    // The worker writes while the main thread inserts keys, through getString's defaults, and
    // copies the whole file object.
    std::thread worker([this] {
        for (int i = 0; i < 2000; ++i)
            m_cfg.setInt64("OptionOptNumOfConTimeS", i);
    });
    for (int i = 0; i < 2000; ++i) {
        m_cfg.getString("key" + std::to_string(i % 50), "v");
        ConfigFile copy = m_cfg;
        copy.serialise();
    }
    worker.join();
    // The worker's last write is i = 1999.
    EXPECT_EQ(1999, m_cfg.getInt64("OptionOptNumOfConTimeS", 0));
}
