// Link classification without network: which site a link belongs to, what it points to
// (video, playlist, channel, feed), and the normalised link the main window keeps.
#pragma once

#include <string>
#include <vector>

namespace videosite {

struct SLinkClass {
    int result = 0;          // 0, or err::kUnsupportedUrl
    int itemType = 0;        // link_types.h
    int linkFlag = 0;        // 1: a video link that also names a playlist
    std::string link;        // the normalised link
    std::string playlistLink; // for kServiceVideoInPlaylist: the playlist's own link
};

SLinkClass classifyLink(const std::string& url);

// The http(s) links of a text, in order, without duplicates.
std::vector<std::string> findLinksInText(const std::string& text);

// True for a video id of the video service: 11 letters, digits, '-' or '_'.
bool isVideoId(const std::string& id);

// The watch-page link of a video service id.
std::string serviceWatchLink(const std::string& id);

} // namespace videosite
