/*
 * Builds one semicolon-separated record line from a time, a speed, a link's host and an index, and
 * appends it to a file.
 */
#include "net/speed_record.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace net {

std::string speedRecordHost(const std::string& link)
{
    std::string rest = link;
    if (rest.rfind("http://", 0) == 0)
        rest.erase(0, 7);
    else if (rest.rfind("https://", 0) == 0)
        rest.erase(0, 8);
    const size_t slash = rest.find('/');
    if (slash != std::string::npos && slash > 0)
        rest.erase(slash);
    for (char& c : rest) {
        // A separator or line break inside the host would split the record into extra fields or
        // lines.
        if (c == ';' || c == '\n' || c == '\r')
            c = '_';
    }
    return rest;
}

std::string speedRecordLine(std::time_t when, uint64_t bytesPerSecond, const std::string& link, int index)
{
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[64];
    // strftime returns 0 when the text does not fit; the stamp is then left empty.
    if (std::strftime(stamp, sizeof stamp, "%Y-%m-%d.%I:%M:%S", &local) == 0)
        stamp[0] = '\0';
    return std::string(stamp) + ";" + std::to_string(bytesPerSecond) + ";" + speedRecordHost(link) + ";" +
           std::to_string(index) + ";";
}

bool appendSpeedRecord(const std::string& path, const std::string& line)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Each record is preceded by a newline.
    const std::string record = "\n" + line;
    ssize_t written = -1;
    // A write interrupted by a signal before any byte is retried.
    do
        written = ::write(fd, record.data(), record.size());
    while (written < 0 && errno == EINTR);
    const bool closed = ::close(fd) == 0;
    // A short write counts as failure, like a failed close.
    return closed && written == static_cast<ssize_t>(record.size());
}

} // namespace net
