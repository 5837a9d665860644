// The output file name of one item, from the naming settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ConfigFile;

namespace outname {

// The picture of a download whose sound comes apart waits under the item's path plus this
// until it is joined, so the item's own name never holds a video without its sound.
constexpr const char kPicturePartSuffix[] = ".vid.part";
// What a transfer adds to its file's name until the file is complete.
constexpr const char kTransferPartSuffix[] = ".part";

// Bytes a name keeps free within the 255 a Linux file name may have, for the longest name
// written on the way: the real extension (not known yet when the name is made, ".webm" at
// most), a "(n)" counter for a unique name, the waiting picture's suffix and the ".part"
// a transfer writes to before its file is complete (also room for a conversion's "-tmp").
constexpr size_t kLongestExtensionBytes = 5;
constexpr size_t kCounterBytes = 7;          // "(99999)"
constexpr size_t kTransferPartBytes = sizeof(kTransferPartSuffix) - 1;
constexpr size_t kReservedBytes =
    kLongestExtensionBytes + kCounterBytes + (sizeof(kPicturePartSuffix) - 1) + kTransferPartBytes;

struct ItemNameParts {
    std::string title;   // UTF-8, as detected
    int32_t uploadDate = 0;
    int selectedItag = -1;
};

// The bare name (no folder, no extension) made from the settings, the item and the running
// number; never empty, never starting with a dot, and short enough that the whole name
// with extension, counter and temporary suffix fits in one file name.
std::string makeName(ConfigFile& settings, const ItemNameParts& item, int number,
                     size_t folderBytes);

// The path a new download of path writes to: path itself when neither it nor any name the
// download writes on the way (its partial file; a picture waiting for its sound, and that
// picture's partial file) exists, else the first "base(n).ext" for which none does. A file
// under any of those names may be the user's and is never touched.
std::string freeDownloadPath(const std::string& path);

// The upload date (yyyymmdd or seconds since the epoch) in format; empty when unknown.
std::string formatUploadDate(int32_t value, const std::string& format);

// Creates folder and every missing level above it (mode 0700); true when it is a folder.
bool makeFolders(const std::string& folder);

} // namespace outname
