/*
 * Keeps one process-wide logger that appends timestamped lines to a single file in a log folder
 * and rotates that file by size. logA and logW filter by level first, and write then builds the
 * line header outside the lock. The header holds the time, thread id, level, tag and source file
 * and line. write appends the line under m_mutex. The file opens lazily on the first write, and
 * rotation closes it, so the next write reopens a fresh file. setFolder also closes the file, so
 * later writes land in the new folder. createLogger and setLogFolder reach the one instance
 * through processLogger, and that instance is never freed.
 */
#include "tier0/logger.h"

#include <pwd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "folders.h"
#include "tier0/ref_counted.h"

namespace Tier0 {
namespace {

// A message passes when its level is at most the current level, so by default levels 0 to 6 are
// written.
constexpr int kDefaultLevel = 6;
// 5 × 1024 × 1024 = 5,242,880 bytes; zero passed to setMaxFileSize falls back to this.
constexpr size_t kDefaultMaxFileSize = 5 * 1024 * 1024;
// Rotation keeps the numbered copies .1 up to .3 besides the live file.
constexpr int kKeptFiles = 3;
constexpr const char* kLogFileName = "saffrel.log";

// The environment override wins, then HOME, then the passwd entry; if none gives a home, the path
// starts at the root folder.
std::string defaultLogFolder()
{
    if (const char* dir = getenv("SAFFREL_LOG_DIR"); dir && *dir)
        return dir;
    std::string home;
    if (const char* h = getenv("HOME"); h && *h)
        home = h;
    else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    return home + "/.Quarnex/logs";
}

int levelFromEnvironment()
{
    if (const char* v = getenv("SAFFREL_LOG_LEVEL"); v && *v) {
        char* end = nullptr;
        // "7x" gives 7 because text after the digits is not checked; "", "x" or "12" fall back to
        // the default.
        const long level = strtol(v, &end, 10);
        if (end != v && level >= 0 && level <= 9)
            return static_cast<int>(level);
    }
    return kDefaultLevel;
}

// Wide texts are UTF-32 here; the log file is UTF-8 whatever the process locale is, so
// titles and paths logged as wide text stay readable (wcrtomb would give up on them in
// the "C" locale).
std::string fromWide(const wchar_t* text)
{
    std::string out;
    for (; *text; ++text) {
        uint32_t c = static_cast<uint32_t>(*text);
        // Values beyond Unicode and lone surrogate codes become U+FFFD, so the output stays valid
        // UTF-8.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        // Example: U+00E9 is below 0x800 and gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

class CLogger final : public TRefCounted<ILogger> {
public:
    CLogger() : m_level(levelFromEnvironment()) {}

    void logA(int level, const char* tag, const char* text, const char* file, int line) override
    {
        // Filtering before any work means a dropped message costs no clock read or conversion; the
        // atomic read needs no lock.
        if (level > m_level.load())
            return;
        write(level, tag, text ? text : "", file, line);
    }

    void logW(int level, const char* tag, const wchar_t* text, const char* file, int line) override
    {
        if (level > m_level.load())
            return;
        write(level, tag, text ? fromWide(text) : std::string(), file, line);
    }

    void setLevel(int level) override { m_level = level; }
    void setMaxFileSize(size_t bytes) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Zero would otherwise rotate after every line.
        m_maxSize = bytes ? bytes : kDefaultMaxFileSize;
    }
    void flush() override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (m_file)
            fflush(m_file);
    }
    // Returns the size needed including the terminator and copies a truncated path if buf is
    // short. Example: a 20-character path with capacity 10 gives 9 characters plus NUL and returns
    // 21.
    size_t getLogFilePath(char* buf, size_t capacity) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Before the first write this computes the default folder anew, since m_folder is still
        // empty.
        const std::string path = filePath();
        if (buf && capacity) {
            const size_t n = std::min(capacity - 1, path.size());
            memcpy(buf, path.data(), n);
            buf[n] = '\0';
        }
        return path.size() + 1;
    }
    int getLevel() override { return m_level.load(); }

