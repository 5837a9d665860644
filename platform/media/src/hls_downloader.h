// The HLS job: the segments of a saved playlist (a media playlist, or a master playlist
// with its variants and separate sound) fetched by FFmpeg's HLS demuxer and copied into
// one MP4 file; for the audio-only item type the sound goes into an MP3 file.
#pragma once

#include <string>

#include "job_base.h"

namespace MMConv {

class CHlsDownloader : public CJobBase {
public:
    CHlsDownloader(std::string playlistFile, std::string output, int itemType, ISimpleTransDelegate* delegate);

protected:
    ~CHlsDownloader() override;
    int run() override;

private:
    // Takes the request headers saved beside the playlist and removes their file.
    std::string takeHeaders();

    std::string m_playlistFile;
    std::string m_output;
    int m_itemType;
    // Set once run() has taken the headers file: from then on it is gone, and a file of
    // that name belongs to a later job on the same playlist.
    bool m_headersTaken = false;
};

} // namespace MMConv
