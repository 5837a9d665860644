// Running other programs. runProgram takes an argument list and never involves a shell,
// so paths and links pass through untouched; execCommand is for fixed command texts only.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

struct ProcessResult {
    // The program's exit status; 128 + the signal number when a signal ended it;
    // -1 when it could not be started.
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
};

// Runs argv[0] (looked up on PATH) with the rest as its arguments and waits for it.
// Standard output comes first in output, then standard error.
ProcessResult runProgram(const std::vector<std::string>& argv);

struct SRunResult {
    bool started = false;     // false: the program could not be started (missing)
    bool timedOut = false;
    bool stopped = false;     // the stop flag ended it
    bool outputTooLarge = false;
    int exitCode = -1;        // exit status; 128 + signal when a signal ended it
    std::string out;
    std::string err;          // the last part of standard error (bounded)
};

struct SRunLimits {
    std::chrono::milliseconds timeLimit{120000};
    size_t maxOutputBytes = 256u << 20;
    size_t maxErrorBytes = 64u << 10;
};

// Starts argv[0] (looked up on PATH) in a process group of its own, with standard input
// from inFd (the caller's when -1) and standard output and error into outFd and errFd; its
// signal mask is empty and SIGPIPE, SIGTERM and SIGINT are at their defaults. The child's
// id, or -1 when it could not be started. The caller waits for it.
pid_t spawnInOwnGroup(const std::vector<std::string>& argv, int inFd, int outFd, int errFd);

// A waited-for child's exit status; 128 + the signal number when a signal ended it; -1
// otherwise.
int exitCodeOfStatus(int status);

// Runs a program in its own process group, with a time limit and a stop flag. A stop, an
// expired time limit or too much output ends the whole group, so the programs it started
// end too.
SRunResult runProcess(const std::vector<std::string>& argv, const SRunLimits& limits,
                      const std::atomic<bool>* stop = nullptr);

// Runs a fixed command text through /bin/sh with its error output captured. The result is
// 0, the exit status ("\n exit code = N" appended to output), or -1 when the pipe could not
// be made ("ERROR! Create pipe failed!").
int execCommand(const std::string& command, std::string& output);
