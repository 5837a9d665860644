/*
 * Runs a program in its own process group, with standard input from /dev/null, and hands back its
 * standard output one line per call while keeping the tail of its standard error. A caller starts
 * it, calls next until End, TooLong or its own reason to stop, and then calls finish, which ends
 * and reaps the whole group. terminate reads the atomic pid and only signals.
 */
#include "line_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>

#include "foundation/process.h"

namespace videosite {

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kErrorTailBytes = 16u << 10;

// Waits up to ms for the leader to end; true when it was reaped.
bool reapWithin(pid_t pid, int ms, int& status)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    // The sleep between checks doubles from 1 ms and is capped at 20 ms: 1, 2, 4, 8, 16, 20, 20
    // and so on.
    int pause = 1;
    for (;;) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A waitpid error other than EINTR also counts as reaped, so the caller never waits on a
        // child it cannot reap.
        if (r == pid || (r < 0 && errno != EINTR))
            return true;
        if (Clock::now() >= deadline)
            return false;
        ::poll(nullptr, 0, pause);
        pause = pause < 20 ? pause * 2 : 20;
    }
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

CLineProcess::~CLineProcess()
{
    finish();
}

bool CLineProcess::start(const std::vector<std::string>& argv)
{
    if (argv.empty() || m_pid.load() > 0)
        return false;
    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return false;
    }
    const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);

    // The parent closes its copies of the write ends right after spawning, so reads see end of
    // file once the program and its children close theirs.
    const pid_t pid = spawnInOwnGroup(argv, devNull, outPipe[1], errPipe[1]);
    if (devNull >= 0)
        ::close(devNull);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (pid < 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        return false;
    }
    m_out = outPipe[0];
    m_errFd = errPipe[0];
    m_pid = pid;
    return true;
}

void CLineProcess::readError()
{
    char chunk[4096];
    const ssize_t got = ::read(m_errFd, chunk, sizeof chunk);
    if (got > 0) {
        m_err.append(chunk, static_cast<size_t>(got));
        // Older text is cut from the front, so the newest 16 KiB remain.
        if (m_err.size() > kErrorTailBytes)
            m_err.erase(0, m_err.size() - kErrorTailBytes);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        // After end of file or a hard error the descriptor is closed, and next polls standard
        // output alone.
        closeFd(m_errFd);
    }
}

CLineProcess::EEvent CLineProcess::next(std::string& line, int waitMs, size_t maxLineBytes)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        // Buffered lines are returned before any further read.
        const size_t newline = m_buffer.find('\n');
        if (newline != std::string::npos) {
            line.assign(m_buffer, 0, newline);
            m_buffer.erase(0, newline + 1);
            return EEvent::Line;
        }
        // This is reached only when no newline is buffered: a partial line longer than
        // maxLineBytes is given up on.
        if (m_buffer.size() > maxLineBytes)
            return EEvent::TooLong;
        if (m_out < 0) {
            // A last line without its newline is still a line.
            if (!m_buffer.empty()) {
                line.swap(m_buffer);
                m_buffer.clear();
                return EEvent::Line;
            }
            return EEvent::End;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // With waitMs 100, a silent program yields a Tick about every 100 ms, so the caller can
        // check its own limits.
        if (left <= 0)
            return EEvent::Tick;
        pollfd fds[2] = {{m_out, POLLIN, 0}, {m_errFd, POLLIN, 0}};
        const nfds_t n = m_errFd >= 0 ? 2 : 1;
        const int r = ::poll(fds, n, static_cast<int>(left));
        // A poll failure other than an interruption is treated as the end of output.
        if (r < 0 && errno != EINTR) {
            closeFd(m_out);
            continue;
        }
        if (n == 2 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
            readError();
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            char chunk[65536];
            const ssize_t got = ::read(m_out, chunk, sizeof chunk);
            if (got > 0)
                m_buffer.append(chunk, static_cast<size_t>(got));
            else if (got == 0 || (errno != EINTR && errno != EAGAIN))
                closeFd(m_out);
        }
    }
}

void CLineProcess::terminate()
{
    const pid_t pid = m_pid.load();
    if (pid > 0)
        ::kill(-pid, SIGTERM);
}

int CLineProcess::finish()
{
    // Once the id is taken here, terminate() no longer signals it: the group is ended and
    // reaped below, and its number could be reused afterwards.
    const pid_t pid = m_pid.exchange(-1);
    if (pid > 0 && !m_ended) {
        int status = 0;
        // A program that closed its output is given a moment to exit by itself.
        bool reaped = m_out < 0 && reapWithin(pid, 2000, status);
        if (!reaped) {
            ::kill(-pid, SIGTERM);
            reaped = reapWithin(pid, 2000, status);
        }
        ::kill(-pid, SIGKILL); // children that outlived the leader, or a leader that would not end
        if (!reaped)
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        m_ended = true;
        // The status is kept, so later calls, such as the destructor's, return the same code
        // without waiting again.
        m_status = exitCodeOfStatus(status);
    }
    closeFd(m_out);
    closeFd(m_errFd);
    return m_status;
}

} // namespace videosite
