// One output of a job: a muxer that writes to a temporary file reserved beside the final
// path, and the rename that puts the complete file in place. Whatever is not committed
// is removed, so a failed or stopped job leaves nothing at or beside the final path.
#pragma once

#include <string>

extern "C" {
#include <libavformat/avformat.h>
}

namespace MMConv {

class COutputFile {
public:
    explicit COutputFile(const char* logTag) : m_logTag(logTag) {}
    ~COutputFile();
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;

    // Reserves the temporary file and prepares a muxer of the given format. Returns 0,
    // kResultOutputOpen or kResultDiskFull.
    int open(const std::string& finalPath, const AVOutputFormat* format, const AVIOInterruptCB& interrupt);

    AVFormatContext* ctx() const { return m_ctx; }

    // A new output stream with the parameters of `in`, for a stream copy; null on failure.
    AVStream* addCopyStream(const AVStream* in);
    // Writing fails with kResultDiskFull when the disk is full, else with kResultWrite.
    // 0 or kResultWrite / kResultDiskFull / kResultUnsupported.
    int writeHeader(AVDictionary** options = nullptr);
    // Writes a packet whose timestamps are already in the output stream's time base.
    int writePacket(AVPacket* pkt);
    // Writes the trailer and closes the file. 0 or kResultWrite / kResultDiskFull.
    int finish();
    // Renames the finished temporary file to the final path. A file there is never
    // replaced: it is kept and the result is kResultOutputExists.
    int commit();

private:
    const char* m_logTag;
    std::string m_finalPath;
    std::string m_tempPath;
    AVFormatContext* m_ctx = nullptr;
    bool m_headerWritten = false;
    bool m_finished = false;
    bool m_committed = false;
};

} // namespace MMConv
