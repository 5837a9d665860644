// Where a file download's bytes go: the partial file, written at offsets from several
// connections, and renamed to the final name only when complete. An empty final path
// discards the bytes.
//
// The partial file is always a new one: created exclusively under "<final>.part", or
// "<final>.1.part" and so on when that name is taken, since a file there may be anybody's
// (browsers write such names). Only the file this sink created is ever opened again,
// cut, or removed. While it exists it is recorded in the partial-file journal
// (net/partial_journal.h), so that the start after a crash removes it.
#pragma once

#include <sys/stat.h>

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
    // Creates the partial file on the first call, later opens the same file again (a
    // resume); truncate empties it. 0 or an error code; err::kCannotOpenOutput when the
    // file this sink made is gone or was replaced by another.
    int open(bool truncate);
    // Reserves size bytes so that a full disk shows before the download; 0, or
    // err::kDiskFull. File systems without reservation are not an error.
    int reserve(int64_t size);
    // Writes all n bytes at offset; 0, err::kDiskFull or err::kCannotOpenOutput.
    int write(int64_t offset, const char* data, size_t n);
    // Cuts the partial file to size, closes it and renames it to the final name.
    int commit(int64_t size);
    // Closes and removes the partial file, if it is still the one this sink made.
    void discard();
    void close();

private:
    int create();
    int reopen();
    bool isOwnFile(const struct stat& st) const;
    void disown();

    std::string m_final;
    std::string m_partial;
    int m_fd = -1;
    bool m_owned = false;  // the partial file is there and is the one created here
    dev_t m_dev = 0;
    ino_t m_ino = 0;
};

} // namespace detail
} // namespace net
