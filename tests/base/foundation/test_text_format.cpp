/*
 * Tests renderTemplate's substitution of {KEY} placeholders and its count of missing keys, then
 * formatString truncation and the version strings.
 */
#include "foundation/text_format.h"

#include <gtest/gtest.h>

TEST(TextFormat, RenderTemplate)
{
    // A missing key counts once and drops its whole "&name=" pair, so "p=1&q={Y}&r={X}" gives
    // "p=1&r=1". An empty value counts as missing, and braces around anything but a key name stay
    // as written.
    const std::map<std::string, std::string> values = {{"X", "1"}, {"A", "a"}, {"B", "b"}, {"E", ""}};
    const struct {
        const char* templ;
        const char* expected;
        int missing;
    } cases[] = {
        {"a={X}&b={Y}", "a=1", 1},
        {"{E}", "", 1},
        {"{not a key!}", "{not a key!}", 0},
        {"{}", "{}", 0},
        {"x{abc", "x{abc", 0},
        {"x{A}{B}", "xab", 0},
        {"p=1&q={Y}&r={X}", "p=1&r=1", 1},
        {"{A}-{A_b-1}", "a-", 1},
    };
    for (const auto& c : cases) {
        std::string out = "";
        EXPECT_EQ(c.missing, renderTemplate(values, c.templ, out)) << c.templ;
        EXPECT_EQ(c.expected, out) << c.templ;
    }
    // The output is appended to, not replaced.
    std::string appended = "pre:";
    renderTemplate(values, "{X}", appended);
    EXPECT_EQ("pre:1", appended);
}

TEST(TextFormat, FormatStringAndVersions)
{
    // The size includes the terminating null: 4 bytes hold "123".
    EXPECT_EQ("123", formatString(4, "%d", 12345));
    EXPECT_EQ("a-7", formatString(64, "%s-%d", "a", 7));
    EXPECT_EQ("", formatString(8, nullptr));
    EXPECT_EQ("4.1.50", getAppVersionString(true));
    EXPECT_EQ("4.1.50.628", getAppVersionString(false));
    EXPECT_EQ("4.1.50.628", getProgramVersion());
    EXPECT_EQ("{KEY}", makeTemplateKey("KEY"));
}
