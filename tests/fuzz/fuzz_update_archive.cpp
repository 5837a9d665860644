// The update archive: whatever a damaged or hostile archive holds, checking and staging it
// never crashes; a refused archive leaves nothing behind (archive, kept values, staging
// folder); a staged tree stays inside its folder and holds only what its list of installed
// files names, one clean path a line.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_check.h"
#include "online/update_archive.h"
#include "online/update_install.h"

namespace {

bool exists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

bool cleanLine(const std::string& line)
{
    if (line.empty() || line[0] == '/')
        return false;
    for (const char c : line) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    return line != ".." && line.rfind("../", 0) != 0 && line.find("/../") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    static const std::string archive = fuzz::scratchPath("Saffrel.tar.gz");
    static const std::string root = fuzz::scratchPath("Saffrel");
    static const std::string staging = update::stagingFolderFor(root);
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::string staged, error;
    const bool ok = update::verifyAndStageArchive(archive, root, size, update::fileSha256(archive), staged, error);
    if (!ok) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(!exists(archive) && !exists(update::expectedValuesPath(archive)));
        FUZZ_CHECK(!exists(staging));
    } else {
        FUZZ_CHECK(staged == staging + "/" + update::kArchiveTopFolder);
        FUZZ_CHECK(!update::readTreeVersion(staged).empty());
        FUZZ_CHECK(update::holdsOnlyListedEntries(staged));
        std::ifstream list(staged + "/" + update::kInstalledListFile);
        for (std::string line; std::getline(list, line);)
            FUZZ_CHECK(cleanLine(line));
        // Every link resolves inside the staged tree.
        const fs::path top = fs::canonical(staged);
        for (const auto& e : fs::recursive_directory_iterator(staged)) {
            if (!e.is_symlink())
                continue;
            std::error_code ec;
            const fs::path target = fs::weakly_canonical(e.path(), ec);
            FUZZ_CHECK(ec || target.string().rfind(top.string(), 0) == 0);
        }
        FUZZ_CHECK(update::removeTree(staging));
        update::removeArchive(archive);
    }
    FUZZ_CHECK(!exists(root));   // staging never touches the installation
    return 0;
}
