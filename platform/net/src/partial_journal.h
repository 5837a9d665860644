// What the file sink tells the partial-file journal (net/partial_journal.h). Both calls do
// nothing until startPartialJournal has named the journal.
#pragma once

#include <sys/types.h>

#include <string>

namespace net {
namespace detail {

// Records that this process is making the partial file path, open as fd: called before the
// file gets its name, or right after an exclusive create, before anything is written to it.
// false when it could not be recorded (logged; the download goes on).
bool recordPartial(const std::string& path, int fd);
// Drops this process's entry for the file dev/ino at path, once it is renamed or removed.
void forgetPartial(const std::string& path, dev_t dev, ino_t ino);

} // namespace detail
} // namespace net
