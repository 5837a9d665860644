// The lock an update holds on its installation root from staging to the end of the swap:
// two processes of one user may both run, and only one may stage or swap at a time.
#pragma once

#include <atomic>
#include <string>

namespace update {

// While it lives, every installation-lock wait on this thread gives up as soon as *stop
// turns true: a worker whose owner is going does not sit out another installation.
class CLockWaitStop {
public:
    explicit CLockWaitStop(const std::atomic<bool>* stop);
    ~CLockWaitStop();
    CLockWaitStop(const CLockWaitStop&) = delete;
    CLockWaitStop& operator=(const CLockWaitStop&) = delete;

private:
    const std::atomic<bool>* m_previous;
};

class CInstallLock {
public:
    CInstallLock() = default;
    ~CInstallLock();
    CInstallLock(const CInstallLock&) = delete;
    CInstallLock& operator=(const CInstallLock&) = delete;

    // Takes the exclusive lock on installLockPathFor(root), waiting up to
    // g_installLockWaitMs for another installation to end. false with a message when it
    // does not end in time, the wait is stopped (CLockWaitStop) or the lock file cannot be
    // used.
    bool acquire(const std::string& root, std::string& error);

    // The held lock file as "<device>:<inode>", when this lock made it; else empty. A swap
    // record keeps it, so that the file of an installation that was killed is known again.
    std::string madeFileId() const;
    // The held file's "<device>:<inode>".
    std::string fileId() const;
    // The held file was made by an installation that was killed: this lock removes it.
    void removeFileOnRelease() { m_created = true; }

private:
    int m_fd = -1;
    bool m_created = false;   // this lock made the file, so it removes it again
    std::string m_path;
};

} // namespace update
