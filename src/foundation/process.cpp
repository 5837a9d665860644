/*
 * Runs programs with their standard output and error merged into one captured text. runProgram
 * spawns the program directly with standard input from /dev/null, reads the pipe to its end and
 * then waits for the exit; execCommand passes a command text to the shell through popen.
 */
#include "foundation/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

extern char** environ;

namespace {

// For example, a child killed by signal 9 gives 137.
int statusToExitCode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

ProcessResult runProgram(const std::vector<std::string>& argv)
{
    ProcessResult result;
    if (argv.empty())
        return result;
    int fds[2];
    // O_CLOEXEC keeps the pipe's own descriptors out of the child, while the dup2 copies onto
    // descriptors 1 and 2 stay open there.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed here, or read would never see the end while the parent
    // holds it open.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        result.output = "cannot start " + argv[0];
        return result;
    }

    char buf[4096];
    // Reading to the end before waitpid keeps a child with a lot of output from blocking on a full
    // pipe.
    for (;;) {
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        result.output.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);

    int status = 0;
    // A wait that fails other than by EINTR returns the output with exitCode still -1.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return result;
    }
    result.exitCode = statusToExitCode(status);
    return result;
}

int execCommand(const std::string& command, std::string& output)
{
    output.clear();
    // The group makes the redirection cover every part of a compound command.
    FILE* pipe = popen(("(\n" + command + "\n) 2>&1").c_str(), "re");
    if (!pipe) {
        output = "ERROR! Create pipe failed!";
        return -1;
    }
    char buf[128];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf - 1, pipe)) > 0)
        output.append(buf, n);
    const int status = pclose(pipe);
    const int code = status == -1 ? -1 : statusToExitCode(status);
    if (code != 0)
        output += "\n exit code = " + std::to_string(code);
    return code;
}
