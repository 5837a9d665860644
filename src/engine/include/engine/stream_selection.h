// Choosing the stream to download for a wanted quality.
#pragma once

#include "foundation/item.h"

// The stream id to download: wanted itself when offered, else the first id of wanted's
// preference row that is offered, else the smallest offered id; -1 for no streams.
int selectStreamItag(const StreamMap& streams, int wanted);
