/*
 * Checks that a created crash handler writes a report on SIGSEGV and still lets the process die:
 * the parent makes a handler only to learn the report folder, the death test's child makes its own
 * and raises the signal, and the parent then searches the crash_ files there.
 */
#include "tier0/crash_handler.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tier0/object.h"

namespace fs = std::filesystem;

TEST(CrashHandlerDeathTest, WritesABacktraceThenDies)
{
    // The threadsafe style runs the death statement in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    fs::path folder;
    {
        Tier0::TSmartPtr<Tier0::ICrashHandler> probe;
        ASSERT_EQ(0, createCrashHandler(&probe));
        folder = fs::path(probe->reportPath()).parent_path();
    }
    EXPECT_DEATH(
        {
            Tier0::TSmartPtr<Tier0::ICrashHandler> handler;
            createCrashHandler(&handler);
            raise(SIGSEGV);
        },
        "");
    // The child's report is named after its own pid.
    bool found = false;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("crash_", 0) != 0)
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        found = found || text.str().find("Fatal signal 11") != std::string::npos;
    }
    EXPECT_TRUE(found);
}
