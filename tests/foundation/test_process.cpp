/*
 * Checks that runProgram runs an argument vector without a shell, merges stderr into the output
 * and reports the exit status, a kill as 128 plus the signal and -1 when nothing can start, and
 * that execCommand runs a shell command and appends the exit code on failure.
 */
#include "foundation/process.h"

#include <gtest/gtest.h>

TEST(Process, RunProgramPassesArgumentsUntouched)
{
    // A shell would split and expand this, so printf %s echoes it intact only if it arrives as one
    // argument.
    const std::string arg = "a b \"c\" $(echo no) `echo no` ; echo no";
    const ProcessResult result = runProgram({"printf", "%s", arg});
    EXPECT_EQ(0, result.exitCode);
    EXPECT_EQ(arg, result.output);
}

TEST(Process, RunProgramReportsExitStatusSignalAndMissingProgram)
{
    EXPECT_EQ(3, runProgram({"sh", "-c", "exit 3"}).exitCode);
    EXPECT_EQ(128 + 9, runProgram({"sh", "-c", "kill -9 $$"}).exitCode);
    EXPECT_EQ(-1, runProgram({"/no/such/program"}).exitCode);
    EXPECT_EQ(-1, runProgram({}).exitCode);
    const ProcessResult both = runProgram({"sh", "-c", "echo out; echo err >&2"});
    EXPECT_EQ("out\nerr\n", both.output);
}

TEST(Process, ExecCommandCapturesAndReportsTheRealStatus)
{
    std::string out = "stale";
    EXPECT_EQ(0, execCommand("echo hi", out));
    EXPECT_EQ("hi\n", out);

    EXPECT_EQ(1, execCommand("false", out));
    EXPECT_EQ("\n exit code = 1", out);

    EXPECT_EQ(5, execCommand("echo oops >&2; exit 5", out));
    EXPECT_EQ("oops\n\n exit code = 5", out);

    EXPECT_NE(0, execCommand("kill -9 $$", out));
}
