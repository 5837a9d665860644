// The library's jobs: one per registered link, with what detection learnt about it (the
// request headers its streams need, its caption links), and a stop flag for the yt-dlp
// run working on it. Thread-safe.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "media_info.h"

namespace videosite {

struct SJob {
    uint32_t id = 0;
    std::string url;          // as registered
    std::string link;         // normalised
    int itemType = 0;
    int linkFlag = 0;
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    bool detected = false;
    std::string cookies;
    std::map<std::string, SStreamRequest> requests;
    std::vector<std::string> captionLinks;
};

class CJobTable {
public:
    static CJobTable& instance();

    // A new job id: never 0, within 32 bits, not in use.
    uint32_t add(SJob job);
    bool get(uint32_t id, SJob& out) const;
    // Keeps what detection learnt; false when the job was removed meanwhile.
    bool setDetected(uint32_t id, const SMediaInfo& info, const std::vector<std::string>& captionLinks);
    // Removes the job and stops a yt-dlp run working on it.
    bool remove(uint32_t id);
    // The request headers of a stream of the job; false when unknown.
    bool streamRequest(uint32_t id, const std::string& streamUrl, SStreamRequest& out) const;
    // The same, for a stream link of any job (callers that know no job id).
    bool findStreamRequest(const std::string& streamUrl, SStreamRequest& out) const;
    // Forgets every cookie learnt so far (the user changed accounts).
    void dropCookies();

private:
    void trimDetected();

    mutable std::mutex m_mutex;
    std::map<uint32_t, SJob> m_jobs;
    std::vector<uint32_t> m_detectedOrder; // oldest first, for bounding what is kept
    uint32_t m_next = 1;
};

} // namespace videosite
