// The two texts a playlist listing gives the main window: the description ("$title=",
// "$author=", "$thumb=" lines) and one tab-separated line per entry (id or whole link,
// title, duration in seconds, picture link).
#pragma once

#include <string>

#include <jansson.h>

namespace videosite {

struct SPlaylistTexts {
    int result = 0;
    std::string info;
    std::string links;
};

// listing: yt-dlp's flat listing. entriesAsLinks: write whole links instead of ids.
SPlaylistTexts makePlaylistTexts(json_t* listing, bool entriesAsLinks);

} // namespace videosite
