/*
 * Builds the query fragments of preset hits and download-count hits, each of which starts with
 * "&ea=".
 */
#include "online/stat_hits.h"

#include <cmath>
#include <cstdint>

#include "online/stat_escape.h"

std::string presetStatLabel(const std::string& category, const std::string& name)
{
    // The name is cut at its first '-' and its trailing spaces are trimmed; then every space in
    // the label, the category's included, becomes '-'. So "Video" with "Full HD - 1080p" gives
    // "category|Video|name|Full-HD".
    std::string shortName = name.substr(0, name.find('-'));
    while (!shortName.empty() && shortName.back() == ' ')
        shortName.pop_back();
    std::string label = "category|" + category + "|name|" + shortName;
    for (char& c : label) {
        if (c == ' ')
            c = '-';
    }
    return label;
}

std::string presetStatAction(const std::string& label)
{
    return "&ea=Preset&el=" + escapeStatString(label);
}

std::vector<std::string> downloadCountActions(int single, int playlists,
                                              const std::vector<int>& entries)
{
    std::vector<std::string> actions;
    // With single 3, playlists 2 and entries {4, 6}, the events are: total 5, single 3, plist 2, a
    // mean of 10/2 = 5, and a ratio of 100*10/13 = 76.9, rounded to 77. Empty entries leave only
    // the first two.
    if (single + playlists > 0) {
        actions.push_back("&ea=total&el=downCountTotal&ev=" + std::to_string(single + playlists));
        if (single > 0)
            actions.push_back("&ea=single&el=downCountSingle&ev=" + std::to_string(single));
    }
    if (entries.empty())
        return actions;
    int64_t sum = 0;
    for (int n : entries)
        sum += n;
    if (playlists > 0) {
        const float mean = static_cast<float>(sum) / static_cast<float>(entries.size());
        actions.push_back("&ea=plist&el=downCountPastedPlist&ev=" + std::to_string(playlists));
        actions.push_back("&ea=plist&el=downCountPlistItemsCount&ev=" +
                          std::to_string(static_cast<int>(std::lround(mean))));
    }
    if (single > 0) {
        const float ratio = 100.0f * static_cast<float>(sum) / static_cast<float>(single + sum);
        actions.push_back("&ea=plstsnglrel&el=downCountPlistSingleRel&ev=" +
                          std::to_string(static_cast<long long>(std::llround(ratio))));
    }
    return actions;
}
