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

    // Reserves the temporary file and prepares a muxer of the given format. Returns 0 or
    // kResultOutputOpen.
    int open(const std::string& finalPath, const AVOutputFormat* format, const AVIOInterruptCB& interrupt);

    AVFormatContext* ctx() const { return m_ctx; }

    // A new output stream with the parameters of `in`, for a stream copy; null on failure.
    AVStream* addCopyStream(const AVStream* in);
    // 0 or kResultWrite / kResultUnsupported.
    int writeHeader(AVDictionary** options = nullptr);
    // Writes a packet whose timestamps are already in the output stream's time base.
    int writePacket(AVPacket* pkt);
    // Writes the trailer and closes the file. 0 or kResultWrite.
    int finish();
    // Renames the finished temporary file to the final path. When `replace` is false an
    // existing final file is kept and the result is kResultOutputExists.
    int commit(bool replace);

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
