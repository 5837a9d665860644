// The output file name of one item, from the naming settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class ConfigFile;

namespace outname {

// Bytes a name keeps free within the 255 a Linux file name may have: the real extension
// (not known yet when the name is made), a "(n)" counter for a unique name and the
// ".part" or "-tmp" suffix of files written on the way.
constexpr size_t kReservedBytes = 20;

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

// The upload date (yyyymmdd or seconds since the epoch) in format; empty when unknown.
std::string formatUploadDate(int32_t value, const std::string& format);

// Creates folder and every missing level above it (mode 0700); true when it is a folder.
bool makeFolders(const std::string& folder);

} // namespace outname
