// A program run in its own process group whose standard output is read line by line as
// it comes, so a caller can act on each answer while the program goes on. The group can
// be ended from any thread; the object's end always ends it.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <string>
#include <vector>

namespace videosite {

class CLineProcess {
public:
    CLineProcess() = default;
    ~CLineProcess();
    CLineProcess(const CLineProcess&) = delete;
    CLineProcess& operator=(const CLineProcess&) = delete;

    // Starts argv[0] (looked up on PATH); false when it cannot be started.
    bool start(const std::vector<std::string>& argv);

    enum class EEvent { Line, End, Tick, TooLong };
    // Waits up to waitMs for the next complete line of standard output (without its
    // newline). End: the output has closed. TooLong: a line passed maxLineBytes.
    EEvent next(std::string& line, int waitMs, size_t maxLineBytes);

    // Asks the group to end at once (safe from any thread; finish still reaps it).
    void terminate();
    // Waits for the program's end when it has closed its output, else ends the group: a
    // polite signal, a short grace, then a kill. The exit status, 128 + signal, or -1.
    int finish();

    // The last part of standard error (bounded).
    const std::string& errorTail() const { return m_err; }

private:
    void readError();

    std::atomic<pid_t> m_pid{-1};
    int m_out = -1;
    int m_errFd = -1;
    std::string m_buffer; // output read but not yet handed out as a line
    std::string m_err;
    bool m_ended = false;
    int m_status = -1;
};

} // namespace videosite
