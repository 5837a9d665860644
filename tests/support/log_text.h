// What this process's log file holds so far, for tests that check what was logged.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "tier0/logger.h"

namespace testlog {

// The whole log file after a flush; empty when no logger can be had.
inline std::string logText()
{
    Tier0::ILogger* raw = nullptr;
    if (createLogger(&raw) != 0 || !raw)
        return std::string();
    raw->flush();
    char path[4096] = {};
    raw->getLogFilePath(path, sizeof path);
    raw->release();
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

} // namespace testlog
