// The window's idle speed test fetches videos from outside video sites. A settings file
// whose speed tests all ran this hour keeps a window from starting one for days: every
// window test and benchmark seeds its home with these lines.
#pragma once

#include <ctime>
#include <sstream>
#include <string>

namespace testhome {

// The settings keys holding the hour each kind of speed test last ran.
inline const char* const kSpeedTestKeys[] = {"OptionOptNumOfConTimeS", "OptionOptNumOfConTimeNS",
                                             "OptionOptNumOfConTimeA"};

inline long long hoursNow()
{
    return static_cast<long long>(std::time(nullptr) / 3600);
}

// The settings lines saying every speed test last ran in that hour (this one unless told).
inline std::string speedTestHours(long long hour = hoursNow())
{
    std::string lines;
    for (const char* key : kSpeedTestKeys)
        lines += std::string(key) + "=" + std::to_string(hour) + "\n";
    return lines;
}

// Whether a settings file's text says every speed test ran within the last day, so that
// none is due while a window runs.
inline bool speedTestsDone(const std::string& settings)
{
    for (const char* key : kSpeedTestKeys) {
        std::istringstream lines(settings);
        std::string line;
        bool recent = false;
        const std::string prefix = std::string(key) + "=";
        while (std::getline(lines, line)) {
            if (line.rfind(prefix, 0) != 0)
                continue;
            try {
                const long long hour = std::stoll(line.substr(prefix.size()));
                recent = hour >= hoursNow() - 24 && hour <= hoursNow() + 1;
            } catch (...) {
                recent = false;
            }
        }
        if (!recent)
            return false;
    }
    return true;
}

} // namespace testhome
