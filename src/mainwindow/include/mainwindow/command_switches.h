// The test-mode switches of a command line or of a second start's message: what the links
// that follow them are to go through without the user (detection, download, conversion)
// and whether the program quits once the list is empty.
#pragma once

#include <cstddef>
#include <string>

struct SCommandSwitches {
    bool rk = false;
    bool detect = false;
    bool download = false;
    bool convert = false;
    bool quit = false;

    // What a word of the command line is.
    enum class Word { Link, Switch, Convert, Ignored };

    // A new message starts without the switches of the last one; convert and quit stay.
    void beginMessage() { rk = detect = download = false; }

    // Starts a pass over a list of words.
    void beginWords()
    {
        m_rkSeen = false;
        m_rkIndex = 0;
    }

    // Takes the word at index: sets the switches it names ("--rk" holds for the next word
    // only), and says what the caller does with it.
    Word take(std::size_t index, const std::string& word)
    {
        if (m_rkSeen && index == m_rkIndex + 2)
            rk = false;
        if (word.empty())
            return Word::Ignored;
        if (word == "--quit") {
            quit = true;
        } else if (word == "--rk") {
            rk = detect = download = true;
            m_rkIndex = index;
            m_rkSeen = true;
        } else if (word == "--dld") {
            detect = download = true;
        } else if (word == "--det") {
            detect = true;
        } else if (word == "--cvt") {
            detect = download = convert = true;
            return Word::Convert;
        } else if (word.rfind("--hwnd=", 0) == 0) {
            return Word::Ignored;
        } else {
            return Word::Link;
        }
        return Word::Switch;
    }

private:
    bool m_rkSeen = false;
    std::size_t m_rkIndex = 0;
};
