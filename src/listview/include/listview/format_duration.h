// The duration text shown on thumbnails: "0:05", "1:02:05", "1:01:01:01".
#pragma once

#include <cstdint>

#include <QString>

QString formatDuration(int64_t seconds);

// The duration as shown for an item: nothing when it is unknown (0 or less), which a
// "0:00" would present as an empty video.
QString durationText(int64_t seconds);
