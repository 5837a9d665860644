// Failure numbers of the engine itself, beside the video download library's own numbers
// (videosite/error_codes.h) and the transcoder library's (media/transcoder.h), which the
// engine passes on unchanged.
#pragma once

namespace engine {
namespace err {

constexpr int kNoStream = -1;             // the item has no stream to download
constexpr int kCannotCreateOutput = 101;  // the output folder cannot be made
constexpr int kNoInfo = 1000;             // the media information is not valid JSON
constexpr int kRtmp = 4001;               // an RTMP stream, which cannot be downloaded
// The downloaded picture could not be joined with its sound (its waiting file is gone) or
// put under the item's name.
constexpr int kCannotJoinFiles = 107002;
// An HLS stream whose playlist gave nothing to download.
constexpr int kNoPlaylist = 107003;
// No temporary file could be made for a sound track or a playlist.
constexpr int kTempFile = 107004;

} // namespace err
} // namespace engine
