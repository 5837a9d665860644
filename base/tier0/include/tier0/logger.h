// The process-wide logger of the base library.
//
// Log files go to the logs folder (see setLogFolder), one line per message:
//   2026-12-12 10:00:00.123 [tid] L3 Tag file:line text
// The level threshold is 6 (errors, warnings and method traces; details are left out)
// unless SAFFREL_LOG_LEVEL in the environment says otherwise. A file is rotated when it
// passes 5 MiB; three older files are kept.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tier0/iobject.h"

namespace Tier0 {

struct ILogger : IObject {
    virtual void logA(int level, const char* tag, const char* text, const char* file, int line) = 0;
    virtual void logW(int level, const char* tag, const wchar_t* text, const char* file, int line) = 0;
    virtual void setLevel(int level) = 0;
    virtual void setMaxFileSize(size_t bytes) = 0;
    virtual void flush() = 0;
    // Fills buf with the current log file's path; returns the length it needs.
    virtual size_t getLogFilePath(char* buf, size_t capacity) = 0;
    // The most detailed level that is written.
    virtual int getLevel() = 0;

protected:
    ~ILogger() = default;
};

// Where log files are written from now on; the folder is created when missing. Without a
// call, SAFFREL_LOG_DIR or else "$HOME/.Quarnex/logs" is used.
void setLogFolder(const char* folder);

} // namespace Tier0

// Hands out the process's logger with one reference for the caller; 0 on success.
extern "C" int createLogger(Tier0::ILogger** out);
