// The transcoder library's job objects: every conversion, tagging, join and HLS fetch is
// an ISimpleTranscoder that reports to an ISimpleTransDelegate.
//
// Contract of every job:
// - a create function returns 0 and stores a job holding one reference for the caller;
// - start() returns 0 when the job runs on its own thread; the delegate then gets
//   onStart, any number of onProgress, and exactly one onFinish or onError, all on that
//   thread. While it runs the job keeps a reference to itself and to the delegate;
// - onFinish means the output file is complete at its final path; the output is written
//   under a temporary name beside it and renamed only when complete, so a failed or
//   stopped job never leaves a partial file at the final path and never touches inputs;
// - stop() only asks the job to end and returns at once; a running job still ends with
//   exactly one terminal callback, onError with kResultStopped unless it had already
//   completed its output;
// - close() stops the job and silences its delegate. From inside the job's own
//   callback it returns at once; from any other thread it waits (bounded) until the
//   job's thread is done, so no callback arrives after close() returns there;
// - release() may be called from inside the job's own callbacks; the job never joins
//   its own thread;
// - progress() is 0 to 1; result() is 0 or one of the EResult codes once the job ended.
#pragma once

#include <cstdint>

#include "media/conv_params.h"
#include "media/media_format.h"
#include "tier0/dictionary.h"
#include "tier0/iobject.h"

namespace MMConv {

struct ISimpleTranscoder;

struct ISimpleTransDelegate : Tier0::IObject {
    virtual void onStart(ISimpleTranscoder* job) = 0;
    virtual void onFinish(ISimpleTranscoder* job) = 0;
    virtual void onProgress(ISimpleTranscoder* job) = 0;
    virtual void onError(ISimpleTranscoder* job) = 0;

protected:
    ~ISimpleTransDelegate() = default;
};

struct ISimpleTranscoder : Tier0::IObject {
    // Kept so that the slot order stays that of the library's interface.
    virtual void reserved() = 0;
    virtual int start() = 0;
    virtual void stop() = 0;
    virtual void close() = 0;
    virtual float progress() = 0;
    virtual int result() = 0;

protected:
    ~ISimpleTranscoder() = default;
};

// Result codes of the create functions, start() and result(). They lie apart from the
// download library's numbers so one error mapping can tell them apart.
enum EResult : int {
    kResultOk = 0,
    kResultBadArgument = 120001,   // a null or empty argument
    kResultInputOpen = 120002,     // an input cannot be opened or read
    kResultNoStream = 120003,      // an input holds no stream the job can use
    kResultOutputOpen = 120004,    // the (temporary) output cannot be created
    kResultCodec = 120005,         // decoding, filtering or encoding failed
    kResultWrite = 120006,         // writing the output failed (other than a full disk)
    kResultRename = 120007,        // the complete output could not be put in place
    kResultStopped = 120008,       // the job was stopped or closed
    kResultNetwork = 120009,       // a playlist or segment could not be fetched
    kResultAlreadyStarted = 120010,
    kResultThread = 120011,        // no thread could be started
    kResultOutputExists = 120012,  // the final path is taken and must not be replaced
    kResultUnsupported = 120013,   // a stream that the output container cannot hold
    kResultDiskFull = 120014,      // the output's disk is full (ENOSPC, EDQUOT)
};

// A short English text for a result code, for log messages.
const char* resultText(int code);

// An optional trim of the input; a default record means the whole input.
struct TFilter {
    int64_t startMs = 0;
    int64_t durationMs = 0;

    bool operator==(const TFilter& o) const { return startMs == o.startMs && durationMs == o.durationMs; }
    bool operator!=(const TFilter& o) const { return !(*this == o); }
};

// The item type whose HLS streams are audio only and saved as MP3.
constexpr int kHlsItemTypeAudioOnly = 7900;

// The HLS downloader receives no cookies: whoever saves the playlist for it may leave
// the HTTP headers its segments need (one "Name: value" line each, e.g. "Cookie: a=b")
// in a file named as the playlist followed by this suffix. The downloader sends them
// with every request and removes the file when it ends, as it holds cookies.
constexpr const char* kHlsHeadersSuffix = ".headers";

// Converts input into output with the given container, audio and video parameters. The
// conversion with a preset (createSimpleTranscoder) reads the preset into these in the
// engine.
int createParamsTranscoder(const char* input, const char* output, const TFilter* filter,
                           const SConvParams& params, ISimpleTransDelegate* delegate,
                           ISimpleTranscoder** job);

// Writes output as input plus the tags "TagTitle", "TagComments" and "TagArtwork".
int createTagger(const char* input, const char* output, Tier0::IDictionary* tags,
                 ISimpleTransDelegate* delegate, ISimpleTranscoder** job);

// For tests: called with every tagger createTagger makes, on the creating thread and
// before the creator receives it, so a test can act at exactly that moment. None by
// default; one for the whole process, null to remove it.
using TaggerCreatedHook = void (*)(ISimpleTranscoder* job, void* context);
void setTaggerCreatedHook(TaggerCreatedHook hook, void* context);

// Fetches the segments of a saved HLS playlist (media or master) into one file: MP4, or
// MP3 for kHlsItemTypeAudioOnly.
int createHlsDownloader(const char* playlistFile, const char* output, ISimpleTransDelegate* delegate,
                        ISimpleTranscoder** job, int itemType);

// Joins the sound of audioFile and the picture of videoFile into output by stream copy.
// Format 0 chooses the container from the output's extension (MP4 when it has none).
int createAVJoinTranscoder(const char* audioFile, const char* videoFile, const char* output,
                           MMCore::EMediaFormat format, ISimpleTransDelegate* delegate,
                           ISimpleTranscoder** job);

} // namespace MMConv
