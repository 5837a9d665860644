/*
 * Implements the test helpers: clips made and checked by running the ffmpeg program through
 * runProgram, small file and folder tools, and a read-back of result files through libavformat.
 * CRecordingDelegate::record appends each callback to parallel vectors under m_mutex and wakes
 * m_cv, while waitEnd, waitProgress and the getters read those vectors under the same mutex.
 * runToEnd and runJob drive a job through start, wait and close. Only runToEnd also releases the
 * job, so a test that uses runJob keeps its reference.
 */
#include "media_test_util.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/crc.h>
}

#include "foundation/process.h"

namespace mediatest {

bool ffmpeg(const std::vector<std::string>& args, std::string* error)
{
    // -nostdin keeps ffmpeg from reading standard input, -y overwrites an existing output, and
    // -loglevel error leaves only errors in the output that becomes *error.
    std::vector<std::string> argv{"ffmpeg", "-nostdin", "-y", "-loglevel", "error"};
    argv.insert(argv.end(), args.begin(), args.end());
    const ProcessResult r = runProgram(argv);
    if (r.exitCode != 0 && error)
        *error = r.output;
    return r.exitCode == 0;
}

bool makePictureClip(const std::string& path, double seconds, const std::string& size)
{
    // At 25 frames per second with -g 25 there is a key frame each second; for 3.0 seconds
    // std::to_string gives "3.000000".
    return ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=25:duration=" + std::to_string(seconds),
                   "-c:v", "libx264", "-preset", "ultrafast", "-g", "25", "-pix_fmt", "yuv420p", path});
}

bool makeSoundClip(const std::string& path, double seconds)
{
    return ffmpeg({"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:duration=" + std::to_string(seconds),
                   "-ac", "2", "-c:a", "aac", "-b:a", "96k", path});
}

std::string tempFolder(const std::string& prefix)
{
    const char* base = std::getenv("TMPDIR");
    // An unset or empty TMPDIR falls back to /tmp. With prefix "join-out" the template is
    // "/tmp/join-out-XXXXXX", and mkdtemp rewrites the six Xs in place, hence the writable
    // NUL-terminated copy. An empty result means the folder could not be made.
    std::string templ = std::string(base && *base ? base : "/tmp") + "/" + prefix + "-XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    const char* made = mkdtemp(buf.data());
    return made ? std::string(made) : std::string();
}

bool fileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

std::vector<std::string> listFolder(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    // readdir gives no fixed order; sorting lets tests compare two listings with ==.
    std::sort(names.begin(), names.end());
    return names;
}

std::string absolutePlaylist(const std::string& text, const std::string& baseUrl)
{
    std::istringstream in(text);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#' && line.find("://") == std::string::npos)
            line = baseUrl + "/" + line;
        else if (const size_t uri = line.find("URI=\""); uri != std::string::npos)
            line.insert(uri + 5, baseUrl + "/");
        out << line << "\n";
    }
    return out.str();
}

SProbe probe(const std::string& path)
{
    SProbe p;
    AVFormatContext* ctx = nullptr;
    // The "file:" prefix keeps a name with a colon, such as "title: with colon.mp4", from being
    // taken as a protocol.
    if (avformat_open_input(&ctx, ("file:" + path).c_str(), nullptr, nullptr) < 0)
        return p;
    // ok stays false when the streams cannot be identified; the context is still closed below.
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        p.ok = true;
        p.format = ctx->iformat->name;
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVCodecParameters* par = ctx->streams[i]->codecpar;
            if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
                ++p.videoStreams;
                p.videoCodec = avcodec_get_name(par->codec_id);
            } else if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
                ++p.audioStreams;
                p.audioCodec = avcodec_get_name(par->codec_id);
            }
        }
        if (ctx->duration != AV_NOPTS_VALUE)
            p.seconds = double(ctx->duration) / AV_TIME_BASE;
    }
    avformat_close_input(&ctx);
    return p;
}

