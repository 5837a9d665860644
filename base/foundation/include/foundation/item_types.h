// The one table of link types that an item record's itemType holds for playlists and
// channels: the link classifier reports them and the list row offers their whole download.
#pragma once

// True for the link types handled as playlists or channels.
bool isPlaylistItemType(int itemType);
// True for the playlist types whose listing gives whole links rather than ids of the video
// service (feeds, and playlists and channels of other sites).
bool playlistEntriesAreLinks(int itemType);
