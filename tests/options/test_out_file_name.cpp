/*
 * Checks makeOutFileName against a table: each NameCase row carries a label, the function's ten
 * arguments in call order and the expected name. The parameterised test passes them through and
 * prints the label when the names differ. A second test gives a date format with slashes and
 * expects today's date after the title, with the slashes turned into dashes.
 */
#include "options/out_file_name.h"

#include <string>

#include <QDate>

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* what;
    std::string separator;
    std::string dateFormat;
    std::string uploadDate;
    std::string prefix;
    std::string postfix;
    // The rows use -1 and 0 for no number; 5 must give "005" and 1000 stays "1000".
    int number;
    std::string title;
    // With the flag off, the rows still expect the title when every other part is empty ("My
    // Clip"), but nothing beside a blank prefix.
    bool titleOn;
    std::string author;
    std::string resolution;
    std::string expected;
};

class OutFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(OutFileNameTest, ComposesParts)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(makeOutFileName(c.separator, c.dateFormat, c.uploadDate, c.prefix, c.postfix,
                              c.number, c.title, c.titleOn, c.author, c.resolution),
              c.expected)
        << c.what;
}

// The first row shows the order: prefix, number padded to three, title, upload date, author,
// resolution, postfix, joined by the separator. The "|" row turns the separator itself into a dash
// as well, so "x/y", "|" and "a:b" give "x-y-a-b".
INSTANTIATE_TEST_SUITE_P(
    Cases, OutFileNameTest,
    ::testing::Values(
        NameCase{"all parts in their order", "_", "", "up", "pre", "post", 7, "Title", true,
                 "Auth", "720p", "pre_007_Title_up_Auth_720p_post"},
        NameCase{"nothing but the title, title flag off", "_", "", "", "", "", -1, "My Clip",
                 false, "", "", "My Clip"},
        NameCase{"nothing at all", "_", "", "", "", "", 0, "", false, "", "", ""},
        NameCase{"number 0 adds no part and no separator", "_", "", "", "a", "", 0, "T", true,
                 "", "", "a_T"},
        NameCase{"number padded to three", "-", "", "", "", "", 5, "", false, "", "", "005"},
        NameCase{"number of four digits kept", "-", "", "", "", "", 1000, "", false, "", "",
                 "1000"},
        NameCase{"empty separator runs parts together", "", "", "", "a", "", 1, "T", true, "", "",
                 "a001T"},
        NameCase{"empty title with title flag adds the separator alone", "_", "", "", "a", "",
                 -1, "", true, "", "", "a_"},
        NameCase{"forbidden characters of every part become dashes", "|", "", "", "x/y", "",
                 -1, "a:b", true, "", "", "x-y-a-b"},
        NameCase{"quotes dropped and dot runs shrunk", "_", "", "", "", "", -1,
                 "say \"hi\"...now", true, "", "", "say hi.now"},
        NameCase{"a blank prefix starts the name with the separator", "_", "", "", "   ", "",
                 -1, "T", true, "", "", "_T"},
        NameCase{"a blank prefix alone gives an empty name", "_", "", "", "   ", "", -1, "T",
                 false, "", "", ""},
        NameCase{"UTF-8 title kept byte for byte", " ", "", "", "", "", 2,
                 "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", true, "", "",
                 "002 \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82"}));

TEST(OutFileName, DownloadDateUsesTodayAndIsSanitised)
{
    // Read before the call, so a midnight between the two readings can only move the name to the
    // next day.
    const QDate today = QDate::currentDate();
    const std::string name = makeOutFileName("_", "dd/MM/yyyy", "", "", "", -1, "T", true, "", "");
    // The day may change between the two readings; accept either day.
    auto expect = [](const QDate& d) {
        return "T_" + d.toString("dd-MM-yyyy").toStdString();
    };
    EXPECT_TRUE(name == expect(today) || name == expect(today.addDays(1))) << name;
}

} // namespace
