// English texts of the transcoder library's result codes, for log messages.
#include "media/transcoder.h"

namespace MMConv {

// Each known result code maps to a fixed string literal, so the returned pointer stays valid and
// needs no freeing; any other number falls to "unknown error", which keeps log lines readable even
// for codes this switch does not list.
const char* resultText(int code)
{
    switch (code) {
    case kResultOk: return "ok";
    case kResultBadArgument: return "bad argument";
    case kResultInputOpen: return "input cannot be opened or read";
    case kResultNoStream: return "no usable stream";
    case kResultOutputOpen: return "output cannot be created";
    case kResultCodec: return "decoding or encoding failed";
    case kResultWrite: return "output cannot be written";
    case kResultRename: return "output cannot be put in place";
    case kResultStopped: return "stopped";
    case kResultNetwork: return "playlist or segment cannot be fetched";
    case kResultAlreadyStarted: return "already started";
    case kResultThread: return "no thread";
    case kResultOutputExists: return "output exists";
    case kResultUnsupported: return "stream not supported by the output";
    case kResultDiskFull: return "the output's disk is full";
    default: return "unknown error";
    }
}

} // namespace MMConv
