// What the conversion tests share: the Qt application, bounded waits that run the
// event loop, a recorder of the queue's signals (received queued, as the main window gets
// them), clips made with the ffmpeg program and what a result file holds.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "engine/conv_helper.h"
#include "media_files.h"
#include "qt_core_env.h"
#include "temp_dir.h"

namespace convtest {

namespace fs = std::filesystem;

// Thin forwarder to the shared Qt helper; the conversion suite calls it once in its setup, before
// any queue or recorder is made.
inline void ensureApp()
{
    qttest::ensureCoreApp();
}

// Forwards to the shared bounded wait with a one-minute default (60000 ms); the conversion tests
// pass their own limits, up to 400000 ms for a whole preset run.
inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs = 60000)
{
    return qttest::waitUntil(pred, timeoutMs);
}

using testfiles::ffmpeg;
using testfiles::TempDir;

inline bool exists(const std::string& path)
{
    std::error_code ec;
    // symlink_status counts a dangling link as present, and the error_code overload turns an
    // unreadable path into false instead of an exception.
    return fs::exists(fs::symlink_status(path, ec));
}

// Reads the whole file in binary mode, 4096 bytes at a time; a file that cannot be opened gives an
// empty string, the same as an empty file.
inline std::string readAll(const std::string& path)
{
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            text.append(buf, n);
        std::fclose(f);
    }
    return text;
}

inline bool writeAll(const std::string& path, const std::string& text)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // Success needs every byte written and a successful fclose, which flushes the buffer; fclose
    // runs even after a short write.
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    return std::fclose(f) == 0 && ok;
}

// A clip with a moving test picture and real (noise) sound, H.264 and AAC by default.
inline bool makeClip(const std::string& path, double seconds, const std::string& size = "320x240",
                     const std::vector<std::string>& codecs = {"-c:v", "libx264", "-preset", "ultrafast",
                                                               "-pix_fmt", "yuv420p", "-c:a", "aac"})
{
    // std::to_string gives six decimals, e.g. 2.0 becomes "2.000000", and the same text sets both
    // the picture's and the sound's duration.
    const std::string d = std::to_string(seconds);
    // Two lavfi inputs, a moving test picture at 25 frames a second and 48 kHz pink noise made
    // stereo by -ac 2; -shortest ends the output with the shorter input.
    std::vector<std::string> args = {"-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=25:duration=" + d,
                                     "-f", "lavfi", "-i",
                                     "anoisesrc=color=pink:amplitude=0.3:sample_rate=48000:duration=" + d,
                                     "-ac", "2", "-shortest"};
    // The codec arguments come after the inputs and options, so they apply to the output; a
    // caller's list replaces the default H.264 and AAC list as a whole.
    args.insert(args.end(), codecs.begin(), codecs.end());
    return ffmpeg(args, path);
}

inline bool makeCover(const std::string& path)
{
    // One frame of a 64x64 red picture, used by the tests as a job's artwork.
    return ffmpeg({"-f", "lavfi", "-i", "color=c=red:size=64x64", "-frames:v", "1"}, path);
}

// What a result file holds, read with libavformat.
struct SFileInfo {
    // False when libavformat could not open the file; the other fields then keep their defaults.
    bool opened = false;
    std::string title;
    std::string comment;
    // Number of streams marked as attached pictures, i.e. embedded artwork.
    int covers = 0;
};

inline std::string metaValue(AVDictionary* meta, const char* key)
{
    // With flags 0, av_dict_get matches the whole key, ignoring case; a missing key yields an
    // empty string.
    const AVDictionaryEntry* e = av_dict_get(meta, key, nullptr, 0);
    return e ? e->value : "";
}

inline SFileInfo readTags(const std::string& path)
{
    SFileInfo info;
    AVFormatContext* ctx = nullptr;
    // A file that does not open returns with opened false and no tags.
    if (avformat_open_input(&ctx, path.c_str(), nullptr, nullptr) < 0)
        return info;
    info.opened = true;
    // The probe's result is not checked, so a failed probe neither clears opened nor skips the
    // tags below.
    avformat_find_stream_info(ctx, nullptr);
    info.title = metaValue(ctx->metadata, "title");
    info.comment = metaValue(ctx->metadata, "comment");
    // Container tags take precedence: a stream's title or comment is used only while the
    // container's is still empty, so the first stream that has one fills it.
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        if (ctx->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC)
            ++info.covers;
        // Ogg and WebM keep tags on the streams.
        if (info.title.empty())
            info.title = metaValue(ctx->streams[i]->metadata, "title");
        if (info.comment.empty())
            info.comment = metaValue(ctx->streams[i]->metadata, "comment");
    }
    // Closes the input and frees ctx; it runs only on the path where the open succeeded.
    avformat_close_input(&ctx);
    return info;
}

// One report of the queue, in the order the main thread received them.
struct Event {
    // One kind per connected queue signal; a FullComplete event carries no id, so its id stays 0.
    enum Kind { Start, Completed, Error, Progress, FullComplete };
    Kind kind;
    unsigned long id = 0;
    int code = 0;
    // Set only for Progress; the tests treat 100 or more as the end of a step.
    float percent = 0;
};

class QueueRecorder : public QObject {
public:
    // Every connection is queued, so each lambda runs in this object's thread when its event loop
    // runs; events grows only while a test spins the loop, e.g. inside waitUntil.
    explicit QueueRecorder(ConvHelper& queue)
    {
        connect(&queue, &ConvHelper::conversionStart, this,
                [this](unsigned long id) { events.push_back({Event::Start, id}); }, Qt::QueuedConnection);
        connect(&queue, &ConvHelper::conversionCompleted, this,
                [this](unsigned long id) { events.push_back({Event::Completed, id}); }, Qt::QueuedConnection);
        connect(&queue, &ConvHelper::conversionError, this,
                [this](unsigned long id, int code) { events.push_back({Event::Error, id, code}); },
                Qt::QueuedConnection);
        connect(&queue, &ConvHelper::conversionProgress, this,
                [this](unsigned long id, float p) { events.push_back({Event::Progress, id, 0, p}); },
                Qt::QueuedConnection);
        connect(&queue, &ConvHelper::conversionFullComplete, this,
                [this] { events.push_back({Event::FullComplete}); }, Qt::QueuedConnection);
    }

    // For FullComplete the id is ignored and every such event counts; for the other kinds only
    // events with the given id count.
    int count(Event::Kind kind, unsigned long id) const
    {
        int n = 0;
        for (const Event& e : events)
            n += e.kind == kind && (kind == Event::FullComplete || e.id == id) ? 1 : 0;
        return n;
    }
    // True once the job has either a Completed or an Error event.
    bool ended(unsigned long id) const { return count(Event::Completed, id) + count(Event::Error, id) > 0; }
    // The position of the first event of this kind and id, or -1.
    int indexOf(Event::Kind kind, unsigned long id) const
    {
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind == kind && (kind == Event::FullComplete || events[i].id == id))
                return static_cast<int>(i);
        }
        return -1;
    }
    // Code of the first Error event for id, or 0 when the job reported no error.
    int errorCode(unsigned long id) const
    {
        for (const Event& e : events) {
            if (e.kind == Event::Error && e.id == id)
                return e.code;
        }
        return 0;
    }

    // Appended in the order received and read directly by tests and by mostRunningAtOnce.
    std::vector<Event> events;
};

} // namespace convtest
