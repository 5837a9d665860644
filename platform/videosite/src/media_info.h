// Turns yt-dlp's description of one video into the media information the engine reads,
// with stream ids that its quality preferences understand, and collects what downloading
// the streams needs (request headers, cookies) and the caption tracks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <jansson.h>

namespace videosite {

struct SStreamRequest {
    std::string userAgent;
    std::string referer;
    std::vector<std::string> headers; // further "Name: value" lines
};

struct SCaptionTrack {
    std::string lang;
    std::string url;  // where the site serves it
    std::string ext;  // "srv1", "ttml", "vtt" ...
};

struct SMediaInfo {
    int result = 0;                                  // 0 or a failure number
    std::string json;                                // the media information
    std::string cookies;                             // Cookie header value, or empty
    std::map<std::string, SStreamRequest> requests;  // by stream link
    std::vector<SCaptionTrack> captions;
};

// info: yt-dlp's JSON for a video (a playlist answer gives its first video). itemType: the
// job's link type (link_types.h).
SMediaInfo convertMediaInfo(json_t* info, int itemType);

// Stream ids with a fixed meaning to the engine: HLS ids (routed to the HLS download).
bool isHlsStreamId(int id);

} // namespace videosite
