// Copying the packets of chosen input streams into an output: the timestamp shift that
// makes the output start at zero, as a stream copy on the command line does, and the
// position in microseconds for progress.
#pragma once

#include <cstdint>

extern "C" {
#include <libavformat/avformat.h>
}

namespace MMConv {

struct SCopiedStream {
    AVStream* in = nullptr;
    AVStream* out = nullptr;
    int64_t offset = 0; // subtracted from every timestamp, in the input time base

    // Moves pkt's timestamps into the output stream's time base and returns the packet's
    // end position in microseconds from the output start.
    int64_t prepare(AVPacket* pkt) const;
};

// The start of an input in a stream's time base, 0 when unknown.
int64_t startOffset(const AVFormatContext* ctx, const AVStream* st);

} // namespace MMConv
