// The note an installation that failed at exit leaves for the next start: nobody is there
// to read a message while the window goes, so the next start tells the user once.
#pragma once

#include <string>

namespace update {

// Keeps the installer's error beside the archive (replacing an earlier note); false when
// it could not be written.
bool keepInstallFailure(const std::string& archive, const std::string& error);
// The kept error as shownFailureNote gives it, removed as it is read; empty when there is
// none. Only a regular file of this user with one name is read: a link, a FIFO or a device
// under the note's name is left alone and never waited for.
std::string takeInstallFailure(const std::string& archive);

// At most this many lines of a note are shown, each cut to this many characters.
constexpr int kShownNoteLines = 6;
constexpr int kShownNoteLineChars = 160;
// A note as a message box can show it: control characters and those that reorder the text
// around them dropped, empty lines left out, the rest cut to the bounds above with "…".
// A cut note is written to the log whole.
std::string shownFailureNote(const std::string& note);

} // namespace update
