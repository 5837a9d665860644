// The version description: whatever the server sends, gzip-compressed or not, unpacking and
// reading it never crashes; the unpacked text stays within its bound; an announced hash is
// 64 lower-case hex digits; and the version read compares with the program's the same way
// both ways round.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz_check.h"
#include "online/update_check.h"

namespace {

void readDescription(const std::string& path)
{
    for (int product = 0; product < 4; ++product) {
        std::string version, sha256;
        bool badChecksum = false;
        if (!getActualVersion(product, path, version, &sha256, &badChecksum))
            continue;
        FUZZ_CHECK(sha256.empty() || sha256.size() == 64);
        for (const char c : sha256)
            FUZZ_CHECK((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        FUZZ_CHECK(!(badChecksum && !sha256.empty()));
        bool ok = false, okBack = false;
        int index = -2, indexBack = -2;
        const int forth = compareVersions("4.1.50.628", version, ok, index);
        const int back = compareVersions(version, "4.1.50.628", okBack, indexBack);
        FUZZ_CHECK(ok == okBack);
        if (ok) {
            FUZZ_CHECK(forth == -back);
            FUZZ_CHECK(index == indexBack && index >= -1 && index <= 3);
            FUZZ_CHECK((forth == 0) == (index == -1));
        }
        bool newer = false;
        FUZZ_CHECK(doCheckVersion("4.1.50.628", version, newer) == ok);
        FUZZ_CHECK(!ok || newer == (forth > 0));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string gz = fuzz::scratchPath("versionx.gz");
    static const std::string xml = fuzz::scratchPath("versionx.xml");
    {
        std::ofstream out(gz, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // The server's bytes as they come, and unpacked.
    readDescription(gz);
    const bool unpacked = gunzipFile(gz, xml);
    struct stat st {};
    FUZZ_CHECK(!unpacked || (stat(xml.c_str(), &st) == 0 && static_cast<size_t>(st.st_size)
                                                            <= update::kMaxUnpackedDescriptionBytes));
    if (unpacked)
        readDescription(xml);
    std::remove(xml.c_str());
    return 0;
}
