// One conversion job: converts a downloaded file with a preset into a temporary file,
// tags it (title, comment, cover), moves it into place and reports to the queue.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "media/transcoder.h"
#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "zorvat/preset.h"

class ConvHelper;

class ConvItem final : public MMConv::ISimpleTransDelegate, public Tier0::CObject {
public:
    // A job without owner or paths; it refuses to start.
    ConvItem();
    // The job holds a reference on the preset, so a preset built for this one job may be
    // dropped by the caller once the job is queued: a waiting job reads it only when it starts.
    ConvItem(ConvHelper* owner, uint32_t id, std::string inputPath, std::string outputPath,
             Zorvat::IPreset* preset);

    int64_t addRef() override { return Tier0::CObject::addRef(); }
    int32_t release() override { return Tier0::CObject::release(); }

    void setTagTitle(const std::string& text);
    void setTagComments(const std::string& text);
    void setTagArtwork(const std::string& imagePath);

    // Creates and starts the transcoder. False (after reporting the error to the owner)
    // when it cannot be created or started.
    bool start();
    // Asks the running step to end; the job then ends with an error. Never waits.
    void stop();
    // Closes and gives back the transcoder and the tagger.
    void releaseWorkers();

    void onStart(MMConv::ISimpleTranscoder* sender) override;
    void onFinish(MMConv::ISimpleTranscoder* sender) override;
    void onProgress(MMConv::ISimpleTranscoder* sender) override;
    void onError(MMConv::ISimpleTranscoder* sender) override;

    uint32_t id() const { return m_id; }
    const std::string& inputPath() const { return m_inputPath; }
    // The path the result was written to: the requested output path, or the next free
    // name beside it when another file took that path while the job ran.
    std::string outputPath() const;
    std::string temporaryPath() const;

private:
    ~ConvItem() override;

    void setTag(const char* key, const std::string& text);
    bool startTagger();
    // Puts the finished file into place and reports the job's end.
    void complete(const std::string& finishedFile);
    // Removes what the job wrote and reports code; only the first end is reported.
    void fail(int code);
    bool markEnded();
    void dropTempFiles();

    std::string m_inputPath;
    std::string m_outputPath;
    std::string m_tempPath;
    std::string m_taggedPath;
    Tier0::TSmartPtr<Zorvat::IPreset> m_preset;
    MMConv::TFilter m_filter;
    uint32_t m_id = 0;
    Tier0::TSmartPtr<Tier0::IDictionary> m_tags;
    ConvHelper* m_owner = nullptr;

    // Guards the paths, the two workers and the flags below: the library's threads, the
    // queue's stop and its release of the workers meet here.
    mutable std::mutex m_mutex;
    Tier0::TSmartPtr<MMConv::ISimpleTranscoder> m_transcoder;
    Tier0::TSmartPtr<MMConv::ISimpleTranscoder> m_tagger;
    bool m_stopped = false;
    bool m_ended = false;
    bool m_tempWritten = false;
    bool m_taggedWritten = false;
};
