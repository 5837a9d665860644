// The file names a conversion job writes: temporary names beside the output that no other
// file or job holds, and the final move that never replaces a file.
#pragma once

#include <string>

namespace conv {

// Reserves the name a job writes before its output is complete: "-tmp" before the file
// name's extension ("clip-tmp.mp4"), or at its end when the name has none, in the output's
// folder; "clip-tmp(1).mp4" and so on when a file or another job of this process has the
// name. Nothing is created on disk. Empty when no name is free.
std::string reserveTempPath(const std::string& outputPath);
// Gives a reserved name back.
void releaseTempPath(const std::string& path);

// Moves source to destination without replacing a file there. When destination is taken
// the next free name ("clip(1).mp4") is used and stored in *placed. Returns 0 or an
// MMConv result code (kResultRename; source is then left where it was).
int placeOutput(const std::string& source, const std::string& destination, std::string* placed);

// The folder part (with its "/"), the name without extension and the extension (with its
// "."); "." at the start of a name does not begin an extension.
struct SPathParts {
    std::string folder;
    std::string stem;
    std::string extension;
};
SPathParts splitPath(const std::string& path);

} // namespace conv
