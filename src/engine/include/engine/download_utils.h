// A link splitter and the thumbnail download of an item.
#pragma once

#include <atomic>
#include <string>

#include "foundation/item.h"

struct SUrlParts {
    std::string scheme;
    std::string host;
    std::string port;
    std::string path;     // without the leading "/"
    std::string query;    // without "?"
    std::string fragment; // without "#"
};

// Splits a link byte by byte, without decoding escapes. Scheme and host are lower-cased.
SUrlParts parseUrl(const std::string& url);

// Downloads the item's picture into a new temporary file and stores its path in the item.
// 0 on success; -5 on failure, and the item then has no picture path. The transfer is tied
// to the item's job; with stop given it is tied to that flag instead.
int downloadThumbnail(SpSItem& item, const std::atomic<bool>* stop = nullptr);
