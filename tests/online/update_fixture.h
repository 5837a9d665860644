// Update archives made at test time and an installed tree beside which they are staged:
// shared by the tests of the archive checks and of the swap.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include "online/update_archive.h"
#include "online/update_install.h"
#include "temp_dir.h"

namespace updtest {

namespace fs = std::filesystem;

struct Member {
    Member(std::string n, mode_t t, std::string c = "", std::string l = "", mode_t m = 0644)
        : name(std::move(n)), type(t), content(std::move(c)), link(std::move(l)), mode(m)
    {
    }
    std::string name;
    mode_t type;
    std::string content;
    std::string link;           // symbolic or hard link target
    mode_t mode;
};

// The new program leaves a mark beside its folder when it starts.
inline const char* const kNewProgram = "#!/bin/sh\ntouch \"$(dirname \"$0\")/../started\"\n";

inline std::vector<Member> goodTree(const std::string& version = "4.1.51.0")
{
    return {{"Saffrel/", AE_IFDIR, "", "", 0755},
            {"Saffrel/bin/saffrel", AE_IFREG, kNewProgram, "", 0755},
            {"Saffrel/lib/libx.so", AE_IFREG, "library", "", 0644},
            {"Saffrel/lib/libx.so.1", AE_IFLNK, "", "libx.so", 0777},
            {"Saffrel/share/saffrel/self-update", AE_IFREG, "", "", 0644},
            {"Saffrel/share/saffrel/version", AE_IFREG, version + "\n", "", 0644}};
}

// Adds the members to an archive being written.
inline void writeMembers(archive* a, const std::vector<Member>& members)
{
    for (const Member& m : members) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, m.name.c_str());
        archive_entry_set_filetype(e, m.type);
        archive_entry_set_perm(e, m.mode);
        if (m.type == AE_IFLNK)
            archive_entry_set_symlink(e, m.link.c_str());
        if (m.type == AE_IFREG && !m.link.empty())
            archive_entry_set_hardlink(e, m.link.c_str());
        archive_entry_set_size(e, m.type == AE_IFREG && m.link.empty() ? static_cast<la_int64_t>(m.content.size()) : 0);
        archive_write_header(a, e);
        if (m.type == AE_IFREG && !m.content.empty())
            archive_write_data(a, m.content.data(), m.content.size());
        archive_entry_free(e);
    }
}

inline void writeArchive(const std::string& path, const std::vector<Member>& members)
{
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
    writeMembers(a, members);
    archive_write_close(a);
    archive_write_free(a);
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every path under folder with its kind and content, to compare trees byte for byte.
inline std::map<std::string, std::string> snapshot(const std::string& folder)
{
    std::map<std::string, std::string> out;
    if (!fs::exists(folder))
        return out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string rel = fs::relative(e.path(), folder).string();
        if (e.is_symlink())
            out[rel] = "link:" + fs::read_symlink(e.path()).string();
        else if (e.is_directory())
            out[rel] = "dir";
        else
            out[rel] = readFile(e.path().string());
    }
    return out;
}

// An installation of the program alone under root: its files, the marker added by hand
// and the list of what it installed, as "cmake --install" writes it.
inline void writeOwnInstallation(const std::string& root)
{
    fs::create_directories(root + "/bin");
    fs::create_directories(root + "/share/saffrel");
    std::ofstream(root + "/bin/saffrel") << "old program";
    std::ofstream(root + "/share/saffrel/self-update");
    std::ofstream(root + "/share/saffrel/version") << "4.1.50.628\n";
    std::ofstream(root + "/share/saffrel/installed-files")
        << "bin/saffrel\nshare/saffrel/installed-files\nshare/saffrel/version\n";
}

// An installed tree "Saffrel" under a home-like folder, with the marker.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = m_dir.path() + "/apps/Saffrel";
        writeOwnInstallation(m_root);
        m_archive = m_dir.file("Saffrel.tar.gz");
        m_before = snapshot(m_root);
    }
    // Nothing besides the installed tree (and what a test adds) is left beside it.
    std::vector<std::string> besideRoot() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir.path() + "/apps"))
            names.push_back(e.path().filename().string());
        return names;
    }

    testfiles::TempDir m_dir;
    std::string m_root;
    std::string m_archive;
    std::map<std::string, std::string> m_before;
};

// An archive downloaded and verified earlier, as it lies in the private place: the
// announced hash and size kept beside it.
inline void keepVerifiedArchive(const std::string& archive, const std::string& root, const std::vector<Member>& tree)
{
    writeArchive(archive, tree);
    std::string staged, error;
    ASSERT_TRUE(update::verifyAndStageArchive(archive, root, fs::file_size(archive), update::fileSha256(archive),
                                              staged, error))
        << error;
    update::removeTree(update::stagingFolderFor(root));
}

} // namespace updtest
