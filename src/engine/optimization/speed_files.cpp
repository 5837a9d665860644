/*
 * Reads and evaluates the speed measurement files. Each file is read whole, up to a size cap, and
 * split into lines and ';' fields, and the second field of each line is parsed as a speed; zero
 * and unparsable speeds are dropped. evaluateSpeedFiles turns a type's file and the best-speed
 * file into a connection count, and isTestDue decides when a type is measured again. Unknown type
 * numbers map to an empty file name and an empty settings key.
 */
#include "engine/speed_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

#include "foundation/constants.h"
#include "foundation/file_names.h"

namespace {

// The files hold a few hundred short lines; anything far larger is not ours.
constexpr long kMaxFileBytes = 16L * 1024 * 1024;
constexpr uint64_t kMaxConnections = 30;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// False when the file cannot be opened, on a read error, or once it grows past kMaxFileBytes; the
// caller then adds nothing at all.
bool readWholeFile(const std::string& path, std::string& text)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return false;
    char chunk[8192];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        if (text.size() + got > static_cast<size_t>(kMaxFileBytes))
            return false;
        text.append(chunk, got);
    }
    return !std::ferror(file.get());
}

// A speed field: decimal digits only (a sign would wrap around in strtoull).
uint64_t parseSpeed(const std::string& field)
{
    // strtoull skips leading spaces and stops at the first non-digit, so "12a" gives 12 and "abc"
    // gives 0, which is then dropped. An out-of-range value also gives 0.
    if (field.empty() || field.find('-') != std::string::npos)
        return 0;
    errno = 0;
    const unsigned long long value = std::strtoull(field.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : value;
}

} // namespace

std::string optimizationFileName(int type)
{
    switch (type) {
    case kOptTypeS:
        return kOptimizationDbS;
    case kOptTypeNS:
        return kOptimizationDbNS;
    case kOptTypeA:
        return kOptimizationDbA;
    default:
        return std::string();
    }
}

std::string optimizationTimeKey(int type)
{
    switch (type) {
    case kOptTypeS:
        return "OptionOptNumOfConTimeS";
    case kOptTypeNS:
        return "OptionOptNumOfConTimeNS";
    case kOptTypeA:
        return "OptionOptNumOfConTimeA";
    default:
        return std::string();
    }
}

void readSpeedValues(const std::string& path, std::vector<uint64_t>& values)
{
    std::string text;
    if (!readWholeFile(path, text))
        return;
    std::vector<std::string> lines;
    splitString(text, "\n", lines);
    std::vector<std::string> fields;
    for (const std::string& line : lines) {
        fields.clear();
        splitString(line, ";", fields);
        // Lines with fewer than two fields, such as the empty piece after a final newline, are
        // skipped.
        if (fields.size() < 2)
            continue;
        if (const uint64_t speed = parseSpeed(fields[1]))
            values.push_back(speed);
    }
}

uint64_t evaluateSpeedFiles(const std::string& typePath, const std::string& maxPath)
{
    std::vector<uint64_t> typeValues;
    std::vector<uint64_t> maxValues;
    readSpeedValues(typePath, typeValues);
    readSpeedValues(maxPath, maxValues);
    if (typeValues.empty() || maxValues.empty())
        return 0;
    const uint64_t best = *std::max_element(maxValues.begin(), maxValues.end());
    // A 128-bit sum, so many large speeds cannot overflow. The mean is truncated to an integer
    // before the float division; with type speeds of 2,000,000 and 1,000,000 and a best of
    // 6,000,000, the ratio is 6,000,000 / 1,500,000 + 1 = 5.
    unsigned __int128 sum = 0;
    for (uint64_t v : typeValues)
        sum += v;
    const float mean = static_cast<float>(static_cast<uint64_t>(sum / typeValues.size()));
    if (best == 0 || mean == 0.0f)
        return 0;
    const float ratio = static_cast<float>(best) / mean + 1.0f;
    // Compared in float first: a huge ratio must not reach the integer conversion.
    if (ratio >= static_cast<float>(kMaxConnections))
        return kMaxConnections;
    // Truncates: a ratio of 4.9 gives 4.
    return static_cast<uint64_t>(ratio);
}

bool isTestDue(size_t recordCount, int64_t nowHours, int64_t lastHours)
{
    const int64_t since = nowHours - lastHours;
    // With 3 records last tested at hour 100, hour 173 (73 hours later) is due. With 6 records,
    // 168 hours is not due and 169 is. A last hour of 0 is always due, and a last hour in the
    // future never is.
    return (recordCount < 5 && since > 72) || since >= 169;
}

