// yt-dlp as a subprocess: the link reaches it as one argument, a stop or the time limit ends
// it and everything it started, and its failures become the library's numbers. A small
// stand-in program plays yt-dlp here.
#include "foundation/process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/data_buff.h"
#include "videosite/dlhpr.h"
#include "videosite/error_codes.h"

using namespace videosite;

namespace {

// Per-process folder under TMPDIR, or /tmp when that is unset; mkdir's result is ignored because
// later calls find the folder already there.
std::string tempDir()
{
    const char* t = std::getenv("TMPDIR");
    std::string dir = std::string(t ? t : "/tmp") + "/vs_proc_" + std::to_string(::getpid());
    ::mkdir(dir.c_str(), 0700);
    return dir;
}

// The temporary ofstream flushes and closes at the end of its statement, before chmod makes the
// script runnable as ytdlp.path.
std::string writeScript(const std::string& name, const std::string& body)
{
    const std::string path = tempDir() + "/" + name;
    std::ofstream(path) << "#!/bin/sh\n" << body;
    ::chmod(path.c_str(), 0755);
    return path;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// kill with signal 0 only checks the process; ESRCH means it no longer exists. Polls until the
// bound runs out.
bool processGone(pid_t pid, std::chrono::seconds bound)
{
    const auto end = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < end) {
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return true;
        std::this_thread::yield();
    }
    return false;
}

class YtdlpProcess : public ::testing::Test {
protected:
    // Puts the program path and the 120-second time limit back so one test's settings do not carry
    // into the next.
    void TearDown() override
    {
        dlhpr_setProperty("ytdlp.path", "");
        dlhpr_setProperty("ytdlp.timeLimit", "120");
    }
    // Only the job id is used; type and flag are filled by dlhpr_addJob and dropped.
    uint64_t addJob(const std::string& link)
    {
        sys::DataBuff buf;
        int type = 0, flag = 0;
        uint64_t id = 0;
        EXPECT_EQ(dlhpr_addJob(link.c_str(), &buf, &type, &flag, &id), 0) << link;
        return id;
    }
};

TEST_F(YtdlpProcess, ALinkWithShellCharactersArrivesAsOneArgument)
{
    const std::string dir = tempDir();
    const std::string argsFile = dir + "/args.txt";
    // The script writes each argument it gets on its own line, then prints a one-format answer so
    // the job succeeds.
    const std::string script = writeScript("fake-args", "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + argsFile
                                                            + "'\necho '{\"title\":\"t\",\"url\":\"http://127.0.0.1/a.mp4\",\"ext\":\"mp4\"}'\n");
    ASSERT_EQ(dlhpr_setProperty("ytdlp.path", script.c_str()), 0);
    const std::string marker = dir + "/pwned";
    // Semicolons, ${IFS}, $( ), backticks, &, | and quotes: any shell reading this link would
    // create the marker file.
    const std::string link = "http://127.0.0.1/v;touch${IFS}" + marker + "$(touch${IFS}" + marker + ")`id`&x|y'z\"w";
    const uint64_t job = addJob(link);
    sys::DataBuff json;
    ASSERT_EQ(dlhpr_getMediaUrlInfo(job, &json), 0);
    const std::string args = readFile(argsFile);
    // The link must arrive whole, on its own line right after "--".
    EXPECT_NE(args.find("\n--\n" + link + "\n"), std::string::npos) << args;
    // No marker file means no shell ran the link.
    EXPECT_NE(access(marker.c_str(), F_OK), 0);
}

TEST_F(YtdlpProcess, RemovingTheJobStopsTheRunAndWhatItStarted)
{
    const std::string pidFile = tempDir() + "/child.pid";
    // A pid file left by an earlier run would end the wait below at once.
    std::remove(pidFile.c_str());
    // The script puts sleep 300 in the background, records its pid and waits, so the run lasts
    // until it is stopped.
    const std::string script = writeScript("fake-slow", "sleep 300 &\necho $! > '" + pidFile + "'\nwait\n");
    ASSERT_EQ(dlhpr_setProperty("ytdlp.path", script.c_str()), 0);
    const uint64_t job = addJob("http://127.0.0.1/slow.mp4");
    int rc = 0;
    std::thread worker([&] {
        sys::DataBuff json;
        rc = dlhpr_getMediaUrlInfo(job, &json);
    });
    // Wait (bounded) until the stand-in has started its child.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string pidText;
    while (std::chrono::steady_clock::now() < end && (pidText = readFile(pidFile)).empty())
        std::this_thread::yield();
    ASSERT_FALSE(pidText.empty());
    const auto stopAt = std::chrono::steady_clock::now();
    // Removing the job must end the blocked dlhpr_getMediaUrlInfo with kStopped within 15 seconds
    // and end the background sleep too, not only the script.
    EXPECT_EQ(dlhpr_removeJob(job), 0);
    worker.join();
    EXPECT_EQ(rc, err::kStopped);
    EXPECT_LT(std::chrono::steady_clock::now() - stopAt, std::chrono::seconds(15));
    EXPECT_TRUE(processGone(std::stoi(pidText), std::chrono::seconds(30)));
}

TEST_F(YtdlpProcess, FailuresBecomeNumbers)
{
    struct {
        const char* name;
        const char* body;
        const char* timeLimit;
        int code;
    } cases[] = {
        {"fake-404", "echo 'ERROR: [generic] Unable to download webpage: HTTP Error 404: Not Found' >&2\nexit 1\n", "120",
         105404},
        {"fake-garbage", "echo 'not json'\n", "120", err::kBadProgramOutput},
        {"fake-hang", "exec sleep 300\n", "1", err::kTimedOut},
    };
    // Each case swaps the program and the time limit: an HTTP 404 error line on stderr with exit 1
    // gives 105404, non-JSON output gives kBadProgramOutput, and a run past the 1-second limit
    // gives kTimedOut.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = writeScript(c.name, c.body);
        ASSERT_EQ(dlhpr_setProperty("ytdlp.path", script.c_str()), 0);
        ASSERT_EQ(dlhpr_setProperty("ytdlp.timeLimit", c.timeLimit), 0);
        sys::DataBuff json;
        EXPECT_EQ(dlhpr_getMediaUrlInfo(addJob("http://127.0.0.1/x.mp4"), &json), c.code);
    }
    // A path with no program behind it gives kProgramMissing; an id never handed out gives
    // kUnknownJob.
    ASSERT_EQ(dlhpr_setProperty("ytdlp.path", (tempDir() + "/no-such-program").c_str()), 0);
    sys::DataBuff json;
    EXPECT_EQ(dlhpr_getMediaUrlInfo(addJob("http://127.0.0.1/x.mp4"), &json), err::kProgramMissing);
    EXPECT_EQ(dlhpr_getMediaUrlInfo(0xFFFFFFF0u, &json), err::kUnknownJob);
}

TEST(ProcessRunner, CollectsOutputAndExitStatus)
{
    SRunLimits limits;
    limits.timeLimit = std::chrono::seconds(30);
    // stdout and stderr come back separately, along with the exit status.
    const SRunResult r = runProcess({"/bin/sh", "-c", "printf out; printf err >&2; exit 3"}, limits);
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "out");
    EXPECT_EQ(r.err, "err");
    // yes writes without end; with a 1000-byte cap the result reports outputTooLarge.
    limits.maxOutputBytes = 1000;
    const SRunResult big = runProcess({"/bin/sh", "-c", "yes"}, limits);
    EXPECT_TRUE(big.outputTooLarge);
}

} // namespace
