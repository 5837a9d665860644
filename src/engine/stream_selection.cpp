/*
 * Picks a stream id from a map for a wanted quality. It returns the wanted number itself if that
 * is a key, else the first key found in that quality's preference row, else the map's first entry;
 * it returns -1 only for an empty map.
 */
#include "engine/stream_selection.h"

#include <utility>
#include <vector>

namespace {

// Stream ids to try for each quality, best first.
const std::vector<std::pair<int, std::vector<int>>>& preferenceTable()
{
    static const std::vector<std::pair<int, std::vector<int>>> kTable = {
        {-1, {140, 171}},
        {360, {18, 43, 34, 134, 44, 35, 22, 6, 5, 93, 92, 132, 151}},
        {480, {35, 44, 135, 22, 34, 43, 244, 45, 22, 136, 43, 134, 6, 5, 94, 93, 92, 132, 151}},
        {720, {298, 22, 45, 136, 37, 137, 303, 44, 35, 135, 136, 18, 43, 244, 34, 134, 6, 5, 95,
               94, 93, 92, 132, 151}},
        {1080, {303, 37, 137, 271, 264, 266, 38, 138, 45, 22, 135, 136, 18, 43, 34, 244, 134, 6,
                5, 96, 95, 94, 93, 92, 132, 151}},
        {1440, {271, 264, 308, 38, 138, 303, 37, 137, 45, 22, 135, 136, 18, 43, 34, 244, 134, 6,
                5, 96, 95, 94, 93, 92, 132, 151}},
        {2160, {272, 266, 264, 138, 271, 308, 38, 303, 37, 137, 45, 22, 135, 136, 18, 43, 34,
                244, 134, 6, 5, 96, 95, 94, 93, 92, 132, 151}},
        {4320, {272, 138, 38, 266, 264, 271, 308, 303, 37, 137, 45, 22, 135, 136, 18, 43, 34,
                244, 134, 6, 5, 96, 95, 94, 93, 92, 132, 151}},
    };
    return kTable;
}

} // namespace

int selectStreamItag(const StreamMap& streams, int wanted)
{
    if (streams.empty())
        return -1;
    if (streams.count(wanted))
        return wanted;
    // Only the first row whose quality equals wanted is searched; for example, wanted 720 with
    // keys 18 and 22 returns 22, which that row lists before 18.
    for (const auto& [quality, itags] : preferenceTable()) {
        if (quality != wanted)
            continue;
        for (int itag : itags) {
            if (streams.count(itag))
                return itag;
        }
        break;
    }
    // Reached when no row matches, or when none of a matching row's ids is present.
    return streams.begin()->first;
}
