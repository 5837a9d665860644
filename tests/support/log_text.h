// What this process's log file holds so far, for tests that check what was logged.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "tier0/logger.h"

namespace testlog {

// This process's log file after a flush, and the logger's level; empty when no logger can
// be had.
inline std::string logFilePath(int* level = nullptr)
{
    Tier0::ILogger* raw = nullptr;
    if (createLogger(&raw) != 0 || !raw)
        return std::string();
    raw->flush();
    char path[4096] = {};
    raw->getLogFilePath(path, sizeof path);
    if (level)
        *level = raw->getLevel();
    raw->release();
    return path;
}

// What a file holds from offset on; empty when it cannot be read.
inline std::string fileTextFrom(const std::string& path, std::streamoff offset = 0)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The whole log file after a flush; empty when no logger can be had.
inline std::string logText()
{
    const std::string path = logFilePath();
    return path.empty() ? std::string() : fileTextFrom(path);
}

} // namespace testlog
