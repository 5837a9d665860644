#include "file_sink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/log.h"
#include "net/error_codes.h"
#include "net/transfer.h"
#include "partial_journal.h"

namespace net {
namespace detail {

namespace {

// How many taken partial names are passed over before the download gives up.
constexpr int kMaxPartialNames = 100;

std::string partialName(const std::string& finalPath, int n)
{
    return n == 0 ? partialFilePath(finalPath) : finalPath + "." + std::to_string(n) + ".part";
}

// A file without a name in the download's folder, or -1 where the file system makes none.
int openUnnamed(const std::string& finalPath)
{
    const size_t slash = finalPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : finalPath.substr(0, slash);
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
}

// Gives the unnamed file fd the name, which must be free: 0 or the errno. fd is then
// replaced by one opened through the name, so that the process shows the file under it
// (an unnamed file's descriptor stays "(deleted)" for lsof and the like).
int nameUnnamed(int& fd, const std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno;
    const int named = ::open(name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat was {}, now {};
    if (named >= 0 && ::fstat(fd, &was) == 0 && ::fstat(named, &now) == 0 && was.st_dev == now.st_dev &&
        was.st_ino == now.st_ino) {
        ::close(fd);
        fd = named;
    } else if (named >= 0) {
        ::close(named);
    }
    return 0;
}

void forgetFile(const std::string& name, int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0)
        forgetPartial(name, st.st_dev, st.st_ino);
}

} // namespace

CFileSink::CFileSink(std::string finalPath) : m_final(std::move(finalPath)) {}

CFileSink::~CFileSink()
{
    close();
}

int CFileSink::open(bool truncate)
{
    if (discarding())
        return err::kOk;
    if (m_fd < 0) {
        if (const int r = m_owned ? reopen() : create())
            return r;
    }
    if (truncate && ::ftruncate(m_fd, 0) != 0) {
        const int e = errno;
        SAFFREL_LOG(3, "Net") << "CFileSink::open | truncate | " << std::strerror(e) << " | " << m_partial;
        return err::fromErrno(e);
    }
    return err::kOk;
}

// The journal records the file before it has its name, so that whenever the process is
// killed the next start knows every partial file it left. Where the file system has no
// unnamed files, the name is created exclusively and recorded while the file is empty.
int CFileSink::create()
{
    int unnamed = openUnnamed(m_final);
    for (int n = 0; n < kMaxPartialNames; ++n) {
        const std::string name = partialName(m_final, n);
        int fd = -1;
        if (unnamed >= 0) {
            recordPartial(name, unnamed);
            const int e = nameUnnamed(unnamed, name);
            if (e == 0) {
                fd = unnamed;
                unnamed = -1;
            } else {
                forgetFile(name, unnamed);
                if (e == EEXIST)
                    continue;
                ::close(unnamed);
                unnamed = -1;
            }
        }
        if (fd < 0) {
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0) {
                const int e = errno;
                if (e == EEXIST)
                    continue;
                SAFFREL_LOG(3, "Net") << "CFileSink::open | " << std::strerror(e) << " | " << name;
                return err::fromErrno(e);
            }
            recordPartial(name, fd);
        }
        struct stat st {};
        ::fstat(fd, &st);
        m_fd = fd;
        m_partial = name;
        m_owned = true;
        m_dev = st.st_dev;
        m_ino = st.st_ino;
        if (n > 0)
            SAFFREL_LOG(4, "Net") << "CFileSink::open | " << partialName(m_final, 0)
                                  << " is another file; writing to " << name;
        return err::kOk;
    }
    if (unnamed >= 0)
        ::close(unnamed);
    SAFFREL_LOG(3, "Net") << "CFileSink::open | no free partial name beside " << m_final;
    return err::kCannotOpenOutput;
}

// The partial file of a paused download, opened again only while it is still the file
// created here: a file put in its place meanwhile is somebody else's.
int CFileSink::reopen()
{
    const int fd = ::open(m_partial.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        SAFFREL_LOG(3, "Net") << "CFileSink::open | " << std::strerror(e) << " | " << m_partial;
        return err::fromErrno(e);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !isOwnFile(st)) {
        ::close(fd);
        disown();
        SAFFREL_LOG(3, "Net") << "CFileSink::open | not the partial file of this download any more | "
                              << m_partial;
        return err::kCannotOpenOutput;
    }
    m_fd = fd;
    return err::kOk;
}

bool CFileSink::isOwnFile(const struct stat& st) const
{
    return m_owned && st.st_dev == m_dev && st.st_ino == m_ino;
}

int CFileSink::reserve(int64_t size)
{
    if (m_fd < 0 || size <= 0)
        return err::kOk;
    struct stat st {};
    if (fstat(m_fd, &st) == 0 && st.st_size >= size)
        return err::kOk;
    // fallocate, unlike posix_fallocate, never falls back to writing zeros.
    if (fallocate(m_fd, 0, 0, size) != 0) {
        const int e = errno;
        if (e == ENOSPC || e == EDQUOT) {
            SAFFREL_LOG(3, "Net") << "CFileSink::reserve | no space for " << size << " bytes";
            return err::kDiskFull;
        }
    }
    return err::kOk;
}

int CFileSink::write(int64_t offset, const char* data, size_t n)
{
    if (discarding())
        return err::kOk;
    while (n > 0) {
        const ssize_t w = ::pwrite(m_fd, data, n, offset);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            const int e = errno;
            SAFFREL_LOG(3, "Net") << "CFileSink::write | " << std::strerror(e) << " | " << m_partial;
            return err::fromErrno(e);
        }
        data += w;
        offset += w;
        n -= static_cast<size_t>(w);
    }
    return err::kOk;
}

int CFileSink::commit(int64_t size)
{
    if (discarding())
        return err::kOk;
    if (m_fd < 0 && open(false) != err::kOk)
        return err::kCannotOpenOutput;
    if (size >= 0 && ftruncate(m_fd, size) != 0) {
        const int e = errno;
        return err::fromErrno(e);
    }
    // close() reports write-back failures of network and quota-limited file systems.
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        const int e = errno;
        SAFFREL_LOG(3, "Net") << "CFileSink::commit | close | " << std::strerror(e);
        return err::fromErrno(e);
    }
    // The name is renamed, not the file: it must still be the file written here.
    struct stat st {};
    if (::lstat(m_partial.c_str(), &st) != 0 || !isOwnFile(st)) {
        SAFFREL_LOG(3, "Net") << "CFileSink::commit | not the partial file of this download any more | "
                              << m_partial;
        disown();
        return err::kCannotOpenOutput;
    }
    if (std::rename(m_partial.c_str(), m_final.c_str()) != 0) {
        const int e = errno;
        SAFFREL_LOG(3, "Net") << "CFileSink::commit | rename | " << std::strerror(e) << " | "
                              << m_final;
        return err::fromErrno(e);
    }
    disown();
    return err::kOk;
}

void CFileSink::discard()
{
    close();
    struct stat st {};
    if (m_owned && ::lstat(m_partial.c_str(), &st) == 0 && isOwnFile(st))
        ::unlink(m_partial.c_str());
    disown();
}

// The partial file is gone, renamed or replaced: its journal entry goes too.
void CFileSink::disown()
{
    if (m_owned)
        forgetPartial(m_partial, m_dev, m_ino);
    m_owned = false;
}

void CFileSink::close()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace detail
} // namespace net