std::vector<SPacket> packetList(const std::string& path)
{
    std::vector<SPacket> out;
    AVFormatContext* ctx = nullptr;
    if (avformat_open_input(&ctx, path.c_str(), nullptr, nullptr) < 0)
        return out;
    AVPacket* pkt = av_packet_alloc();
    const AVCRC* table = av_crc_get_table(AV_CRC_32_IEEE);
    while (pkt && av_read_frame(ctx, pkt) >= 0) {
        const int kind = ctx->streams[pkt->stream_index]->codecpar->codec_type;
        out.emplace_back(kind, pkt->pts, pkt->dts, pkt->duration, pkt->size, pkt->flags,
                         av_crc(table, 0, pkt->data, static_cast<size_t>(pkt->size)));
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    avformat_close_input(&ctx);
    return out;
}

bool decodesCleanly(const std::string& path)
{
    // The null muxer ("-f null -") decodes everything and writes nothing, so only the exit code
    // decides.
    std::string error;
    // -xerror stops at the first decoding error.
    return ffmpeg({"-xerror", "-i", path, "-f", "null", "-"}, &error);
}

void CRecordingDelegate::record(EEvent e, MMConv::ISimpleTranscoder* job)
{
    // Before expectSender, m_expected is null and no sender is checked; once it is set, a single
    // wrong sender sets a flag that stays true.
    if (MMConv::ISimpleTranscoder* expected = m_expected.load(); expected && expected != job)
        m_wrongSender.store(true);
    {
        // The three vectors are filled under one lock, so m_threads[i] is the thread of
        // m_events[i].
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(e);
        m_threads.push_back(std::this_thread::get_id());
        if (e == EEvent::Progress)
            m_progress.push_back(job->progress());
        if (e == EEvent::Finish || e == EEvent::Error)
            m_resultAtEnd.store(job->result());
    }
    // action runs outside the lock so it can call the job (stop, for example) or this delegate's
    // getters, which take m_mutex again.
    if (action)
        action(e, job);
    m_cv.notify_all();
}

bool CRecordingDelegate::waitEnd(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate looks at every event recorded so far, so a terminal callback that came before
    // the wait returns true at once; false means limit passed without one.
    return m_cv.wait_for(lock, limit, [this] {
        return std::any_of(m_events.begin(), m_events.end(),
                           [](EEvent e) { return e == EEvent::Finish || e == EEvent::Error; });
    });
}

bool CRecordingDelegate::waitProgress(int n, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_cv.wait_for(lock, limit, [&] { return int(m_progress.size()) >= n; });
}

std::vector<CRecordingDelegate::EEvent> CRecordingDelegate::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

int CRecordingDelegate::terminalCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count_if(m_events.begin(), m_events.end(),
                             [](EEvent e) { return e == EEvent::Finish || e == EEvent::Error; }));
}

std::vector<float> CRecordingDelegate::progressValues() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_progress;
}

bool CRecordingDelegate::calledOnOneThread() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::all_of(m_threads.begin(), m_threads.end(),
                       [&](std::thread::id id) { return id == m_threads.front(); });
}

Tier0::TSmartPtr<CRecordingDelegate> newDelegate()
{
    return Tier0::TSmartPtr<CRecordingDelegate>(new CRecordingDelegate);
}

int runToEnd(MMConv::ISimpleTranscoder* job, CRecordingDelegate& delegate)
{
    // Set before start so that the first callback is checked too.
    delegate.expectSender(job);
    int r = job->start();
    // A failed start is returned as it is, without waiting; a timed-out wait records a test
    // failure, but the job's result is still read.
    if (r == 0) {
        EXPECT_TRUE(delegate.waitEnd());
        r = job->result();
    }
    job->close();
    job->release();
    return r;
}

SRun runJob(int created, MMConv::ISimpleTranscoder* job, CRecordingDelegate& delegate,
            std::chrono::milliseconds limit)
{
    SRun run;
    run.created = created;
    // A failed creation is reported with only created set; job is not touched.
    if (created != 0)
        return run;
    EXPECT_EQ(job->start(), 0);
    run.ended = delegate.waitEnd(limit);
    const auto events = delegate.events();
    // finished requires that the last event was Finish, not merely that one came.
    run.finished = !events.empty() && events.back() == CRecordingDelegate::EEvent::Finish;
    run.result = job->result();
    run.terminals = delegate.terminalCount();
    job->close();
    return run;
}

bool waitFor(const std::function<bool()>& cond, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!cond()) {
        // cond is tried before the clock, so a condition that is already true returns at once;
        // otherwise it is retried every 5 ms.
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace mediatest
