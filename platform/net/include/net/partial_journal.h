// The record of the partial files this program's downloads create, kept in the settings
// folder, so that the start after a crash finds what a killed download left behind. Each
// entry names the file, its device, inode and birth time, and the process that made it;
// an entry goes when its download commits or discards the file.
#pragma once

#include <string>

namespace net {

// The journal's name in the settings folder; "<name>.lock" beside it orders the processes
// that write it.
constexpr const char* kPartialJournalName = "partial-downloads";

// From now on the downloads of this process record their partial files in the journal of
// folder. Removes first the partial files recorded there by processes that have ended, each
// only while it is still the very file that process made: a file put under its name since
// (the user's, or one a later download made) is left alone. Returns how many were removed.
int startPartialJournal(const std::string& folder);

} // namespace net
