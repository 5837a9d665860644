#include "engine/subtitles.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/log.h"
#include "foundation/text_split.h"
#include "xml/xml_parser.h"

namespace {

constexpr const char* kLogTag = "MFUtils";
constexpr const char* kCaptionPath = "transcript/text";
// A caption without a duration stays on screen this long.
constexpr double kDefaultDurationSeconds = 5.0;
// Far beyond any caption; keeps the conversion to whole numbers defined.
constexpr double kMaxMicroseconds = 9.0e18;

// Whole milliseconds of a time in seconds, truncated; what is not a usable time reads as 0.
// Going through whole microseconds first keeps a written "1.001" from becoming 1000 ms
// through the binary fraction's error.
int64_t toMilliseconds(double seconds)
{
    const double us = std::round(seconds * 1.0e6);
    if (!std::isfinite(us) || us <= 0.0)
        return 0;
    if (us >= kMaxMicroseconds)
        return static_cast<int64_t>(kMaxMicroseconds) / 1000;
    return static_cast<int64_t>(us) / 1000;
}

// Caption documents arrive escaped once more than XML needs; the reader has already
// decoded the XML level.
std::string decodeCaption(std::string text)
{
    replaceOccurrences(text, "&quot;", "\"");
    replaceOccurrences(text, "&amp;", "&");
    replaceOccurrences(text, "&#39;", "'");
    replaceOccurrences(text, "&lt;", "<");
    replaceOccurrences(text, "&gt;", ">");
    return text;
}

std::string buildBlocks(const std::list<SubtitleEntry>& entries)
{
    std::string out = "\n";
    int number = 0;
    for (const SubtitleEntry& entry : entries) {
        out += std::to_string(++number);
        out += '\n';
        out += entry.start;
        out += " --> ";
        out += entry.end;
        out += '\n';
        out += entry.text;
        out += "\n\n";
    }
    out += '\n';
    return out;
}

// Appends all of text or nothing: a short write is cut back to the old end of the file.
bool appendToFile(const std::string& path, const std::string& text, std::string& error)
{
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::string("cannot open: ") + strerror(errno);
        return false;
    }
    struct stat st{};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
        close(fd);
        return false;
    }
    const off_t oldSize = st.st_size;
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = std::string("cannot write: ") + (n < 0 ? strerror(errno) : "no progress");
            if (ftruncate(fd, oldSize) != 0)
                error += std::string("; cannot restore the old size: ") + strerror(errno);
            close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    if (close(fd) != 0) {
        error = std::string("cannot close: ") + strerror(errno);
        return false;
    }
    return true;
}

} // namespace

std::string formatSubtitleTime(int64_t milliseconds)
{
    if (milliseconds < 0)
        milliseconds = 0;
    const int64_t hours = milliseconds / 3600000;
    const int64_t minutes = milliseconds / 60000 % 60;
    const int64_t seconds = milliseconds / 1000 % 60;
    const int64_t millis = milliseconds % 1000;
    char buf[48];
    snprintf(buf, sizeof buf, "%02" PRId64 ":%02" PRId64 ":%02" PRId64 ".%03" PRId64, hours, minutes,
             seconds, millis);
    return buf;
}

std::list<SubtitleEntry> convertTimedTextToSubtitles(const std::string& xml)
{
    std::list<SubtitleEntry> entries;
    const XMLParserPtr doc(loadXMLFromBuffer(xml.data(), xml.size()));
    if (!doc)
        return entries;
    const int count = doc->getCount(kCaptionPath);
    for (int i = 0; i < count; ++i) {
        const char* startText = doc->getAttribute(kCaptionPath, "start", i);
        if (!startText)
            continue;
        const double start = atof(startText);
        const char* durText = doc->getAttribute(kCaptionPath, "dur", i);
        const double end = start + (durText ? atof(durText) : kDefaultDurationSeconds);
        // The end is kept to six significant figures, as written by "%g".
        char endText[64];
        snprintf(endText, sizeof endText, "%g", end);

        const int64_t startMs = toMilliseconds(start);
        // That rounding, or a negative duration, must not put the end before the start.
        const int64_t endMs = std::max(startMs, toMilliseconds(atof(endText)));
        SubtitleEntry entry;
        entry.start = formatSubtitleTime(startMs);
        entry.end = formatSubtitleTime(endMs);
        entry.text = decodeCaption(doc->getText(kCaptionPath, i));
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool saveToSrt(const std::string& xml, const std::string& path)
{
    const std::list<SubtitleEntry> entries = convertTimedTextToSubtitles(xml);
    if (entries.empty()) {
        SAFFREL_LOG(7, kLogTag) << "No subtitles available";
        return false;
    }
    std::string error;
    if (!appendToFile(path, buildBlocks(entries), error)) {
        SAFFREL_LOG(3, kLogTag) << "saveToSrt | " << path << " | " << error;
        return false;
    }
    return true;
}
