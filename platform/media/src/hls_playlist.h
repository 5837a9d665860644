// The segments of a finished HLS media playlist, read the way FFmpeg's HLS demuxer reads
// them (links made absolute against the playlist's own link, byte ranges carried over
// from segment to segment), so that the demuxer's later requests can be matched to them.
#pragma once

#include <string>
#include <vector>

#include "net/segment_prefetcher.h"

namespace MMConv {

struct SMediaPlaylist {
    bool isPlaylist = false;  // begins with #EXTM3U
    bool finished = false;    // #EXT-X-ENDLIST: no segment will be added
    std::vector<net::SegmentRef> segments;
};

SMediaPlaylist parseMediaPlaylist(const std::string& text, const std::string& playlistUrl);

} // namespace MMConv
