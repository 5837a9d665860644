/*
 * Keeps process-wide download settings as name/value text: connection count, speed limit and speed
 * record file, all guarded by one mutex. set parses and validates a value, get formats it back as
 * text, and snapshot copies all three into a FileDownloadOptions for a new download.
 */
#include "net/download_properties.h"

#include <cerrno>
#include <algorithm>
#include <cstdlib>

namespace net {

namespace {

constexpr const char* kThreadCount = "options.downloadThreadCount";
constexpr const char* kMaxSpeed = "options.maxDownloadSpeed";
constexpr const char* kSpeedFile = "options.writeToFileMaxDownloadSpeed";

// Accepts only decimal digits, at most 19 of them, with no sign or spaces. Nineteen nines still
// exceed the long long range; strtoll then sets ERANGE, and the errno check rejects the value.
bool parseNumber(const std::string& text, long long& out)
{
    if (text.empty() || text.size() > 19)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    errno = 0;
    out = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0;
}

} // namespace

CDownloadProperties& CDownloadProperties::instance()
{
    static CDownloadProperties properties;
    return properties;
}

int CDownloadProperties::set(const std::string& name, const std::string& value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    long long n = 0;
    if (name == kThreadCount) {
        if (value.empty())
            return 0;  // an unset option leaves the count as it was
        // The count must be at least 1, so "0" is rejected.
        if (!parseNumber(value, n) || n < 1)
            return -1;
        // Example: "4" gives 4 connections and "100" gives 32.
        m_connections = static_cast<int>(std::min(n, 32LL));
        return 0;
    }
    if (name == kMaxSpeed) {
        // Unlike the thread count, empty text is an error here. Zero is accepted.
        if (!parseNumber(value, n))
            return -1;
        m_maxBytesPerSecond = n;
        return 0;
    }
    if (name == kSpeedFile) {
        // Any text is stored, including empty text.
        m_speedRecordFile = value;
        return 0;
    }
    // Unknown names are refused with -1.
    return -1;
}

std::string CDownloadProperties::get(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (name == kThreadCount)
        return std::to_string(m_connections);
    if (name == kMaxSpeed)
        return std::to_string(m_maxBytesPerSecond);
    if (name == kSpeedFile)
        return m_speedRecordFile;
    return std::string();
}

FileDownloadOptions CDownloadProperties::snapshot() const
{
    FileDownloadOptions options;
    // Only these three fields are copied; every other option keeps its FileDownloadOptions
    // default.
    std::lock_guard<std::mutex> lock(m_mutex);
    options.connections = m_connections;
    options.maxBytesPerSecond = m_maxBytesPerSecond;
    options.speedRecordFile = m_speedRecordFile;
    return options;
}

} // namespace net
