/*
 * Turns a playlist title into a folder name by blanking control bytes, sanitising, trimming dots
 * and blanks at both ends, and cutting to kMaxFileNameBytes.
 */
#include "foundation/playlist_folder.h"

#include "foundation/file_names.h"
#include "foundation/text_split.h"

namespace {

void trimDotsAndBlanks(std::string& name)
{
    // A name made only of dots and blanks, such as "..", becomes empty.
    const size_t first = name.find_first_not_of(". ");
    if (first == std::string::npos) {
        name.clear();
        return;
    }
    name.erase(0, first);
    while (!name.empty() && (name.back() == '.' || name.back() == ' '))
        name.pop_back();
}

} // namespace

std::string makePlaylistFolderName(const std::string& title)
{
    std::string text = title;
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes become blanks so that the trims can drop them at the ends.
        if (byte < 0x20 || byte == 0x7F)
            c = ' ';
    }
    std::string name = sanitizeFileName(text);
    trimDotsAndBlanks(name);
    name = truncateUtf8(name, kMaxFileNameBytes);
    // The cut may leave a blank or a dot at the end.
    trimDotsAndBlanks(name);
    return name;
}
