// Writing a whole block to a file descriptor, for the foundation's own file writers.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace sys::detail {

// Writes every byte, retrying interrupted and partial writes; false on any error.
inline bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace sys::detail
