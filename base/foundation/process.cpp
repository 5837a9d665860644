/*
 * Runs other programs and collects their output. spawnInOwnGroup starts one through posix_spawnp
 * in a new process group; runProcess feeds it /dev/null, reads its two pipes with short polls
 * until both end, then waits for the exit, and on a stop, the deadline or too much output ends the
 * whole group through endGroup. runProgram is runProcess with wide limits, while execCommand goes
 * through popen and the shell. exitCodeOfStatus gives each path the same exit-code convention.
 */
#include "foundation/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>
#include <algorithm>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Owns both ends of a pipe and closes whichever are still open when it goes out of scope; closeEnd
// sets -1 so nothing is closed twice.
struct Pipe {
    int fd[2] = {-1, -1};
    ~Pipe()
    {
        for (int f : fd)
            if (f >= 0)
                ::close(f);
    }
    // Close-on-exec keeps these ends out of the child, while the dup2 copies onto its outputs stay
    // open; a stray write end would keep end of file from ever arriving.
    bool open() { return ::pipe2(fd, O_CLOEXEC) == 0; }
    void closeEnd(int i)
    {
        if (fd[i] >= 0)
            ::close(fd[i]);
        fd[i] = -1;
    }
};

// Ends the group: a polite signal, a short grace for the programs to clean up, then a kill.
void endGroup(pid_t pid, int& status)
{
    ::kill(-pid, SIGTERM);
    // Two seconds of grace, checked every 20 ms.
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (Clock::now() < deadline) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            ::kill(-pid, SIGKILL); // children that outlived the leader
            return;
        }
        ::poll(nullptr, 0, 20);
    }
    ::kill(-pid, SIGKILL);
    // The blocking wait reaps the leader, retrying only when a signal interrupts it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// With keepTail the text is cut to its last limit bytes: limit 10, 8 held and 5 appended gives 13,
// then the first 3 go. Without it nothing is cut and the caller checks the size.
void appendBounded(std::string& s, const char* data, size_t n, size_t limit, bool keepTail)
{
    s.append(data, n);
    if (s.size() > limit && keepTail)
        s.erase(0, s.size() - limit);
}

} // namespace

