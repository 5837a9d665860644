// The window's idle speed test fetches videos from outside video sites: no window test may
// start one. After each test of a window test program, the lines the process logged during
// the test must hold no speed test starting. A test that starts one on purpose, held at the
// stand-in library's gate so nothing leaves the machine, says so while it runs.
#pragma once

#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "log_text.h"

namespace mwtest {

class SpeedTestGuard : public ::testing::EmptyTestEventListener {
public:
    // The running test's speed tests wait at the stand-in's gate.
    static void allowInThisTest() { s_allowed = true; }

    // The line the optimisation logs as it begins a speed test.
    static constexpr const char* kStartLine =
        "tryStartToOptimizedNumberOfConnectionsTest start optimization";

private:
    static long long fileSize(const std::string& path)
    {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? static_cast<long long>(st.st_size) : 0;
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        s_allowed = false;
        m_path = testlog::logFilePath();
        m_from = fileSize(m_path);
    }

    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        int level = 0;
        const std::string path = testlog::logFilePath(&level);
        // The start is logged at level 6: a quieter log would hide it.
        if (level < 6)
            ADD_FAILURE() << "log level " << level << " hides a speed test's start";
        std::string logged;
        if (path != m_path)
            logged = testlog::fileTextFrom(path);
        else if (fileSize(path) < m_from)  // the log was rotated during the test
            logged = testlog::fileTextFrom(path + ".1", m_from) + testlog::fileTextFrom(path);
        else
            logged = testlog::fileTextFrom(path, m_from);
        const size_t at = logged.find(kStartLine);
        if (at != std::string::npos && !s_allowed)
            ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                          << ": a window began its speed test against the outside sites: "
                          << logged.substr(at, logged.find('\n', at) - at);
    }

    static inline bool s_allowed = false;
    std::string m_path;
    long long m_from = 0;
};

inline const bool kSpeedTestGuardAdded =
    (::testing::UnitTest::GetInstance()->listeners().Append(new SpeedTestGuard), true);

} // namespace mwtest
