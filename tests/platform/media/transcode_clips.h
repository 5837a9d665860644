// Small media files made with the ffmpeg program for the probe, transcoder and tagger
// tests; the probe reads them back as one record (testfiles::probeMedia).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media_files.h"
#include "temp_dir.h"

namespace clips {

namespace fs = std::filesystem;

using testfiles::ffmpeg;
using testfiles::probeMedia;
using testfiles::SMediaProbe;
using testfiles::TempDir;

// Test picture and tone inputs of the given length.
inline std::vector<std::string> picture(double seconds, const std::string& size = "160x120", int rate = 25)
{
    return {"-f", "lavfi", "-i",
            "testsrc2=size=" + size + ":rate=" + std::to_string(rate) + ":duration=" + std::to_string(seconds)};
}
inline std::vector<std::string> tone(double seconds, int rate = 44100)
{
    return {"-f", "lavfi", "-i",
            "sine=frequency=440:sample_rate=" + std::to_string(rate) + ":duration=" + std::to_string(seconds)};
}

inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The picture encoder options for a clip every reader can decode.
inline const std::vector<std::string> kH264 = {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};

// a followed by b.
inline std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace clips
