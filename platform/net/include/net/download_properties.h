// The process-wide download properties that the video download library's setProperty
// call names, and the copy of them that a download takes when it starts (properties
// are set from several threads while downloads run).
//
//   "options.downloadThreadCount"         decimal connection count, 1 to 32 (default 1)
//   "options.maxDownloadSpeed"            bytes per second for one download, 0 = no limit
//   "options.writeToFileMaxDownloadSpeed" a file that each finished download appends its
//                                         speed record to; empty switches it off
#pragma once

#include <mutex>
#include <string>

#include "net/transfer.h"

namespace net {

class CDownloadProperties {
public:
    // The process's properties.
    static CDownloadProperties& instance();

    // 0 when the name is one of the above and the value is valid; -1 otherwise (the old
    // value stays). An empty count text leaves the count unchanged and returns 0.
    int set(const std::string& name, const std::string& value);
    // The current value as text; empty for an unknown name.
    std::string get(const std::string& name) const;

    // Options for a download starting now: the current properties over defaultSession().
    FileDownloadOptions snapshot() const;

private:
    mutable std::mutex m_mutex;
    int m_connections = 1;
    long long m_maxBytesPerSecond = 0;
    std::string m_speedRecordFile;
};

} // namespace net
