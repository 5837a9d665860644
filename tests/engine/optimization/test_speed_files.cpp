// The measurement files: reading speeds back, the advice derived from them, when a type
// is due, and the records written.
#include "engine/speed_files.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

// Overwrites any earlier file of that name, so each case sees only its own text; the temporary
// stream closes at the end of the statement, before the caller reads the path.
std::string writeFile(const std::string& folder, const std::string& name, const std::string& text)
{
    const std::string path = folder + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class SpeedFiles : public ::testing::Test {
protected:
    testfiles::TempDir m_tmp;
    // This is initialised after m_tmp because m_tmp is declared first, so the folder exists by
    // then.
    const std::string m_dir = m_tmp.path();
};

// The hours since the last test must exceed 72 while there are fewer than five records, and 168
// once there are five or more. For example, with now at 1000, a last test at 927 is 73 hours ago,
// which is due with four records but not with five.
TEST(SpeedFilesDue, ThreeDaysWhileFewRecordsElseAWeek)
{
    struct Case {
        size_t records;
        int64_t now;
        int64_t last;
        bool due;
    } cases[] = {
        {0, 1000, 0, true},      // never tested
        {0, 1000, 928, false},   // exactly 72 hours
        {0, 1000, 927, true},    // 73 hours
        {4, 1000, 927, true},
        {5, 1000, 927, false},   // enough records: a week
        {5, 1000, 832, false},   // 168 hours
        {5, 1000, 831, true},    // 169 hours
        {40, 1000, 831, true},
        {0, 1000, 1000, false},  // just tested
        {0, 1000, 2000, false},  // a time key from the future
    };
    for (const Case& c : cases)
        EXPECT_EQ(isTestDue(c.records, c.now, c.last), c.due)
            << c.records << " records, now " << c.now << ", last " << c.last;
}

// Only the second field counts. Zero, negative, non-numeric and out-of-range values are skipped,
// while 12abc yields its leading 12, and CRLF line ends do no harm.
TEST_F(SpeedFiles, OnlyPositiveNumbersInTheSecondFieldCount)
{
    struct Case {
        const char* text;
        std::vector<uint64_t> values;
    } cases[] = {
        {"\n2020-01-01.01:02:03;1000;host;1;\n2020-01-01.01:02:04;2000;host;2;", {1000, 2000}},
        {"a;5", {5}},
        {"a;0;h;1;\nb;fast;h;1;\nc;-7;h;1;", {}},
        {"onefield\n;\n\n", {}},
        {"x;99999999999999999999999;h;1;", {}},  // out of range
        {"x;12abc;h;1;\r\ny;30;h;2;\r\n", {12, 30}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<uint64_t> values;
        readSpeedValues(writeFile(m_dir, "values.db", c.text), values);
        EXPECT_EQ(values, c.values) << c.text;
    }
    // Values are appended to what the vector already holds, so a missing file leaves the 7 in
    // place.
    std::vector<uint64_t> values{7};
    readSpeedValues(m_dir + "/missing.db", values);
    EXPECT_EQ(values, std::vector<uint64_t>{7}) << "a missing file adds nothing";
}

// The count is the best speed divided by the integer mean of the type's values, plus one, capped
// at 30. For example, 100 and 300 give a mean of 200, and a best of 600 gives 3 + 1 = 4.
TEST_F(SpeedFiles, AdviceIsBestOverMeanPlusOneAtMostThirty)
{
    struct Case {
        const char* typeText;
        const char* maxText;
        uint64_t count;
    } cases[] = {
        {"\nt;100;h;1;\nt;300;h;2;", "\nt;600;h;0;", 4},           // 3x the mean of 200
        {"\nt;100;h;1;", "\nt;4000;h;0;\nt;50;h;0;", 30},           // 40x, capped
        {"\nt;100;h;1;", "\nt;50;h;0;", 1},                         // best below the mean
        {"\nt;3;h;1;\nt;4;h;1;", "\nt;35;h;0;", 12},                // mean 3 (7 / 2 in integers): 11.7 + 1
        {"\nt;1;h;1;", "\nt;18446744073709551615;h;0;", 30},        // a huge ratio
        {"\nt;0;h;1;\nt;x;h;1;", "\nt;600;h;0;", 0},                // no usable type values
        {"\nt;100;h;1;", "", 0},                                    // empty best file
    };
    for (const Case& c : cases) {
        const std::string typePath = writeFile(m_dir, "type.db", c.typeText);
        const std::string maxPath = writeFile(m_dir, "max.db", c.maxText);
        EXPECT_EQ(evaluateSpeedFiles(typePath, maxPath), c.count) << c.typeText << " / " << c.maxText;
    }
    const std::string typePath = writeFile(m_dir, "type.db", "\nt;100;h;1;");
    // A missing file on either side gives no advice.
    EXPECT_EQ(evaluateSpeedFiles(typePath, m_dir + "/none.db"), 0u);
    EXPECT_EQ(evaluateSpeedFiles(m_dir + "/none.db", typePath), 0u);
}

TEST(SpeedRecordHost, SchemeDroppedAndCutBeforeThePath)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://r3.example.com/videoplayback?x=1", "r3.example.com"},
        {"http://127.0.0.1:8080/media/av.mp4", "127.0.0.1:8080"},
        {"host.example/path", "host.example"},
        {"/leading/slash", "/leading/slash"},    // a "/" in front is never a cut
        {"https://host", "host"},
        {"https://a;b\nc/x", "a_b_c"},           // separators cannot split the record
        {"ftp://host/x", "ftp:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(speedRecordHost(c.first), c.second) << c.first;
}

TEST_F(SpeedFiles, RecordsAreAppendedAsLinesThatReadBack)
{
    const std::string path = m_dir + "/optimizationdts.db";
    std::tm when{};
    when.tm_year = 2021 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 4;
    when.tm_hour = 15;
    when.tm_min = 6;
    when.tm_sec = 7;
    // Setting tm_isdst to -1 lets mktime decide on daylight saving, so the local fields read back
    // unchanged.
    when.tm_isdst = -1;
    const std::time_t t = std::mktime(&when);
    const std::string first = speedRecordLine(t, 123456, "https://cdn.example/v?x", 3);
    // The hour is written on a 12-hour clock, so tm_hour 15 appears as 03.
    EXPECT_EQ(first, "2021-03-04.03:06:07;123456;cdn.example;3;");
    ASSERT_TRUE(appendSpeedRecord(path, first));
    ASSERT_TRUE(appendSpeedRecord(path, speedRecordLine(t, 789, "http://h2/", 0)));
    // Each record is written with a newline in front of it, so the file begins with a newline and
    // has none at its end.
    EXPECT_EQ(readFile(path), "\n" + first + "\n2021-03-04.03:06:07;789;h2;0;");
    std::vector<uint64_t> values;
    readSpeedValues(path, values);
    EXPECT_EQ(values, (std::vector<uint64_t>{123456, 789}));

    // Appending fails when the folder does not exist.
    EXPECT_FALSE(appendSpeedRecord(m_dir + "/no/such/folder/x.db", first));
}

} // namespace
