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

namespace net {
namespace detail {

CFileSink::CFileSink(std::string finalPath)
    : m_final(std::move(finalPath)), m_partial(m_final.empty() ? "" : partialFilePath(m_final))
{
}

CFileSink::~CFileSink()
{
    close();
}

int CFileSink::open(bool truncate)
{
    if (discarding())
        return err::kOk;
    if (m_fd >= 0 && !truncate)
        return err::kOk;
    close();
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (truncate)
        flags |= O_TRUNC;
    m_fd = ::open(m_partial.c_str(), flags, 0644);
    if (m_fd < 0) {
        const int e = errno;
        SAFFREL_LOG(3, "Net") << "CFileSink::open | " << std::strerror(e) << " | " << m_partial;
        return err::fromErrno(e);
    }
    return err::kOk;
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
    if (std::rename(m_partial.c_str(), m_final.c_str()) != 0) {
        const int e = errno;
        SAFFREL_LOG(3, "Net") << "CFileSink::commit | rename | " << std::strerror(e) << " | "
                              << m_final;
        return err::fromErrno(e);
    }
    return err::kOk;
}

void CFileSink::discard()
{
    close();
    if (!discarding())
        ::unlink(m_partial.c_str());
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
