// The duration text shown on thumbnails: "0:05", "1:02:05", "1:01:01:01".
#pragma once

#include <cstdint>

#include <QString>

QString formatDuration(int64_t seconds);
