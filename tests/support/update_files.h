// Files an update server serves in the self-update tests: a gzip-compressed description and
// the archive of a newer program.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/types.h>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <zlib.h>

namespace updatefiles {

// What the newer program is: a script that ends at once.
inline const char* const kNewProgram = "#!/bin/sh\nexit 0\n";

inline void writeGz(const std::string& path, const std::string& text)
{
    gzFile f = gzopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
    gzclose(f);
}

// An update archive: the top folder "Saffrel" with the program, the marker and the version.
inline void writeArchive(const std::string& path, const std::string& version, const char* program = kNewProgram)
{
    struct Member {
        const char* name;
        mode_t type;
        std::string content;
        mode_t mode;
    };
    const std::vector<Member> members = {{"Saffrel/", AE_IFDIR, "", 0755},
                                         {"Saffrel/bin/saffrel", AE_IFREG, program, 0755},
                                         {"Saffrel/share/saffrel/self-update", AE_IFREG, "", 0644},
                                         {"Saffrel/share/saffrel/version", AE_IFREG, version + "\n", 0644}};
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
    for (const Member& m : members) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, m.name);
        archive_entry_set_filetype(e, m.type);
        archive_entry_set_perm(e, m.mode);
        archive_entry_set_size(e, static_cast<la_int64_t>(m.content.size()));
        archive_write_header(a, e);
        if (!m.content.empty())
            archive_write_data(a, m.content.data(), m.content.size());
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
}

// The installed old version at root, marked as updatable by this user, as "cmake --install"
// and the user leave it; whatever was at root goes.
inline void writeInstallation(const std::string& root)
{
    namespace fs = std::filesystem;
    fs::remove_all(root);
    fs::create_directories(root + "/bin");
    fs::create_directories(root + "/share/saffrel");
    const std::pair<const char*, const char*> files[] = {
        {"/bin/saffrel", "old program"},
        {"/share/saffrel/self-update", ""},
        {"/share/saffrel/version", "4.1.50.628\n"},
        {"/share/saffrel/installed-files",
         "bin/saffrel\nshare/saffrel/installed-files\nshare/saffrel/self-update\nshare/saffrel/version\n"}};
    for (const auto& [name, text] : files)
        std::ofstream(root + name, std::ios::binary | std::ios::trunc) << text;
}

} // namespace updatefiles
