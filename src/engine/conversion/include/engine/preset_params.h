// Conversion with a preset: the preset's dictionaries read once into the parameters the
// transcoder library converts with. A key that is missing, zero, negative or of another
// type than expected is "keep the source's value", which is how presets built in code
// (with only some keys) are meant.
#pragma once

#include "media/conv_params.h"
#include "media/transcoder.h"

namespace Zorvat {
struct IPreset;
}

namespace MMConv {

SConvParams readPresetParams(Zorvat::IPreset* preset);

// Converts input into output with the preset's container, audio and video parameters.
int createSimpleTranscoder(const char* input, const char* output, const TFilter* filter,
                           Zorvat::IPreset* preset, ISimpleTransDelegate* delegate,
                           ISimpleTranscoder** job, bool reserved);

} // namespace MMConv
