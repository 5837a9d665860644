// The media information document of the video download library, read into an item.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/item.h"

// A stream with its display name made by the video download library.
std::shared_ptr<StreamDef> createStreamDef(uint32_t width, uint32_t height, uint32_t itag,
                                           const std::string& link, uint32_t mediaFormat,
                                           int64_t size);

// Reads the JSON document into the item (title, picture link, duration, author, channel,
// cookies, upload date, cipher flag, streams). 0 when the text is JSON, even with keys
// missing; -1 when it is not, and then the item is left as it was. isRtmp is set from the
// document's "isRtmp" (true only for the integer 1).
int parseMediaUrlInfo(SpSItem& item, const std::string& json, bool& isRtmp);
