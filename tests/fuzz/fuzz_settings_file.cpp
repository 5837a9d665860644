// The settings file: whatever a damaged or hand-edited file holds, loading it, reading every
// key with every getter, saving and loading again gives the same settings.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "foundation/config_file.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = fuzz::scratchPath("settings");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    ConfigFile cfg;
    cfg.setPath(path);
    FUZZ_CHECK(cfg.load() == kCfgOk);
    const ConfigFile::Map loaded = cfg.snapshot();
    ConfigFile::Map kept;
    for (const auto& [key, value] : loaded) {
        FUZZ_CHECK(key.find_first_of(std::string("\n=\0", 3)) == std::string::npos);
        FUZZ_CHECK(value.find_first_of(std::string("\n\0", 2)) == std::string::npos);
        FUZZ_CHECK(value.empty() || value.back() != '\r');
        cfg.getBool(key, false);
        cfg.getInt(key, 0);
        cfg.getInt64(key, 0);
        cfg.getDouble(key, 0);
        if (!value.empty())
            kept.emplace(key, value);
    }
    FUZZ_CHECK(cfg.snapshot() == loaded); // reading a present key changes nothing

    FUZZ_CHECK(cfg.save() == kCfgOk);
    ConfigFile again;
    again.setPath(path);
    FUZZ_CHECK(again.load() == kCfgOk);
    // Empty values are not written: they are the defaults' business.
    FUZZ_CHECK(again.snapshot() == kept);
    FUZZ_CHECK(!isCfgTextChanged(again));
    return 0;
}
