// Where a file download's bytes go: the partial file, written at offsets from several
// connections, and renamed to the final name only when complete. An empty final path
// discards the bytes.
#pragma once

#include <cstdint>
#include <string>

namespace net {
namespace detail {

class CFileSink {
public:
    explicit CFileSink(std::string finalPath);
    ~CFileSink();  // closes; the partial file stays unless commit or discard ran
    CFileSink(const CFileSink&) = delete;
    CFileSink& operator=(const CFileSink&) = delete;

    bool discarding() const { return m_final.empty(); }
    // Opens (creating) the partial file; truncate empties it. 0 or an error code.
    int open(bool truncate);
    // Reserves size bytes so that a full disk shows before the download; 0, or
    // err::kDiskFull. File systems without reservation are not an error.
    int reserve(int64_t size);
    // Writes all n bytes at offset; 0, err::kDiskFull or err::kCannotOpenOutput.
    int write(int64_t offset, const char* data, size_t n);
    // Cuts the partial file to size, closes it and renames it to the final name.
    int commit(int64_t size);
    // Closes and removes the partial file.
    void discard();
    void close();

private:
    std::string m_final;
    std::string m_partial;
    int m_fd = -1;
};

} // namespace detail
} // namespace net
