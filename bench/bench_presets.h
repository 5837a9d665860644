// The shipped preset collection for the conversion benchmarks: found beside the executable
// as the application finds it, and its presets looked up by category and parameters.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/folders.h"
#include "tier0/dictionary.h"
#include "tier0/object.h"
#include "zorvat/zorvat.h"

namespace bench {

using PresetPtr = Tier0::TSmartPtr<Zorvat::IPreset>;
using CollectionPtr = Tier0::TSmartPtr<Zorvat::IPresetCollection>;

inline CollectionPtr loadShippedPresets()
{
    const std::string file = getAppFolder(kFolderResources, -1) + "/mac_Saffrel_preset.xml";
    CollectionPtr collection;
    if (loadPresetCollection(file.c_str(), &collection) != 0) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return {};
    }
    return collection;
}

// The first number of a preset dictionary's entry; 0 when it has none.
inline int32_t presetInt(Zorvat::IPreset* preset, int (Zorvat::IPreset::*dictOf)(Tier0::IDictionary**),
                         const char* key)
{
    Tier0::TSmartPtr<Tier0::IDictionary> dict;
    Tier0::TSmartPtr<Tier0::IDictionaryValue> value;
    if ((preset->*dictOf)(&dict) != 0 || !dict || dict->get(key, &value) != 0 || !value)
        return 0;
    int32_t numbers[16] = {};
    size_t size = sizeof numbers;
    return value->read(numbers, &size) == 0 && size >= sizeof(int32_t) ? numbers[0] : 0;
}

inline int32_t videoInt(Zorvat::IPreset* p, const char* key)
{
    return presetInt(p, &Zorvat::IPreset::getVDict, key);
}

inline int32_t audioInt(Zorvat::IPreset* p, const char* key)
{
    return presetInt(p, &Zorvat::IPreset::getADict, key);
}

// The first preset of a category whose picture codec (0: none) and, when given, sound bit
// rate match.
inline PresetPtr findPreset(Zorvat::IPresetCollection* collection, const char* category, int32_t videoCodec,
                            int32_t audioBitrate = 0)
{
    for (uint64_t i = 0; collection && i < collection->count(); ++i) {
        PresetPtr preset;
        if (collection->get(static_cast<unsigned long>(i), &preset) != 0 || !preset)
            continue;
        if (std::string(preset->getAttr()->category) != category || videoInt(preset.get(), "Codec") != videoCodec)
            continue;
        if (audioBitrate && audioInt(preset.get(), "Bitrate") != audioBitrate)
            continue;
        return preset;
    }
    std::fprintf(stderr, "no shipped %s preset\n", category);
    return {};
}

} // namespace bench
