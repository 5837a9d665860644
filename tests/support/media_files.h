// Media files for tests: made with the ffmpeg program, and read back through the media
// library's probe as one record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/process.h"
#include "media/media_input.h"
#include "tier0/object.h"

namespace testfiles {

// Runs ffmpeg with args between its fixed options and the output path; a failure is
// reported to the running test with the program's output.
inline bool ffmpeg(const std::vector<std::string>& args, const std::string& output)
{
    std::vector<std::string> argv = {"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-y"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(output);
    const ProcessResult r = runProgram(argv);
    if (r.exitCode != 0)
        ADD_FAILURE() << "ffmpeg failed for " << output << ":\n" << r.output;
    return r.exitCode == 0;
}

// What the probe tells about a file; -1 for values it does not know.
struct SMediaProbe {
    bool opened = false;
    int64_t format = -1;
    int64_t durationMs = -1;
    int64_t bitrate = -1;
    int64_t videoCodec = -1, audioCodec = -1;
    int64_t width = -1, height = -1, sampleRate = -1, channels = -1, audioBitrate = -1, videoBitrate = -1;
    int covers = 0;
    int streams = 0;
};

inline int64_t streamValue(MMCore::IMediaStream* s, int id)
{
    MMCore::TMediaValue v;
    return s->getValue(id, &v) == 0 ? v.nValue64 : -1;
}

// The first picture and first sound stream describe the file; attached pictures count as covers.
inline SMediaProbe probeMedia(const std::string& path)
{
    SMediaProbe p;
    Tier0::TSmartPtr<MMCore::IMediaInput> input;
    if (MMCore::createMediaInput(0, path.c_str(), &input) != 0)
        return p;
    p.opened = true;
    MMCore::TMediaValue v;
    if (input->getValue(MMCore::kValueMediaFormat, &v) == 0)
        p.format = v.nValue;
    if (input->getValue(MMCore::kValueDuration, &v) == 0)
        p.durationMs = v.nValue64;
    if (input->getValue(MMCore::kValueBitrate, &v) == 0)
        p.bitrate = v.nValue64;
    p.streams = input->streamCount();
    for (int i = 0; i < p.streams; ++i) {
        Tier0::TSmartPtr<MMCore::IMediaStream> s;
        if (input->getStream(i, &s) != 0)
            continue;
        const int64_t kind = streamValue(s.get(), MMCore::kValueMediaType);
        if (kind == MMCore::kStreamPicture) {
            ++p.covers;
        } else if (kind == MMCore::kStreamVideo && p.videoCodec < 0) {
            p.videoCodec = streamValue(s.get(), MMCore::kValueCodec);
            p.width = streamValue(s.get(), MMCore::kValueWidth);
            p.height = streamValue(s.get(), MMCore::kValueHeight);
            p.videoBitrate = streamValue(s.get(), MMCore::kValueBitrate);
        } else if (kind == MMCore::kStreamAudio && p.audioCodec < 0) {
            p.audioCodec = streamValue(s.get(), MMCore::kValueCodec);
            p.sampleRate = streamValue(s.get(), MMCore::kValueSampleRate);
            p.channels = streamValue(s.get(), MMCore::kValueChannels);
            p.audioBitrate = streamValue(s.get(), MMCore::kValueBitrate);
        }
    }
    return p;
}

} // namespace testfiles
