// Checks and unpacks an update archive (.tar.gz) into a private staging folder. Every
// member must lie inside the one top folder; absolute paths, "..", hard links, devices,
// FIFOs, sockets, links that are absolute or lead out, and members reached through a link
// refuse the whole archive. Owners and set-id bits are not restored.
#pragma once

#include <cstdint>
#include <string>

namespace update {

struct SArchiveLimits {
    int64_t maxTotalBytes = 2LL << 30;   // the files' declared sizes together, holes included
    int maxEntries = 20000;
};

// The top folder every update archive holds, and what it must carry.
constexpr const char* kArchiveTopFolder = "Saffrel";
constexpr const char* kProgramFile = "bin/saffrel";
constexpr const char* kMarkerFile = "share/saffrel/self-update";
constexpr const char* kVersionFile = "share/saffrel/version";
// Every entry an installation wrote, one path relative to the installation root a line;
// the unpack writes it, and an installation by cmake writes it too. A folder holding
// anything not listed is not the program's alone and is never replaced.
constexpr const char* kInstalledListFile = "share/saffrel/installed-files";

// Unpacks archive into stagingFolder (which must not exist yet; it is made with mode
// 0700). On success stagedTree is stagingFolder + "/" + kArchiveTopFolder and holds the
// program, the marker, the version file and the list of what was unpacked. On any refusal or error, stagingFolder is
// removed and error says why; localFault is set when the failure lies with this machine
// (a folder or file that cannot be made or written) rather than with the archive.
bool stageUpdateArchive(const std::string& archive, const std::string& stagingFolder, std::string& stagedTree,
                        std::string& error, const SArchiveLimits& limits = SArchiveLimits(),
                        bool* localFault = nullptr);

// The four-number version in a staged (or installed) tree's version file; empty when
// there is none.
std::string readTreeVersion(const std::string& tree);

// True when every entry under root (links not followed) is named by root's list of
// installed entries or is a folder on the way to one; reason names the first stranger.
bool holdsOnlyListedEntries(const std::string& root, std::string* reason = nullptr);

// Removes a folder and everything in it without following links; true when it is gone.
bool removeTree(const std::string& path);

// The SHA-256 of a file in lower-case hex; empty when it cannot be read.
std::string fileSha256(const std::string& path);

} // namespace update
