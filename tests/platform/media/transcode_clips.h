// Small media files made with the ffmpeg program for the probe, transcoder and tagger
// tests, and the probe read back as one record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/process.h"
#include "media/media_input.h"
#include "tier0/object.h"

namespace clips {

namespace fs = std::filesystem;

// A fresh folder under the test's TMPDIR, removed at the end.
class TempDir {
public:
    TempDir()
    {
        const char* base = std::getenv("TMPDIR");
        fs::path root = base && *base ? fs::path(base) : fs::temp_directory_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "clips";
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        m_path = root / name;
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(m_path, ec);
    }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    const fs::path& path() const { return m_path; }

private:
    fs::path m_path;
};

// Runs ffmpeg with the given arguments between its fixed ones and the output path.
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

// What the probe tells about a file; -1 for values it does not know.
struct Probe {
    bool opened = false;
    int64_t format = -1;
    int64_t durationMs = -1;
    int64_t bitrate = -1;
    int64_t videoCodec = -1, audioCodec = -1;
    int64_t width = -1, height = -1, sampleRate = -1, channels = -1, audioBitrate = -1, videoBitrate = -1;
    int covers = 0;
    int streams = 0;
};

inline int64_t valueOf(MMCore::IMediaStream* s, int id)
{
    MMCore::TMediaValue v;
    return s->getValue(id, &v) == 0 ? v.nValue64 : -1;
}

inline Probe probe(const std::string& path)
{
    Probe p;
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
        const int64_t kind = valueOf(s.get(), MMCore::kValueMediaType);
        if (kind == MMCore::kStreamPicture) {
            ++p.covers;
        } else if (kind == MMCore::kStreamVideo && p.videoCodec < 0) {
            p.videoCodec = valueOf(s.get(), MMCore::kValueCodec);
            p.width = valueOf(s.get(), MMCore::kValueWidth);
            p.height = valueOf(s.get(), MMCore::kValueHeight);
            p.videoBitrate = valueOf(s.get(), MMCore::kValueBitrate);
        } else if (kind == MMCore::kStreamAudio && p.audioCodec < 0) {
            p.audioCodec = valueOf(s.get(), MMCore::kValueCodec);
            p.sampleRate = valueOf(s.get(), MMCore::kValueSampleRate);
            p.channels = valueOf(s.get(), MMCore::kValueChannels);
            p.audioBitrate = valueOf(s.get(), MMCore::kValueBitrate);
        }
    }
    return p;
}

} // namespace clips
