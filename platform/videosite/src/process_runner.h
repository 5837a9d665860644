// Runs a program from an argument list (never a shell) in its own process group, with a
// time limit and a stop flag, and collects its standard output and error. A stop or an
// expired time limit ends the whole group, so the programs it started end too.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace videosite {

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

SRunResult runProcess(const std::vector<std::string>& argv, const SRunLimits& limits,
                      const std::atomic<bool>* stop = nullptr);

} // namespace videosite
