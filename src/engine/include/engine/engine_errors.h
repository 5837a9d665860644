// Failure numbers of the engine itself, beside the video download library's own numbers
// (videosite/error_codes.h), which the engine passes on unchanged.
#pragma once

namespace engine {
namespace err {

constexpr int kNoStream = -1;             // the item has no stream to download
constexpr int kCannotCreateOutput = 101;  // the output folder cannot be made
constexpr int kNoInfo = 1000;             // the media information is not valid JSON
constexpr int kRtmp = 4001;               // an RTMP stream, which cannot be downloaded
// Separate picture and sound, and HLS streams: their download route is not part of this
// build yet.
constexpr int kRouteNotAvailable = 107001;

} // namespace err
} // namespace engine
