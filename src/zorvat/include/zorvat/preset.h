// Conversion presets: the attribute records and the reference-counted preset and
// collection interfaces that libzorvat hands out.
#pragma once

#include <cstdint>

#include "tier0/dictionary.h"
#include "tier0/iobject.h"
#include "zorvat/export.h"

namespace Zorvat {

// Bits of TPresetAttr::flags.
enum : uint32_t { kPresetHasAudio = 1, kPresetHasVideo = 2 };

// A preset's attributes, copied by value as a whole. Texts are NUL-terminated.
struct TPresetAttr {
    char category[1024];
    char name[1024];
    char desc[1024];
    char extension[1024]; // without the dot
    uint32_t flags;
    int32_t rank;
};

struct TPresetCollectionAttr {
    char version[1024];
    char categories[1024];
    int32_t defaultPreset;
    char defaultCategory[1024];
};

// One conversion target: attributes plus container, audio and video parameter
// dictionaries. Dictionaries handed out carry a reference for the caller.
struct ZORVAT_API IPreset : Tier0::IObject {
    virtual const TPresetAttr* getAttr() = 0;
    virtual void setAttr(TPresetAttr* attr) = 0;
    virtual int getContDict(Tier0::IDictionary** out) = 0;
    virtual int getADict(Tier0::IDictionary** out) = 0;
    virtual int getVDict(Tier0::IDictionary** out) = 0;

protected:
    ~IPreset() = default;
};

struct ZORVAT_API IPresetCollection : Tier0::IObject {
    virtual const TPresetCollectionAttr* getAttr() = 0;
    virtual void setAttr(TPresetCollectionAttr* attr) = 0;
    virtual uint64_t count() = 0;
    // 0 and the preset with a reference for the caller; 3 when index is not below count().
    virtual int get(unsigned long index, IPreset** out) = 0;

protected:
    ~IPresetCollection() = default;
};

} // namespace Zorvat
