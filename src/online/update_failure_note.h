// The note an installation that failed at exit leaves for the next start: nobody is there
// to read a message while the window goes, so the next start tells the user once.
#pragma once

#include <string>

namespace update {

// Keeps the installer's error beside the archive (replacing an earlier note); false when
// it could not be written.
bool keepInstallFailure(const std::string& archive, const std::string& error);
// The kept error, removed as it is read; empty when there is none. The text is bounded.
std::string takeInstallFailure(const std::string& archive);

} // namespace update
