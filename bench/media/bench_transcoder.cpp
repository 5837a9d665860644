// Conversion speed against the ffmpeg program, side by side in one run: a 30-second 720p
// clip converted with the H.264 MP4 preset, and an MP3 320 kb/s extraction.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/process.h"
#include "media/transcoder.h"
#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "zorvat/preset.h"

namespace fs = std::filesystem;

namespace {

// A preset built here, with the parameters of the shipped ones.
class CBenchPreset final : public Zorvat::IPreset {
public:
    CBenchPreset()
    {
        createDictionary(&m_cont);
        createDictionary(&m_audio);
        createDictionary(&m_video);
        std::memset(&m_attr, 0, sizeof m_attr);
    }
    int64_t addRef() override { return ++m_refs; }
    int32_t release() override { return static_cast<int32_t>(--m_refs); } // lives on the stack
    const Zorvat::TPresetAttr* getAttr() override { return &m_attr; }
    void setAttr(Zorvat::TPresetAttr* attr) override { m_attr = *attr; }
    int getContDict(Tier0::IDictionary** out) override { return hand(m_cont, out); }
    int getADict(Tier0::IDictionary** out) override { return hand(m_audio, out); }
    int getVDict(Tier0::IDictionary** out) override { return hand(m_video, out); }

    Tier0::TSmartPtr<Tier0::IDictionary> m_cont, m_audio, m_video;
    Zorvat::TPresetAttr m_attr;

private:
    static int hand(const Tier0::TSmartPtr<Tier0::IDictionary>& d, Tier0::IDictionary** out)
    {
        if (d)
            d->addRef();
        *out = d.get();
        return 0;
    }
    std::atomic<int64_t> m_refs{1};
};

void setInts(Tier0::IDictionary* d, const char* key, std::vector<int32_t> values)
{
    Tier0::dictSetInts(d, key, values.data(), values.size());
}

class CWaiter final : public MMConv::ISimpleTransDelegate {
public:
    int64_t addRef() override { return ++m_refs; }
    int32_t release() override { return static_cast<int32_t>(--m_refs); }
    void onStart(MMConv::ISimpleTranscoder*) override {}
    void onProgress(MMConv::ISimpleTranscoder*) override {}
    void onFinish(MMConv::ISimpleTranscoder*) override { end(true); }
    void onError(MMConv::ISimpleTranscoder*) override { end(false); }
    bool wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::minutes(10), [this] { return m_done; });
        return m_ok;
    }

private:
    void end(bool ok)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_done = true;
        m_ok = ok;
        m_cv.notify_all();
    }
    std::atomic<int64_t> m_refs{1};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    bool m_ok = false;
};

double seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

double runOurs(const std::string& in, const std::string& out, Zorvat::IPreset* preset)
{
    fs::remove(out);
    CWaiter waiter;
    Tier0::TSmartPtr<MMConv::ISimpleTranscoder> job;
    const auto t0 = std::chrono::steady_clock::now();
    if (MMConv::createSimpleTranscoder(in.c_str(), out.c_str(), nullptr, preset, &waiter, &job, false) != 0 ||
        job->start() != 0 || !waiter.wait()) {
        std::fprintf(stderr, "conversion to %s failed\n", out.c_str());
        return -1;
    }
    const double s = seconds(t0);
    job->close();
    return s;
}

double runFfmpeg(std::vector<std::string> argv)
{
    const auto t0 = std::chrono::steady_clock::now();
    const ProcessResult r = runProgram(argv);
    if (r.exitCode != 0) {
        std::fprintf(stderr, "ffmpeg failed: %s\n", r.output.c_str());
        return -1;
    }
    return seconds(t0);
}

} // namespace

int main()
{
    const fs::path dir = fs::temp_directory_path() / "saffrel_bench_transcoder";
    fs::create_directories(dir);
    const std::string src = (dir / "clip720.mp4").string();
    std::printf("making a 30-second 720p clip...\n");
    if (runFfmpeg({"ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                   "testsrc2=size=1280x720:rate=30:duration=30", "-f", "lavfi", "-i",
                   "anoisesrc=color=pink:amplitude=0.3:sample_rate=48000:duration=30", "-ac", "2", "-c:v", "libx264",
                   "-preset", "veryfast", "-b:v", "3M", "-c:a", "aac", "-b:a", "160k", src}) < 0)
        return 1;

    // The shipped "MP4 / High quality" and "MP3 / Lame Insane quality 320 Kbps".
    CBenchPreset mp4;
    mp4.m_attr.flags = Zorvat::kPresetHasAudio | Zorvat::kPresetHasVideo;
    setInts(mp4.m_cont.get(), "MediaFormat", {1});
    setInts(mp4.m_video.get(), "Codec", {2});
    setInts(mp4.m_video.get(), "Bitrate", {5000000});
    setInts(mp4.m_audio.get(), "Codec", {0x10003});
    setInts(mp4.m_audio.get(), "SampleRate", {44100, 48000});
    setInts(mp4.m_audio.get(), "Bitrate", {192000});
    CBenchPreset mp3;
    mp3.m_attr.flags = Zorvat::kPresetHasAudio;
    setInts(mp3.m_cont.get(), "MediaFormat", {10});
    setInts(mp3.m_audio.get(), "Codec", {0x10001});
    setInts(mp3.m_audio.get(), "SampleRate", {44100});
    setInts(mp3.m_audio.get(), "Bitrate", {320000});

    const std::vector<std::string> ff = {"ffmpeg", "-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-i", src};
    auto with = [&ff](std::vector<std::string> rest) {
        std::vector<std::string> a = ff;
        a.insert(a.end(), rest.begin(), rest.end());
        return a;
    };
    const double oursMp4 = runOurs(src, (dir / "ours.mp4").string(), &mp4);
    const double ffMp4 = runFfmpeg(with({"-c:v", "libx264", "-b:v", "5M", "-c:a", "aac", "-b:a", "192k",
                                         (dir / "ffmpeg.mp4").string()}));
    const double oursMp3 = runOurs(src, (dir / "ours.mp3").string(), &mp3);
    const double ffMp3 = runFfmpeg(with({"-vn", "-c:a", "libmp3lame", "-b:a", "320k", "-ar", "44100",
                                         (dir / "ffmpeg.mp3").string()}));
    if (oursMp4 < 0 || ffMp4 < 0 || oursMp3 < 0 || ffMp3 < 0)
        return 1;
    std::printf("%-34s %9s %9s %7s\n", "case", "saffrel", "ffmpeg", "ratio");
    std::printf("%-34s %8.2fs %8.2fs %7.3f\n", "720p 30 s to H.264 MP4 (5 Mb/s)", oursMp4, ffMp4, oursMp4 / ffMp4);
    std::printf("%-34s %8.2fs %8.2fs %7.3f\n", "MP3 320 kb/s extraction", oursMp3, ffMp3, oursMp3 / ffMp3);
    fs::remove_all(dir);
    return 0;
}
