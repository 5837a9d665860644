// The library's C entry points besides the collection reader.
#include "preset.h"
#include "zorvat/zorvat.h"

extern "C" int createPreset(Zorvat::IPreset** out)
{
    if (!out)
        return Zorvat::kErrNullOut;
    // Construction gives the first count; the caller gets a reference of its own.
    Zorvat::CPreset* preset = Zorvat::CPreset::create();
    preset->addRef();
    *out = preset;
    return Zorvat::kOk;
}

extern "C" int savePresetCollection(const char*, Zorvat::IPresetCollection*)
{
    return Zorvat::kErrNotSupported;
}
