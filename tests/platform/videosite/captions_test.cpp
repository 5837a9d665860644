/*
 * Checks convertCaptionsToTimedText, which turns WebVTT or TTML captions into a transcript of text
 * elements with start and dur in seconds, passes transcript XML through and refuses other input,
 * and the caption-link registry, which adds a lang parameter to a link and maps it back. Two tests
 * feed deeply nested and entity-heavy input to bound stack use and run time.
 */
#include "captions.h"


#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "linear_time.h"

using namespace videosite;

namespace {

// Attributes stay strings so the tests check the exact number formatting, such as 1.25 with no
// trailing zeros.
struct SCue {
    std::string start, dur, text;
};

// Reads the result as the subtitle writer does: transcript/text with start and dur.
std::vector<SCue> cuesOf(const std::string& xml)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    std::vector<SCue> out;
    for (pugi::xml_node t : doc.child("transcript").children("text"))
        out.push_back({t.attribute("start").value(), t.attribute("dur").value(), t.text().get()});
    return out;
}

TEST(Captions, WebVttBecomesTimedText)
{
    // The byte-order mark, the header line, the NOTE block, the cue number and the cue settings
    // after the end time are all skipped.
    const std::string vtt = "\xEF\xBB\xBFWEBVTT - title\nKind: captions\n\nNOTE a remark\n\n"
                            "1\n00:00:01.250 --> 00:00:03.000 align:start\nHello &amp; <b>world</b>\nsecond line\n\n"
                            "01:00:00.000 --> 01:00:02.500\n&lt;tag&gt;\n\n"
                            "bad --> 00:00:05.000\nskipped\n";
    std::string xml;
    ASSERT_TRUE(convertCaptionsToTimedText(vtt, xml));
    const auto cues = cuesOf(xml);
    ASSERT_EQ(cues.size(), 2u); // the cue with a bad time is dropped
    const size_t i = 0;
    EXPECT_EQ(cues[i].start, "1.25");
    // 3.000 - 1.250 = 1.75 seconds; the second cue starts at 01:00:00, which is 3600 seconds, and
    // lasts 2.5.
    EXPECT_EQ(cues[i].dur, "1.75");
    // Tags are removed, entities decoded and the cue's own line break kept.
    EXPECT_EQ(cues[i].text, "Hello & world\nsecond line");
    EXPECT_EQ(cues[i + 1].start, "3600");
    EXPECT_EQ(cues[i + 1].dur, "2.5");
    EXPECT_EQ(cues[i + 1].text, "<tag>");
}

TEST(Captions, TtmlBecomesTimedText)
{
    const std::string ttml = R"(<?xml version="1.0" encoding="utf-8"?>
<tt xmlns="http://www.w3.org/ns/ttml" xmlns:ttp="http://www.w3.org/ns/ttml#parameter" ttp:tickRate="10000000">
 <body><div>
  <p begin="00:00:02.500" end="00:00:04.000">One<br/>Two</p>
  <p begin="50000000t" dur="10000000t"><span>Ticks &amp; more</span></p>
  <p begin="7s" dur="500ms">Offsets</p>
  <p>no time</p>
 </div></body></tt>)";
    std::string xml;
    ASSERT_TRUE(convertCaptionsToTimedText(ttml, xml));
    const auto cues = cuesOf(xml);
    // With tickRate 10000000, 50000000t is 5 s and 10000000t is 1 s; 2.5 to 4.0 gives a dur of
    // 1.5, 500ms gives 0.5, br becomes a line break, and the p with no time is dropped.
    ASSERT_EQ(cues.size(), 3u);
    EXPECT_EQ(cues[0].start, "2.5");
    EXPECT_EQ(cues[0].dur, "1.5");
    EXPECT_EQ(cues[0].text, "One\nTwo");
    EXPECT_EQ(cues[1].start, "5");
    EXPECT_EQ(cues[1].dur, "1");
    EXPECT_EQ(cues[1].text, "Ticks & more");
    EXPECT_EQ(cues[2].start, "7");
    EXPECT_EQ(cues[2].dur, "0.5");
}

