// Running other programs. runProgram takes an argument list and never involves a shell,
// so paths and links pass through untouched; execCommand is for fixed command texts only.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    // The program's exit status; 128 + the signal number when a signal ended it;
    // -1 when it could not be started.
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
};

// Runs argv[0] (looked up on PATH) with the rest as its arguments and waits for it.
ProcessResult runProgram(const std::vector<std::string>& argv);

// Runs a fixed command text through /bin/sh with its error output captured. The result is
// 0, the exit status ("\n exit code = N" appended to output), or -1 when the pipe could not
// be made ("ERROR! Create pipe failed!").
int execCommand(const std::string& command, std::string& output);