    void setFolder(const std::string& folder)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        // Closing first makes the next write open the file in the new folder; an empty folder
        // means the default again.
        closeFile();
        m_folder = folder;
    }

    // The process logger lives until exit; nothing gives its first reference back.
    int64_t addRef() override { return 2; }
    int32_t release() override { return 1; }

private:
    std::string filePath() const
    {
        return (m_folder.empty() ? defaultLogFolder() : m_folder) + "/" + kLogFileName;
    }

    void closeFile()
    {
        if (m_file)
            fclose(m_file);
        m_file = nullptr;
    }

    bool openFile()
    {
        if (m_file)
            return true;
        // The default folder is fixed here, so rotation and getLogFilePath keep using it even if
        // the environment later changes.
        if (m_folder.empty())
            m_folder = defaultLogFolder();
        detail::makeFolders(m_folder);
        // "a" appends; the glibc "e" flag sets close-on-exec, so spawned programs do not inherit
        // the file.
        m_file = fopen(filePath().c_str(), "ae");
        if (!m_file)
            return false;
        // Line buffering hands each finished line to the system at its newline.
        setvbuf(m_file, nullptr, _IOLBF, 0);
        fseek(m_file, 0, SEEK_END);
        // Counting starts at the existing size, so a reopened file still rotates at the limit; a
        // failed ftell (-1) counts as 0.
        m_written = static_cast<size_t>(std::max(0L, ftell(m_file)));
        return true;
    }

    void rotate()
    {
        closeFile();
        const std::string base = filePath();
        // Renaming from the highest number down moves each copy before it would be overwritten. A
        // missing copy makes rename fail, which is ignored here, as on the first rotation.
        for (int i = kKeptFiles - 1; i >= 1; --i)
            rename((base + "." + std::to_string(i)).c_str(), (base + "." + std::to_string(i + 1)).c_str());
        rename(base.c_str(), (base + ".1").c_str());
    }

    void write(int level, const char* tag, const std::string& text, const char* file, int line)
    {
        using namespace std::chrono;
        const auto now = system_clock::now();
        const time_t secs = system_clock::to_time_t(now);
        // Example: 1,234,567 ms since the epoch gives 567, printed as ".567".
        const int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
        tm local{};
        localtime_r(&secs, &local);
        char stamp[32];
        strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        // Only the part after the last slash is printed, so "/src/a/logger.cpp" shows as
        // "logger.cpp"; a null file shows "-".
        const char* base = file ? strrchr(file, '/') : nullptr;
        char head[256];
        snprintf(head, sizeof head, "%s.%03d [%ld] L%d %s %s:%d ", stamp, millis,
                 static_cast<long>(syscall(SYS_gettid)), level, tag ? tag : "-",
                 base ? base + 1 : (file ? file : "-"), line);

        std::lock_guard<std::mutex> guard(m_mutex);
        // If the file cannot be opened the line is dropped, and the next write tries again.
        if (!openFile())
            return;
        const int n = fprintf(m_file, "%s%s\n", head, text.c_str());
        if (n > 0)
            m_written += static_cast<size_t>(n);
        // The check comes after writing, so a file can pass the limit by one line.
        if (m_written >= m_maxSize)
            rotate();
    }

    std::mutex m_mutex;
    std::atomic<int> m_level;
    std::string m_folder;
    FILE* m_file = nullptr;
    size_t m_written = 0;
    size_t m_maxSize = kDefaultMaxFileSize;
};

CLogger& processLogger()
{
    // Never destroyed: messages may be logged from static destructors and late threads.
    static CLogger* logger = new CLogger;
    return *logger;
}

} // namespace

void setLogFolder(const char* folder)
{
    // Null becomes empty, which restores the default folder.
    processLogger().setFolder(folder ? folder : "");
}

} // namespace Tier0

extern "C" int createLogger(Tier0::ILogger** out)
{
    // Returns 1 on a null out pointer, else 0; the caller gets no counted reference, since addRef
    // does nothing.
    if (!out)
        return 1;
    *out = &Tier0::processLogger();
    return 0;
}
