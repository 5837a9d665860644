/*
 * Converts between the default-format texts and their codes: the number in the text, -1 for audio
 * and -2 for the default format.
 */
#include "mainwindow/default_format_names.h"

#include <map>

int defaultFormatCode(const std::string& text)
{
    static const std::map<std::string, int> kCodes = {
        {"72p", 72},           {"240p", 240},         {"360p", 360},        {"480p", 480},
        {"720p HD", 720},      {"1080p HD", 1080},    {"1440p HD", 1440},   {"2160p 4K", 2160},
        {"4320p 8K", 4320},    {"audio", -1},         {"Default Format", -2}};
    const auto it = kCodes.find(text);
    // Unknown text gives 0.
    return it == kCodes.end() ? 0 : it->second;
}

std::string defaultFormatText(int code)
{
    switch (code) {
    case 240: return "240p";
    case 360: return "360p";
    case 480: return "480p";
    case 720: return "720p HD";
    case 1080: return "1080p HD";
    case 1440: return "1440p HD";
    case 2160: return "2160p 4K";
    case 4320: return "4320p 8K";
    case -1: return "audio";
    case -2: return "Default Format";
    // Codes without a text, 0 included, give an empty string.
    default: return std::string();
    }
}

const std::vector<int>& offeredDefaultFormats()
{
    // Listed highest first with audio last; each of these maps to a text that defaultFormatCode
    // maps back.
    static const std::vector<int> kOffered = {4320, 2160, 1440, 1080, 720, 480, 360, -1};
    return kOffered;
}
