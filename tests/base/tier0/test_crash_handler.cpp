#include "tier0/crash_handler.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tier0/object.h"

namespace fs = std::filesystem;

namespace {

// Recurses far beyond any stack, without the compiler seeing an endless recursion.
int deepen(int depth)
{
    volatile char block[4096];
    block[0] = static_cast<char>(depth);
    return depth > 10000000 ? block[0] : deepen(depth + 1) + block[0];
}

fs::path reportFolder()
{
    Tier0::TSmartPtr<Tier0::ICrashHandler> probe;
    EXPECT_EQ(0, createCrashHandler(&probe));
    return fs::path(probe->reportPath()).parent_path();
}

// The number of crash reports in the folder that name the signal.
int reportsNaming(const fs::path& folder, const std::string& line)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("crash_", 0) != 0)
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        count += text.str().find(line) != std::string::npos && text.str().find("[0x") != std::string::npos;
    }
    return count;
}

} // namespace

TEST(CrashHandlerDeathTest, WritesABacktraceThenDies)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path folder = reportFolder();
    // The report is named after the child's own pid; the backtrace lists the
    // frames, even when the crash is a stack overflow.
    const int before = reportsNaming(folder, "Fatal signal 11\n");
    EXPECT_DEATH(
        {
            Tier0::TSmartPtr<Tier0::ICrashHandler> handler;
            createCrashHandler(&handler);
            deepen(0);
        },
        "");
    EXPECT_EQ(reportsNaming(folder, "Fatal signal 11\n"), before + 1);
}
