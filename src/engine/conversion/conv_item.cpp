/*
 * Runs one conversion job in up to two steps: a transcoder writes the converted file under a
 * reserved temporary name beside the output, then, when tags were set, a tagger writes a tagged
 * copy under a second reserved name. The finished file is moved into place without replacing
 * anything, and the end is reported to the owning queue. The library's callbacks arrive on its
 * threads and compare the sender with the current workers under m_mutex, so calls from a worker
 * already taken out are ignored. markEnded lets only the first of complete or fail reach the
 * owner.
 */
#include "engine/conv_item.h"

#include <cstdio>
#include <utility>

#include "conv_paths.h"
#include "engine/conv_helper.h"
#include "engine/preset_params.h"
#include "foundation/log.h"

using MMConv::ISimpleTranscoder;
using TranscoderPtr = Tier0::TSmartPtr<MMConv::ISimpleTranscoder>;

namespace {

constexpr const char* kTag = "ConvItem";

// Closes, then drops the reference; a null pointer is left alone, so this may be called on a
// worker another path already took.
void closeWorker(TranscoderPtr& worker)
{
    if (worker) {
        worker->close();
        worker.reset();
    }
}

// An empty path stands for a file the job never finished writing; a failed removal is only logged.
void removeFile(const std::string& path)
{
    if (!path.empty() && std::remove(path.c_str()) != 0)
        SAFFREL_LOG(4, kTag) << "cannot remove '" << path << "'";
}

} // namespace

ConvItem::ConvItem()
{
    createDictionary(&m_tags);
}

ConvItem::ConvItem(ConvHelper* owner, uint32_t id, std::string inputPath, std::string outputPath,
                   Zorvat::IPreset* preset)
    : m_inputPath(std::move(inputPath)), m_outputPath(std::move(outputPath)),
      m_preset(Tier0::TSmartPtr<Zorvat::IPreset>::share(preset)), m_id(id),
      m_owner(owner)
{
    createDictionary(&m_tags);
}

ConvItem::~ConvItem()
{
    SAFFREL_LOG(7, kTag) << "~ConvItem";
    // The workers are closed before the files and reserved names go, so none of their callbacks
    // meets a half-destroyed job.
    releaseWorkers();
    // A job closed before its end (the queue shutting down) leaves nothing behind.
    if (!m_ended)
        dropTempFiles();
    // Harmless after dropTempFiles: an empty or already released name changes nothing.
    conv::releaseTempPath(m_tempPath);
    conv::releaseTempPath(m_taggedPath);
}

void ConvItem::setTag(const char* key, const std::string& text)
{
    // Without a dictionary the tag is dropped silently.
    if (m_tags)
        Tier0::dictSetString(m_tags.get(), key, text.data(), text.size());
}

void ConvItem::setTagTitle(const std::string& text)
{
    setTag("TagTitle", text);
}

void ConvItem::setTagComments(const std::string& text)
{
    setTag("TagComments", text);
}

void ConvItem::setTagArtwork(const std::string& imagePath)
{
    setTag("TagArtwork", imagePath);
}

std::string ConvItem::outputPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_outputPath;
}

std::string ConvItem::temporaryPath() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tempPath;
}