int exitCodeOfStatus(int status)
{
    // A signal maps above 128, so SIGKILL (9) gives 137; a stopped or continued status gives -1.
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

pid_t spawnInOwnGroup(const std::vector<std::string>& argv, int inFd, int outFd, int errFd)
{
    if (argv.empty())
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (inFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, inFd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // Group 0 makes the child the leader of a new group whose id is its pid, so kill(-pid) reaches
    // it and everything it starts.
    posix_spawnattr_setpgroup(&attr, 0);
    // The child starts with what a shell would give it, whatever this process ignores or
    // blocks.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    // The attributes above take effect only with these flags set.
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, args[0], &actions, &attr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

SRunResult runProcess(const std::vector<std::string>& argv, const SRunLimits& limits,
                      const std::atomic<bool>* stop)
{
    SRunResult result;
    if (argv.empty())
        return result;
    Pipe outPipe, errPipe;
    // Standard input from /dev/null, so a child that reads input sees end of file at once.
    int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (!outPipe.open() || !errPipe.open() || devNull < 0) {
        if (devNull >= 0)
            ::close(devNull);
        return result;
    }

    const pid_t pid = spawnInOwnGroup(argv, devNull, outPipe.fd[1], errPipe.fd[1]);
    ::close(devNull);
    if (pid < 0)
        return result;
    result.started = true;
    // The parent's write ends must go: only then does read return 0 once the child and its
    // descendants have closed theirs.
    outPipe.closeEnd(1);
    errPipe.closeEnd(1);

    const auto deadline = Clock::now() + limits.timeLimit;
    int status = 0;
    bool ended = false;
    char chunk[65536];
    // Reads until both pipes reach end of file, unless a stop, the deadline, a poll error or too
    // much output ends it first.
    while (outPipe.fd[0] >= 0 || errPipe.fd[0] >= 0) {
        if (stop && stop->load()) {
            result.stopped = true;
            break;
        }
        const auto now = Clock::now();
        if (now >= deadline) {
            result.timedOut = true;
            break;
        }
        pollfd fds[2];
        nfds_t n = 0;
        if (outPipe.fd[0] >= 0)
            fds[n++] = {outPipe.fd[0], POLLIN, 0};
        if (errPipe.fd[0] >= 0)
            fds[n++] = {errPipe.fd[0], POLLIN, 0};
        // Short waits, so that a stop is seen within a tenth of a second.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
        const int r = ::poll(fds, n, static_cast<int>(std::min<long long>(left, 100)));
        if (r < 0 && errno != EINTR)
            break;
        for (nfds_t i = 0; r > 0 && i < n; ++i) {
            // POLLHUP counts too, so a closed pipe is read once more and gives 0.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            // Decided before reading, because closeEnd below sets that descriptor to -1.
            const bool isOut = fds[i].fd == outPipe.fd[0];
            const ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
            if (got > 0) {
                if (isOut) {
                    // Standard output is not trimmed: an overflowing chunk is kept whole and the
                    // flag ends the loop.
                    appendBounded(result.out, chunk, static_cast<size_t>(got), limits.maxOutputBytes, false);
                    if (result.out.size() > limits.maxOutputBytes)
                        result.outputTooLarge = true;
                } else {
                    appendBounded(result.err, chunk, static_cast<size_t>(got), limits.maxErrorBytes, true);
                }
            } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
                (isOut ? outPipe : errPipe).closeEnd(0);
            }
        }
        if (result.outputTooLarge)
            break;
    }
    // A program may close its outputs and still run: the stop flag and the time limit
    // keep holding until it has really ended.
    int pause = 1;
    // Waits with pauses of 1, 2, 4, 8, 16 and then 20 ms, since exchange sleeps for the old value.
    while (!result.stopped && !result.timedOut && !result.outputTooLarge) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A waitpid error other than EINTR also ends the loop.
        if (r == pid || (r < 0 && errno != EINTR)) {
            ended = true;
            break;
        }
        if (stop && stop->load())
            result.stopped = true;
        else if (Clock::now() >= deadline)
            result.timedOut = true;
        else
            ::poll(nullptr, 0, std::exchange(pause, std::min(pause * 2, 20)));
    }
    // Reached only after a stop, a timeout or too much output; endGroup then fills status.
    if (!ended)
        endGroup(pid, status);
    result.exitCode = exitCodeOfStatus(status);
    // posix_spawnp reports a missing program through the child's exit status 127.
    if (result.exitCode == 127 && result.out.empty() && result.err.empty())
        result.started = false;
    return result;
}

ProcessResult runProgram(const std::vector<std::string>& argv)
{
    ProcessResult result;
    if (argv.empty())
        return result;
    SRunLimits limits;
    // A day-long limit and an error limit as large as the output one, so only very long runs are
    // cut.
    limits.timeLimit = std::chrono::hours(24);
    limits.maxErrorBytes = limits.maxOutputBytes;
    SRunResult run = runProcess(argv, limits);
    if (!run.started) {
        result.output = "cannot start " + argv[0];
        return result;
    }
    result.exitCode = run.exitCode;
    // Standard output first, then standard error.
    result.output = std::move(run.out) + run.err;
    return result;
}

int execCommand(const std::string& command, std::string& output)
{
    output.clear();
    // The group makes the redirection cover every part of a compound command.
    FILE* pipe = popen(("(\n" + command + "\n) 2>&1").c_str(), "re");
    // The newlines keep a trailing # comment in command from swallowing the closing parenthesis,
    // and "e" makes the pipe close-on-exec.
    if (!pipe) {
        output = "ERROR! Create pipe failed!";
        return -1;
    }
    char buf[128];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf - 1, pipe)) > 0)
        output.append(buf, n);
    const int status = pclose(pipe);
    // A pclose failure gives -1, which also gets the exit code line.
    const int code = status == -1 ? -1 : exitCodeOfStatus(status);
    if (code != 0)
        output += "\n exit code = " + std::to_string(code);
    return code;
}
