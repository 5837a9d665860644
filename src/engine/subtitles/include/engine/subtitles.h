// The subtitle writer: turns a timed-text caption document (elements "text" under the root
// "transcript", each with "start" and usually "dur" in seconds) into numbered subtitle
// blocks appended to a file.
#pragma once

#include <cstdint>
#include <list>
#include <string>

struct SubtitleEntry {
    std::string start;
    std::string end;
    std::string text;
};

// "HH:MM:SS.mmm" from a count of milliseconds; hours take more figures past 99, and a
// negative count reads as 0.
std::string formatSubtitleTime(int64_t milliseconds);

// The captions of a timed-text document in document order; empty when the document cannot
// be parsed or no caption has a start time.
std::list<SubtitleEntry> convertTimedTextToSubtitles(const std::string& xml);

// Appends the document's captions to the file at path, numbered from 1, creating the file
// when missing. False when there is nothing to write or the file cannot be written; a
// failed write leaves the file as it was.
bool saveToSrt(const std::string& xml, const std::string& path);