bool ConvItem::start()
{
    if (!m_owner)
        return false;
    // The previous transcoder is taken out under the lock and closed outside it, since closing may
    // wait for its thread.
    TranscoderPtr old;
    std::string temp;
    bool stopped = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        old = std::move(m_transcoder);
        stopped = m_stopped;
        if (!stopped) {
            // A restart gives back the old reservation and takes a fresh name; clearing the
            // written flags keeps a failure now from removing files of an earlier run.
            conv::releaseTempPath(m_tempPath);
            m_tempPath = conv::reserveTempPath(m_outputPath);
            temp = m_tempPath;
            m_tempWritten = false;
            m_taggedWritten = false;
            m_ended = false;
        }
    }
    closeWorker(old);
    // A job stopped before it starts still reports its end through fail, as stopped.
    if (stopped) {
        fail(MMConv::kResultStopped);
        return false;
    }
    if (temp.empty()) {
        SAFFREL_LOG(3, kTag) << "no temporary name beside '" << m_outputPath << "'";
        fail(MMConv::kResultOutputOpen);
        return false;
    }

    // An all-default filter means no filter, so the library gets nullptr.
    const MMConv::TFilter* filter = m_filter != MMConv::TFilter{} ? &m_filter : nullptr;
    TranscoderPtr transcoder;
    int rc = MMConv::createSimpleTranscoder(m_inputPath.c_str(), temp.c_str(), filter, m_preset.get(), this, &transcoder,
                                            false);
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "createSimpleTranscoder error: " << rc;
        fail(rc);
        return false;
    }
    SAFFREL_LOG(6, kTag) << "Convert id=" << m_id << " '" << m_inputPath << "' to '" << temp << "'";
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Stored before start() so that a callback arriving on the library's thread before start()
        // returns recognises its sender.
        m_transcoder = transcoder;
    }
    rc = transcoder->start();
    if (rc != 0) {
        SAFFREL_LOG(3, kTag) << "Start conversion error: " << rc;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_transcoder.reset();
        }
        // The failed transcoder is cleared from the job first, so its late callbacks are ignored,
        // then closed.
        closeWorker(transcoder);
        fail(rc);
        return false;
    }
    return true;
}

void ConvItem::stop()
{
    TranscoderPtr transcoder;
    TranscoderPtr tagger;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set before the workers are read, so a tagger made later sees the stop in startTagger.
        m_stopped = true;
        transcoder = m_transcoder;
        tagger = m_tagger;
    }
    if (transcoder)
        transcoder->stop();
    if (tagger)
        tagger->stop();
}

void ConvItem::releaseWorkers()
{
    TranscoderPtr transcoder;
    TranscoderPtr tagger;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        transcoder = std::move(m_transcoder);
        tagger = std::move(m_tagger);
    }
    // Closing waits for a worker running on another thread, so no lock is held here.
    closeWorker(transcoder);
    closeWorker(tagger);
}

void ConvItem::onStart(ISimpleTranscoder* sender)
{
    bool isTranscoder = false;
    bool isTagger = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A sender that is neither current worker, or null, gets no report.
        isTranscoder = sender && sender == m_transcoder.get();
        isTagger = sender && sender == m_tagger.get();
    }
    if (isTranscoder) {
        SAFFREL_LOG(6, kTag) << "Conv started id=" << m_id << " file= '" << m_inputPath << "'";
        if (m_owner)
            m_owner->onItemStarted(m_id);
    } else if (isTagger) {
        SAFFREL_LOG(6, kTag) << "Tagger started id=" << m_id << " file= '" << m_inputPath << "'";
    }
}

void ConvItem::onProgress(ISimpleTranscoder* sender)
{
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        known = sender && (sender == m_transcoder.get() || sender == m_tagger.get());
    }
    // The library's fraction becomes a percentage: 0.25 is reported as 25. The tagger's progress
    // goes through the same signal.
    if (known && m_owner)
        m_owner->onItemProgress(m_id, sender->progress() * 100.0f);
}

void ConvItem::onError(ISimpleTranscoder* sender)
{
    bool isTranscoder = false;
    bool isTagger = false;
    bool stopped = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        isTranscoder = sender && sender == m_transcoder.get();
        isTagger = sender && sender == m_tagger.get();
        stopped = m_stopped;
    }
    if (!isTranscoder && !isTagger)
        return;
    // The sender is still alive here since it is the one calling back.
    int code = sender->result();
    // A step cut short by a stop may fail on its way out (an interrupted write); the job
    // ended because it was stopped, and says so.
    if (stopped)
        code = MMConv::kResultStopped;
    else if (code == 0)
        code = MMConv::kResultCodec;
    SAFFREL_LOG(6, kTag) << (isTranscoder ? "Conv error id=" : "Tagger error id=") << m_id << " file= '"
                         << m_inputPath << "' error : " << code;
    fail(code);
}

