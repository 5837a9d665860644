// What every benchmark shares: a home of its own for the whole run, seeded as the window
// tests seed theirs, the test command's quick pass, and the figure the output ends with.
#pragma once

#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "speed_test_hours.h"

namespace bench {

inline const char kCommonSettings[] =
    "Location=DE\nClientGuid=0f0e0d0c-1111-2222-3333-444455556666\n";

// Whether the process's home holds the speed-test hours; says so when it does not. Checked
// before every window a benchmark starts: an idle window in a home without them would start
// a speed test against outside sites.
inline bool homeSeeded()
{
    const char* home = std::getenv("HOME");
    const std::string cfg = std::string(home ? home : "") + "/.Quarnex/Saffrel.cfg";
    std::ifstream in(cfg);
    std::stringstream text;
    text << in.rdbuf();
    if (home && testhome::speedTestsDone(text.str()))
        return true;
    std::fprintf(stderr, "%s lacks the speed-test hours: no window starts in this home\n",
                 cfg.c_str());
    return false;
}

// Makes `home` afresh and the process's home (HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR), its
// program settings the speed-test hours followed by `appSettings`.
inline bool seedHome(const std::string& home, const std::string& appSettings = "",
                     const std::string& common = kCommonSettings)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove_all(home, ec);
    fs::create_directories(home + "/.Quarnex", ec);
    fs::create_directories(home + "/.config", ec);
    fs::create_directories(home + "/run", ec);
    fs::permissions(home + "/run", fs::perms::owner_all, ec);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
    std::ofstream(home + "/.Quarnex/Saffrel.cfg") << testhome::speedTestHours() << appSettings;
    std::ofstream(home + "/.Quarnex/common.cfg") << common;
    return homeSeeded();
}

// A benchmark's run: a fresh folder holding a seeded home and TMPDIR, so that nothing the
// benchmark or the programs it starts write reaches the real per-user folders (nor another
// run's), removed at the end. Made first in main(), so it goes last.
class CBenchRun {
public:
    CBenchRun(const char* name, int argc, char** argv)
    {
        for (int i = 1; i < argc; ++i)
            m_quick = m_quick || std::strcmp(argv[i], "--quick") == 0;
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/saffrel_" + name + "_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) {
            std::fprintf(stderr, "cannot make a folder like %s\n", pattern.c_str());
            return;
        }
        m_root = buffer.data();
        std::error_code ec;
        std::filesystem::create_directories(m_root + "/tmp", ec);
        setenv("TMPDIR", (m_root + "/tmp").c_str(), 1);
        m_ok = seedHome(home());
    }
    ~CBenchRun()
    {
        std::error_code ec;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ec);
    }
    CBenchRun(const CBenchRun&) = delete;
    CBenchRun& operator=(const CBenchRun&) = delete;

    bool ok() const { return m_ok; }
    // The test command's quick pass ("--quick" among the arguments): the smallest size,
    // one round, and only what breaks fails the run; the goals on time are printed only.
    bool quick() const { return m_quick; }
    const std::string& root() const { return m_root; }
    std::string home() const { return m_root + "/home"; }

private:
    std::string m_root;
    bool m_ok = false;
    bool m_quick = false;
};

// The line a benchmark's output ends with: what it compares, side by side, and the ratio.
// The quick pass fails a run whose output does not end with a positive ratio; a ratio that
// could not be measured is printed as "none".
inline void printFigure(const std::string& what, double ratio)
{
    if (std::isfinite(ratio) && ratio > 0)
        std::printf("figure: %s ratio %.3f\n", what.c_str(), ratio);
    else
        std::printf("figure: %s ratio none\n", what.c_str());
    std::fflush(stdout);
}

} // namespace bench