// Every element level used to cost a stack frame: 200,000 nested elements (2 MB, far within
// the size a caption answer may have) crashed the worker thread.
TEST(Captions, DeeplyNestedTtmlConvertsWithoutExhaustingTheStack)
{
    const int depth = 200000;
    std::string ttml = "<tt><body>";
    for (int i = 0; i < depth; ++i)
        ttml += "<div>";
    ttml += "<p begin=\"1s\" end=\"2s\">a";
    for (int i = 0; i < depth; ++i)
        ttml += "<span>";
    ttml += "b<br/>c";
    for (int i = 0; i < depth; ++i)
        ttml += "</span>";
    ttml += "d</p><p begin=\"3s\">e</p>";
    for (int i = 0; i < depth; ++i)
        ttml += "</div>";
    ttml += "<p begin=\"4s\">f</p></body></tt>";

    std::string xml;
    ASSERT_TRUE(convertCaptionsToTimedText(ttml, xml));
    const auto cues = cuesOf(xml);
    ASSERT_EQ(cues.size(), 3u);
    // The text on both sides of the 200000 nested spans joins into one cue: a, b, a line break, c,
    // d; the p with begin 3s but no end still counts.
    EXPECT_EQ(cues[0].text, "ab\ncd");
    EXPECT_EQ(cues[0].dur, "1");
    EXPECT_EQ(cues[1].text, "e");
    EXPECT_EQ(cues[2].start, "4");
}

// Entity passes used to rescan the cue per match; a 4 MB cue took minutes.
TEST(Captions, ACueFullOfEntitiesConvertsInLinearTime)
{
    EXPECT_TRUE(testtime::growsLinearly(
        [](size_t n) {
            // The cue holds n copies of &amp;lt;, 8 bytes each, so the largest size, 1 << 19,
            // makes a 4 MiB cue.
            std::string vtt = "WEBVTT\n\n00:00:01.000 --> 00:00:02.000\n";
            for (size_t i = 0; i < n; ++i)
                vtt += "&amp;lt;";
            vtt += "\n";
            std::string xml;
            ASSERT_TRUE(convertCaptionsToTimedText(vtt, xml));
            const auto cues = cuesOf(xml);
            ASSERT_EQ(cues.size(), 1u);
            std::string expected;
            for (size_t i = 0; i < n; ++i)
                expected += "&lt;"; // one level: "&amp;" is decoded last
            // EXPECT_TRUE keeps a failure from printing both multi-megabyte strings.
            EXPECT_TRUE(cues[0].text == expected);
        },
        1 << 19));
}

TEST(Captions, TimedTextPassesAndUnknownFormatsAreRefused)
{
    const std::string timed = R"(<transcript><text start="1" dur="2">x</text></transcript>)";
    std::string out;
    ASSERT_TRUE(convertCaptionsToTimedText(timed, out));
    // A transcript comes back byte for byte; JSON and empty input are refused.
    EXPECT_EQ(out, timed);
    EXPECT_FALSE(convertCaptionsToTimedText("{\"events\": []}", out));
    EXPECT_FALSE(convertCaptionsToTimedText("", out));
}

TEST(Captions, HandedOutLinksCarryTheLanguageAndLeadBack)
{
    // The language is appended with ? or &, a space is percent-encoded, and a link that already
    // has a lang parameter is handed out unchanged.
    const std::string a = registerCaptionLink("https://s.example/en.vtt", "en");
    EXPECT_EQ(a, "https://s.example/en.vtt?lang=en");
    const std::string b = registerCaptionLink("https://s.example/sub?id=1", "pt BR");
    EXPECT_EQ(b, "https://s.example/sub?id=1&lang=pt%20BR");
    const std::string c = registerCaptionLink("https://s.example/t?lang=de&x=1", "de");
    EXPECT_EQ(c, "https://s.example/t?lang=de&x=1");
    std::string site;
    // Looking up a handed-out link gives it back without the added lang; a link never handed out
    // is not found.
    ASSERT_TRUE(lookupCaptionLink(b, site));
    EXPECT_EQ(site, "https://s.example/sub?id=1");
    EXPECT_FALSE(lookupCaptionLink("https://s.example/other", site));
}

} // namespace