void ConvItem::onFinish(ISimpleTranscoder* sender)
{
    bool isTranscoder = false;
    bool isTagger = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        isTranscoder = sender && sender == m_transcoder.get();
        isTagger = sender && sender == m_tagger.get();
        // From here on the file is the job's own, to be removed if the job fails.
        if (isTranscoder)
            m_tempWritten = true;
        if (isTagger)
            m_taggedWritten = true;
    }
    if (isTranscoder) {
        SAFFREL_LOG(6, kTag) << "Conv finished id=" << m_id << " file= '" << m_inputPath << "'";
        // With tags and a started tagger, the tagger's own finish completes the job; otherwise, a
        // failed tagger included, the untagged temporary file is placed.
        if (m_tags && m_tags->count() > 0 && startTagger())
            return;
        complete(temporaryPath());
    } else if (isTagger) {
        SAFFREL_LOG(6, kTag) << "Tagger finished id=" << m_id << " file= '" << m_inputPath << "'";
        TranscoderPtr tagger;
        std::string tagged;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The tagger is taken out so a late callback from it is ignored, and closed before the
            // result is moved.
            tagger = std::move(m_tagger);
            tagged = m_taggedPath;
        }
        closeWorker(tagger);
        complete(tagged);
    }
}

bool ConvItem::startTagger()
{
    std::string temp;
    std::string tagged;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A stopped job starts no tagger; onFinish then calls complete, which ends the job as
        // stopped.
        if (m_stopped)
            return false;
        // A second tagging run gives back its previous name before reserving a new one.
        conv::releaseTempPath(m_taggedPath);
        m_taggedPath = conv::reserveTempPath(m_outputPath);
        tagged = m_taggedPath;
        temp = m_tempPath;
    }
    // No free name: the job goes on with the untagged file.
    if (tagged.empty())
        return false;
    TranscoderPtr tagger;
    if (MMConv::createTagger(temp.c_str(), tagged.c_str(), m_tags.get(), this, &tagger) != 0)
        return false;
    bool stopped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A stop that came meanwhile must reach the tagger, or see that none was started.
        stopped = m_stopped;
        if (!stopped)
            m_tagger = tagger;
    }
    if (stopped) {
        // Made but never started: closed like every other worker.
        closeWorker(tagger);
        return false;
    }
    // A tagger that will not start is cleared and closed; the caller falls back to the untagged
    // file.
    if (tagger->start() != 0) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_tagger.reset();
        }
        closeWorker(tagger);
        return false;
    }
    return true;
}

void ConvItem::complete(const std::string& finishedFile)
{
    std::string output;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A stopped job is never put in place and never reported as done.
        if (!m_stopped)
            output = m_outputPath;
    }
    // Also empty when the job was made without an output path.
    if (output.empty()) {
        fail(MMConv::kResultStopped);
        return;
    }
    std::string placed;
    // With "clip.mp4" taken, the file lands at "clip(1).mp4", which placed receives and
    // outputPath() then returns.
    const int rc = conv::placeOutput(finishedFile, output, &placed);
    if (rc != 0) {
        fail(rc);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outputPath = placed;
        // The result has left its temporary name.
        if (finishedFile == m_tempPath)
            m_tempWritten = false;
        if (finishedFile == m_taggedPath)
            m_taggedWritten = false;
    }
    // Removes whatever temporary file is still marked written, such as the untagged file once the
    // tagged one was placed.
    dropTempFiles();
    // A fail that got in first keeps this completion from being reported as well.
    if (markEnded() && m_owner)
        m_owner->onItemCompleted(m_id);
}

bool ConvItem::markEnded()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ended)
        return false;
    m_ended = true;
    return true;
}

void ConvItem::fail(int code)
{
    // Any later end, such as an error after completion, is ignored.
    if (!markEnded())
        return;
    // The job's files are gone before the owner hears of the failure.
    dropTempFiles();
    if (m_owner)
        m_owner->onItemError(m_id, code);
}

void ConvItem::dropTempFiles()
{
    std::string temp;
    std::string tagged;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only files whose worker reported its finish are removed; both names are given back in
        // every case.
        if (m_tempWritten)
            temp = m_tempPath;
        if (m_taggedWritten)
            tagged = m_taggedPath;
        m_tempWritten = false;
        m_taggedWritten = false;
        conv::releaseTempPath(m_tempPath);
        conv::releaseTempPath(m_taggedPath);
    }
    removeFile(temp);
    removeFile(tagged);
}
