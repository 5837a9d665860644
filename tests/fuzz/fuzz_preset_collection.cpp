// The preset collection file: any file loads or is refused; a loaded collection gives every
// preset with terminated texts and its three dictionaries, the same on a second load.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "fuzz_check.h"
#include "zorvat/zorvat.h"

namespace {

// True when a NUL byte lies within the first size bytes, so a fixed-size text field of the
// attributes can be read as a C string without running past its end.
bool terminated(const char* text, size_t size)
{
    return std::memchr(text, '\0', size) != nullptr;
}

// The number of presets, each checked; -1 when the file is refused.
long long walk(const std::string& path)
{
    // Any return code other than success or a refused collection file fails the fuzz check, so a
    // damaged file must be reported with exactly that code.
    Zorvat::IPresetCollection* collection = nullptr;
    const int rc = loadPresetCollection(path.c_str(), &collection);
    FUZZ_CHECK(rc == Zorvat::kOk || rc == Zorvat::kErrCollectionFile);
    if (rc != Zorvat::kOk)
        return -1;
    FUZZ_CHECK(collection);
    const Zorvat::TPresetCollectionAttr* attr = collection->getAttr();
    // The attribute texts are fixed arrays, so sizeof gives each one's full capacity and the
    // terminator must fall inside it.
    FUZZ_CHECK(terminated(attr->version, sizeof attr->version));
    FUZZ_CHECK(terminated(attr->categories, sizeof attr->categories));
    FUZZ_CHECK(terminated(attr->defaultCategory, sizeof attr->defaultCategory));
    // count() is 64-bit while get() takes an unsigned long, hence the casts on every index.
    const uint64_t n = collection->count();
    for (uint64_t i = 0; i < n; ++i) {
        Zorvat::IPreset* preset = nullptr;
        FUZZ_CHECK(collection->get(static_cast<unsigned long>(i), &preset) == Zorvat::kOk
                   && preset);
        const Zorvat::TPresetAttr* p = preset->getAttr();
        FUZZ_CHECK(terminated(p->category, sizeof p->category)
                   && terminated(p->name, sizeof p->name) && terminated(p->desc, sizeof p->desc)
                   && terminated(p->extension, sizeof p->extension));
        // Pointers to the three dictionary getters, called through ->* so one body checks them
        // all; each must return 0 with a non-null dictionary, which is released at once, and the
        // preset is released after its three dictionaries.
        for (auto getter : {&Zorvat::IPreset::getContDict, &Zorvat::IPreset::getADict,
                            &Zorvat::IPreset::getVDict}) {
            Tier0::IDictionary* dict = nullptr;
            FUZZ_CHECK((preset->*getter)(&dict) == 0 && dict);
            dict->release();
        }
        preset->release();
    }
    // Index n is one past the last preset, so get() must refuse it with kErrIndexRange rather than
    // hand out a preset.
    Zorvat::IPreset* past = nullptr;
    FUZZ_CHECK(collection->get(static_cast<unsigned long>(n), &past) == Zorvat::kErrIndexRange);
    collection->release();
    return static_cast<long long>(n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The scratch path is worked out once per process; each input then overwrites the same file.
    static const std::string path = fuzz::scratchPath("presets.xml");
    {
        // The stream lives in its own scope so it is flushed and closed before the file is loaded.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Both walks must agree on the preset count, or both give -1, so a load leaves nothing behind
    // that changes the next one.
    FUZZ_CHECK(walk(path) == walk(path));
    return 0;
}
