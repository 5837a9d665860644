// The link types that dlhpr_addJob reports. The main window treats the playlist set as
// playlists and channels; for 7110, 7602 and 7701 the entries of a playlist listing are
// whole links, for the others they are ids of the video service.
#pragma once

#include <string>

namespace videosite {
namespace linktype {

constexpr int kServiceVideo = 1;             // one video of the video service
constexpr int kSiteVideo = 2;                // one video (or media file) on any other site
constexpr int kServicePlaylist = 100;        // a playlist of the video service
constexpr int kServiceVideoInPlaylist = 101; // a video link that also names its playlist
constexpr int kServiceChannel = 256;         // a channel of the video service
constexpr int kSiteFeed = 7110;              // a feed (RSS, Atom) or other list of links
constexpr int kSitePlaylist = 7602;          // a playlist or album on another site
constexpr int kSiteChannel = 7701;           // a channel or user page on another site
constexpr int kAudioSiteTrack = 7900;        // one track of an audio-only site (saved as MP3)
constexpr int kPageWithEmbeddedLinks = 8192; // a page whose videos are embedded links

// The types that the main window handles as playlists or channels (foundation/item_types.h).
bool isPlaylistType(int type);
// Playlist types whose listing gives whole links rather than ids.
bool entriesAreLinks(int type);

} // namespace linktype

// The watch-page link of a video service id (the base the link classification uses).
std::string serviceWatchLink(const std::string& id);

} // namespace videosite
