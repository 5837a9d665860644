// Failure numbers of the engine itself, beside the video download library's own numbers
// (videosite/error_codes.h) and the transcoder library's (media/transcoder.h), which the
// engine passes on unchanged, but for a full disk: whichever step fills the disk, the
// engine reports kDiskFull.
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
// The disk that holds the output is full: the video download library's own number for it,
// also given when a join, an HLS download or a conversion fills the disk.
constexpr int kDiskFull = 100024;

} // namespace err
} // namespace engine
