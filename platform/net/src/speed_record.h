// The speed record a download appends to the file named by
// "options.writeToFileMaxDownloadSpeed", which the connection-count advice reads back.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace net {
namespace detail {

// "YYYY-mm-dd.II:MM:SS;<speed>;<host>;<index>;" for the local time when.
std::string speedRecordLine(std::time_t when, long long bytesPerSecond, const std::string& url,
                            int index);
// Appends "\n" and the line; false when the file cannot be written.
bool appendSpeedRecord(const std::string& file, const std::string& line);

} // namespace detail
} // namespace net
