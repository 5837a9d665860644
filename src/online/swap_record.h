// The record an installation keeps beside the installation root while it swaps the new
// version in: the folder it moved the old version into and the lock file it made. An
// installation killed in the middle leaves it, and the next installation, or the next
// start of either version, finishes or undoes that swap from it.
#pragma once

#include <string>

namespace update {

class CInstallLock;

struct SSwapRecord {
    std::string asideSuffix;   // the "XXXXXX" of "<root>.previous-XXXXXX"
    std::string asideId;       // that folder as "<device>:<inode>"
    std::string lockId;        // the lock file the installation made; empty: none
};

// "<parent>/.<name>.update.swap", beside the lock file.
std::string swapRecordPathFor(const std::string& root);

// The folder made for the old version, "<root>.previous-XXXXXX"; false with errno when it
// cannot be made.
bool makeAsideFolder(const std::string& root, SSwapRecord& record);
std::string asideFolderOf(const std::string& root, const SSwapRecord& record);

// Written whole (a new file renamed over) and synced before the first rename of the swap.
bool writeSwapRecord(const std::string& root, const SSwapRecord& record);
void dropSwapRecord(const std::string& root);

// With the lock of root held: when a record is there, puts the old version back at root
// when root is missing, removes the aside folder the record names (only that folder, and
// only while it is still the one the installation made), takes over the removal of the
// lock file the killed installation made, and drops the record. false with a sentence for
// the user when the old version cannot be put back; the record then stays.
bool finishInterruptedSwapLocked(const std::string& root, CInstallLock& lock, std::string& error);

} // namespace update
