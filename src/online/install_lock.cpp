/*
 * Holds one user's exclusive lock on the file named by installLockPathFor(root), so that only one
 * process stages or swaps an installation at a time. acquire creates the file or opens an existing
 * one, and refuses anything that is not a regular file of this user. It then polls a non-blocking
 * flock every 20 ms until the deadline, and checks that the path still names the locked file. The
 * destructor removes the file when this lock made it, then closes it. A thread-local pointer set
 * by CLockWaitStop lets a waiting thread give up early.
 */
#include "install_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "online/update_install.h"

namespace update {

long g_installLockWaitMs = 30000;

namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string cannotLock(const std::string& path, const std::string& why)
{
    return "The update cannot lock " + path + ": " + why + ".";
}

// Each thread sees only the stop flag its own innermost CLockWaitStop set; null means a wait is
// never stopped early.
thread_local const std::atomic<bool>* t_waitStop = nullptr;

bool waitStopped()
{
    return t_waitStop && t_waitStop->load();
}

} // namespace

bool installLockUnusable(const std::string& root, std::string* error)
{
    const std::string path = installLockPathFor(root);
    struct stat st {};
    // lstat rather than stat, so a symbolic link at the path is judged as itself and fails the
    // regular-file test.
    if (lstat(path.c_str(), &st) != 0)
        return false;   // made when it is needed
    if (S_ISREG(st.st_mode) && st.st_uid == getuid() && access(path.c_str(), R_OK | W_OK) == 0)
        return false;
    if (error)
        *error = cannotLock(path, "it is not a file of this user");
    return true;
}

// The outer pointer is kept so that nested guards restore it in reverse order.
CLockWaitStop::CLockWaitStop(const std::atomic<bool>* stop) : m_previous(t_waitStop)
{
    t_waitStop = stop;
}

CLockWaitStop::~CLockWaitStop()
{
    t_waitStop = m_previous;
}

bool CInstallLock::acquire(const std::string& root, std::string& error)
{
    m_path = installLockPathFor(root);
    // Taken once before the loop, so every retry of the outer loop spends the same budget.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_installLockWaitMs);
    for (;;) {
        bool created = true;
        // O_EXCL tells this process whether it made the file; O_NOFOLLOW makes the open fail on a
        // symbolic link instead of locking its target.
        int fd = open(m_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) {
            created = false;
            fd = open(m_path.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
            if (fd < 0 && errno == ENOENT)
                continue;   // removed by the installation that just ended
        }
        struct stat held {};
        if (fd < 0 || fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != getuid()) {
            error = cannotLock(m_path, fd < 0 ? std::strerror(errno) : "it is not a file of this user");
            if (fd >= 0)
                close(fd);
            return false;
        }
        while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (waitStopped()) {
                error = "The wait for the lock of " + root + " was stopped.";
                close(fd);
                return false;
            }
            // EWOULDBLOCK and EINTR mean keep polling; any other flock error ends the wait at
            // once, with the same message as a timeout.
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
                error = "Another Saffrel is installing an update into " + root + ". Try again when it has ended.";
                close(fd);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The holder before may have removed the file it made: the lock counts only on
        // the file that is still there.
        struct stat now {};
        if (lstat(m_path.c_str(), &now) == 0 && sameFile(now, held)) {
            m_fd = fd;
            m_created = created;
            return true;
        }
        // The locked inode was already unlinked, so the next pass creates or opens whatever file
        // is now at the path.
        close(fd);
    }
}

std::string CInstallLock::fileId() const
{
    struct stat st {};
    if (m_fd < 0 || fstat(m_fd, &st) != 0)
        return std::string();
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}

std::string CInstallLock::madeFileId() const
{
    return m_created ? fileId() : std::string();
}

CInstallLock::~CInstallLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, and only when this lock made it: a waiter that opened it
    // sees it gone and makes a new one.
    if (m_created)
        unlink(m_path.c_str());
    close(m_fd);
}

} // namespace update
