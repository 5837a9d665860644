#include "speed_record.h"

#include <cstdio>


namespace net {
namespace detail {

namespace {

// The link without its scheme, cut before the first "/" that is not its first character.
std::string recordHost(const std::string& url)
{
    std::string rest = url;
    if (rest.rfind("http://", 0) == 0)
        rest.erase(0, 7);
    else if (rest.rfind("https://", 0) == 0)
        rest.erase(0, 8);
    const size_t slash = rest.find('/');
    if (slash != std::string::npos && slash > 0)
        rest.erase(slash);
    // A ";" or line break would break the record into fields or lines.
    for (char& c : rest)
        if (c == ';' || c == '\n' || c == '\r')
            c = '_';
    return rest;
}

} // namespace

std::string speedRecordLine(std::time_t when, long long bytesPerSecond, const std::string& url,
                            int index)
{
    std::tm local {};
    localtime_r(&when, &local);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d.%I:%M:%S", &local);
    return std::string(stamp) + ";" + std::to_string(bytesPerSecond) + ";" + recordHost(url) + ";" +
           std::to_string(index) + ";";
}

bool appendSpeedRecord(const std::string& file, const std::string& line)
{
    std::FILE* f = std::fopen(file.c_str(), "ab");
    if (!f)
        return false;
    const std::string record = "\n" + line;
    const bool ok = std::fwrite(record.data(), 1, record.size(), f) == record.size();
    return (std::fclose(f) == 0) && ok;
}

} // namespace detail
} // namespace net
