// The speed record a download appends to the file named by
// "options.writeToFileMaxDownloadSpeed"; the connection-count advice reads the speeds back.
// One record per line: "YYYY-mm-dd.II:MM:SS;<bytes per second>;<host>;<index>;".
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace net {

// The record host of a link: without its scheme and cut before the first "/" that is not
// its first character; ";" and line breaks become "_" so a link cannot split the record.
std::string speedRecordHost(const std::string& link);
// One record line (without line break) for the local time when.
std::string speedRecordLine(std::time_t when, uint64_t bytesPerSecond, const std::string& link, int index);
// Appends "\n" and the line with one write to the file opened for appending, so a reader
// never sees half a record; false when the file cannot be written.
bool appendSpeedRecord(const std::string& path, const std::string& line);

} // namespace net
