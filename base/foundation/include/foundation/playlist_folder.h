// The name of the folder a playlist's entries are saved in.
#pragma once

#include <string>

// Made from the playlist's title as the engine makes file names: control characters as
// blanks, the characters file names cannot hold replaced, no leading or trailing dots and
// blanks (never a hidden folder, "." or ".."), at most 255 bytes, cut at a UTF-8
// character. Empty when nothing usable is left; the entries then stay in the playlist's
// own folder.
std::string makePlaylistFolderName(const std::string& title);
