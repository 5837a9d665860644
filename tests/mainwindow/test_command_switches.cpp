// The test-mode switches of a command line: what each word is, and how long each switch
// holds.
#include "mainwindow/command_switches.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using Word = SCommandSwitches::Word;

// Each case takes its word as the first word of a fresh object after beginWords, so no switch from
// one case reaches the next; "--cvt" is a kind of its own, while "--hwnd=42" and the empty word
// are ignored.
TEST(CommandSwitches, EachWordIsALinkASwitchOrIgnored)
{
    struct Case {
        std::string word;
        Word kind;
    };
    const Case cases[] = {{"--quit", Word::Switch}, {"--rk", Word::Switch},
                          {"--dld", Word::Switch},  {"--det", Word::Switch},
                          {"--cvt", Word::Convert}, {"--hwnd=42", Word::Ignored},
                          {"", Word::Ignored},      {"http://127.0.0.1/v/1", Word::Link}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        SCommandSwitches switches;
        switches.beginWords();
        EXPECT_EQ(switches.take(0, c.word), c.kind);
    }
}

// rk is still set after the first link and cleared once the second is taken, so it covers exactly
// the word after the switch.
TEST(CommandSwitches, RkHoldsForTheNextWordOnly)
{
    SCommandSwitches switches;
    switches.beginWords();
    const std::vector<std::string> words = {"--rk", "http://127.0.0.1/a", "http://127.0.0.1/b"};
    EXPECT_EQ(switches.take(0, words[0]), Word::Switch);
    EXPECT_TRUE(switches.rk);
    EXPECT_EQ(switches.take(1, words[1]), Word::Link);
    EXPECT_TRUE(switches.rk);
    EXPECT_EQ(switches.take(2, words[2]), Word::Link);
    EXPECT_FALSE(switches.rk);
    // Detection and download stay on for the rest of the message.
    EXPECT_TRUE(switches.detect);
    EXPECT_TRUE(switches.download);
}

// beginMessage clears rk, detect and download but keeps convert and quit, which were both set by
// the earlier message.
TEST(CommandSwitches, ANewMessageKeepsOnlyConvertAndQuit)
{
    SCommandSwitches switches;
    switches.beginWords();
    switches.take(0, "--cvt");
    switches.take(1, "--quit");
    switches.beginMessage();
    EXPECT_FALSE(switches.rk);
    EXPECT_FALSE(switches.detect);
    EXPECT_FALSE(switches.download);
    EXPECT_TRUE(switches.convert);
    EXPECT_TRUE(switches.quit);
}
