// Helpers of the transcoder library's tests: clips made with the ffmpeg program, a
// delegate that records the callbacks it gets, and a small probe of a result file.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "media/transcoder.h"
#include "tier0/object.h"
#include "tier0/ref_counted.h"

namespace mediatest {

// Runs the ffmpeg program with these arguments (after -y -loglevel error); true on
// success, else the program's output in *error.
bool ffmpeg(const std::vector<std::string>& args, std::string* error = nullptr);

// Test clips: picture only (H.264 in MP4, size WxH), sound only (AAC in M4A).
bool makePictureClip(const std::string& path, double seconds, const std::string& size = "320x240");
bool makeSoundClip(const std::string& path, double seconds);

std::string tempFolder(const std::string& prefix);
bool fileExists(const std::string& path);
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& text);
// Names in a folder (no "." and ".."), sorted.
std::vector<std::string> listFolder(const std::string& folder);
// An HLS playlist as the download layer saves it: every relative URI (a segment line or a
// URI="..." attribute) made absolute against baseUrl, the folder the playlist came from.
std::string absolutePlaylist(const std::string& text, const std::string& baseUrl);

struct SProbe {
    bool ok = false;
    std::string format;        // the demuxer's name list, e.g. "mov,mp4,m4a,3gp,3g2,mj2"
    int videoStreams = 0;
    int audioStreams = 0;
    std::string videoCodec;
    std::string audioCodec;
    double seconds = 0;        // the container's duration
};
SProbe probe(const std::string& path);
// Every packet of a file as a demuxer reads it back, in order: stream kind, pts, dts,
// duration, size, flags and a CRC of the content. Empty when the file cannot be read.
using SPacket = std::tuple<int, int64_t, int64_t, int64_t, int, int, uint32_t>;
std::vector<SPacket> packetList(const std::string& path);

// True when every packet of the file can be read and decoded without an error.
bool decodesCleanly(const std::string& path);

// A delegate that records the order of the callbacks and can act inside them.
// It counts references conventionally (the creator's is the first; the last one
// deletes), so a test sees whether a job gave back every reference it took.
class CRecordingDelegate : public Tier0::TRefCounted<MMConv::ISimpleTransDelegate> {
public:
    enum class EEvent { Start, Progress, Finish, Error };

    CRecordingDelegate() = default;
    using TRefCounted::refCount;
    void onStart(MMConv::ISimpleTranscoder* job) override { record(EEvent::Start, job); }
    void onFinish(MMConv::ISimpleTranscoder* job) override { record(EEvent::Finish, job); }
    void onProgress(MMConv::ISimpleTranscoder* job) override { record(EEvent::Progress, job); }
    void onError(MMConv::ISimpleTranscoder* job) override { record(EEvent::Error, job); }

    // Runs inside every callback, on the job's thread, after the event was recorded.
    std::function<void(EEvent, MMConv::ISimpleTranscoder*)> action;

    // Waits (bounded) for the terminal callback; true when it came.
    bool waitEnd(std::chrono::milliseconds limit = std::chrono::seconds(120));
    // Waits (bounded) until at least n progress callbacks came.
    bool waitProgress(int n, std::chrono::milliseconds limit = std::chrono::seconds(60));

    std::vector<EEvent> events() const;
    int terminalCount() const;
    int resultAtEnd() const { return m_resultAtEnd.load(); }
    std::vector<float> progressValues() const;
    bool calledOnOneThread() const;
    bool sawWrongSender() const { return m_wrongSender.load(); }

    void expectSender(MMConv::ISimpleTranscoder* job) { m_expected.store(job); }

private:
    void record(EEvent e, MMConv::ISimpleTranscoder* job);

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<EEvent> m_events;
    std::vector<float> m_progress;
    std::vector<std::thread::id> m_threads;
    std::atomic<int> m_resultAtEnd{0};
    std::atomic<MMConv::ISimpleTranscoder*> m_expected{nullptr};
    std::atomic<bool> m_wrongSender{false};
};

// A new delegate held by a smart pointer (the creator's reference).
Tier0::TSmartPtr<CRecordingDelegate> newDelegate();

// Starts a created job, waits (bounded) for its end, then closes and releases it; the
// start's error or the job's result.
int runToEnd(MMConv::ISimpleTranscoder* job, CRecordingDelegate& delegate);

// What one run of a job told: its creation's code, whether its end came in time and was a
// finish, its result and how many terminal callbacks came.
struct SRun {
    int created = -1;
    bool ended = false;
    bool finished = false;
    int result = 0;
    int terminals = 0;
};
// Starts job, created with the code created, waits at most limit for its end and closes it.
SRun runJob(int created, MMConv::ISimpleTranscoder* job, CRecordingDelegate& delegate,
            std::chrono::milliseconds limit);

// Polls cond every few milliseconds for at most limit.
bool waitFor(const std::function<bool()>& cond, std::chrono::milliseconds limit);

} // namespace mediatest
