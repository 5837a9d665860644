// The join job: the picture of one file and the sound of another copied into one
// container, without re-encoding.
#pragma once

#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

#include "job_base.h"

namespace MMConv {

class CAVJoinTranscoder : public CJobBase {
public:
    CAVJoinTranscoder(std::string audioFile, std::string videoFile, std::string output,
                      MMCore::EMediaFormat format, ISimpleTransDelegate* delegate);

protected:
    int run() override;

private:
    std::string m_audioFile;
    std::string m_videoFile;
    std::string m_output;
    MMCore::EMediaFormat m_format;
};

// The muxer for a format id, or for the output's extension when the id is 0; MP4 when
// neither says.
const AVOutputFormat* joinOutputFormat(MMCore::EMediaFormat format, const std::string& output);

} // namespace MMConv
