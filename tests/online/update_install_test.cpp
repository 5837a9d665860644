// Update archives: what is refused, the swap that keeps the old tree, where the archive
// lives, who may update, and a whole download from the local test site.
#include "online/update_install.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "foundation/folders.h"
#include "foundation/product.h"
#include "online/update_archive.h"
#include "online/update_check_job.h"
#include "online/update_download.h"
#include "temp_dir.h"
#include "testsite/test_site.h"

namespace fs = std::filesystem;

namespace {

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
const char* const kNewProgram = "#!/bin/sh\ntouch \"$(dirname \"$0\")/../started\"\n";

std::vector<Member> goodTree(const std::string& version = "4.1.51.0")
{
    return {{"Saffrel/", AE_IFDIR, "", "", 0755},
            {"Saffrel/bin/saffrel", AE_IFREG, kNewProgram, "", 0755},
            {"Saffrel/lib/libx.so", AE_IFREG, "library", "", 0644},
            {"Saffrel/lib/libx.so.1", AE_IFLNK, "", "libx.so", 0777},
            {"Saffrel/share/saffrel/self-update", AE_IFREG, "", "", 0644},
            {"Saffrel/share/saffrel/version", AE_IFREG, version + "\n", "", 0644}};
}

void writeArchive(const std::string& path, const std::vector<Member>& members)
{
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax_restricted(a);
    ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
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
    archive_write_close(a);
    archive_write_free(a);
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every path under folder with its kind and content, to compare trees byte for byte.
std::map<std::string, std::string> snapshot(const std::string& folder)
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
void writeOwnInstallation(const std::string& root)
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

TEST_F(InstallTest, AGoodArchiveIsInstalledAndTheOldTreeGoes)
{
    std::vector<Member> tree = goodTree();
    tree.push_back({"Saffrel/wide/", AE_IFDIR, "", "", 0777});
    tree.push_back({"Saffrel/wide/setid", AE_IFREG, "x", "", 06777});
    // Links through links that stay inside are kept.
    tree.push_back({"Saffrel/lib/libx.so.1.0", AE_IFLNK, "", "libx.so.1", 0777});
    tree.push_back({"Saffrel/wide/lib", AE_IFLNK, "", "../lib", 0777});
    tree.push_back({"Saffrel/wide/x", AE_IFLNK, "", "lib/../lib/libx.so.1.0", 0777});
    writeArchive(m_archive, tree);
    const std::string sha = update::fileSha256(m_archive);
    std::string staged, error;
    ASSERT_TRUE(update::verifyAndStageArchive(m_archive, m_root, fs::file_size(m_archive), sha, staged, error))
        << error;
    EXPECT_EQ(update::readTreeVersion(staged), "4.1.51.0");
    EXPECT_EQ(snapshot(m_root), m_before);   // nothing changes before the install

    ASSERT_TRUE(update::installUpdate(m_root, m_archive, error)) << error;
    EXPECT_EQ(readFile(m_root + "/bin/saffrel"), kNewProgram);
    EXPECT_EQ(fs::status(m_root + "/bin/saffrel").permissions() & fs::perms::all, fs::perms(0755));
    EXPECT_EQ(fs::read_symlink(m_root + "/lib/libx.so.1"), "libx.so");
    // No set-id bits, and nobody else may write into the program.
    struct stat st {};
    ASSERT_EQ(stat((m_root + "/wide/setid").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    ASSERT_EQ(stat((m_root + "/wide").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(update::readTreeVersion(m_root), "4.1.51.0");
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));   // old tree and staging gone
    EXPECT_FALSE(fs::exists(m_archive));
    // The new tree lists what it holds, so the next update may replace it again.
    EXPECT_EQ(readFile(m_root + "/share/saffrel/installed-files"),
              "bin/saffrel\nlib/libx.so\nlib/libx.so.1\nlib/libx.so.1.0\n"
              "share/saffrel/installed-files\nshare/saffrel/self-update\nshare/saffrel/version\n"
              "wide\nwide/lib\nwide/setid\nwide/x\n");
    EXPECT_EQ(readFile(m_root + "/wide/x"), "library");
    EXPECT_TRUE(update::holdsOnlyListedEntries(m_root));

    // "Restart Now?" starts the installed program.
    ASSERT_TRUE(update::startInstalledProgram(m_root));
    for (int i = 0; i < 500 && !fs::exists(m_root + "/started"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(m_root + "/started"));
}

struct RejectRow {
    const char* name;
    std::vector<Member> members;
};

TEST_F(InstallTest, RejectedArchivesLeaveTheOldTreeUntouched)
{
    auto with = [](std::vector<Member> extra) {
        std::vector<Member> all = goodTree();
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    const RejectRow rows[] = {
        {"traversal", with({{"Saffrel/../../evil", AE_IFREG, "x"}})},
        {"absolute path", with({{"/tmp/evil_absolute", AE_IFREG, "x"}})},
        {"link out with a file through it",
         with({{"Saffrel/out", AE_IFLNK, "", "../../.."}, {"Saffrel/out/evil", AE_IFREG, "x"}})},
        {"absolute link", with({{"Saffrel/etc", AE_IFLNK, "", "/etc"}})},
        {"file through an inner link", with({{"Saffrel/in", AE_IFLNK, "", "lib"}, {"Saffrel/in/x", AE_IFREG, "x"}})},
        {"hard link", with({{"Saffrel/hard", AE_IFREG, "", "Saffrel/bin/saffrel"}})},
        {"device", with({{"Saffrel/dev", AE_IFCHR, ""}})},
        {"fifo", with({{"Saffrel/fifo", AE_IFIFO, ""}})},
        {"member outside the top folder", with({{"Other/file", AE_IFREG, "x"}})},
        {"no marker", {{"Saffrel/bin/saffrel", AE_IFREG, "x"}, {"Saffrel/share/saffrel/version", AE_IFREG, "4.1.51.0"}}},
        {"top folder is a link", {{"Saffrel", AE_IFLNK, "", "."}}},
        // Each link below looks harmless by its own text; followed through the others it
        // leads out.
        {"link through a link to the folder itself",
         with({{"Saffrel/a", AE_IFLNK, "", "."}, {"Saffrel/b", AE_IFLNK, "", "a/.."}})},
        {"long chain climbing to the root",
         with({{"Saffrel/a", AE_IFLNK, "", "."},
               {"Saffrel/root", AE_IFLNK, "", "a/a/a/a/a/a/a/a/a/a/../../../../../../../../../.."}})},
        {"the link made later changes the earlier one",
         with({{"Saffrel/b", AE_IFLNK, "", "a/.."}, {"Saffrel/a", AE_IFLNK, "", "."}})},
        {"links up in folders, then to a system file",
         with({{"Saffrel/s/", AE_IFDIR, "", "", 0755},
               {"Saffrel/s/up", AE_IFLNK, "", ".."},
               {"Saffrel/passwd", AE_IFLNK, "", "s/up/s/up/s/up/../../../etc/passwd"}})},
        {"links in a loop", with({{"Saffrel/p", AE_IFLNK, "", "q/x"}, {"Saffrel/q", AE_IFLNK, "", "p/x"}})},
        // A line break would add a line of its own to the list of installed files.
        {"line break in a name", with({{"Saffrel/x\nshare/other-app/data", AE_IFREG, "x"}})},
        {"line break in a folder's name", with({{"Saffrel/d\r/", AE_IFDIR, "", "", 0755}})},
        {"control character in a link's name", with({{"Saffrel/l\x1b[2J", AE_IFLNK, "", "bin"}})},
    };
    for (const RejectRow& row : rows) {
        SCOPED_TRACE(row.name);
        writeArchive(m_archive, row.members);
        std::string staged, error;
        EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, 0, update::fileSha256(m_archive), staged,
                                                   error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(m_archive));                       // a refused archive is removed
        EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));   // staging gone
        EXPECT_EQ(snapshot(m_root), m_before);
        EXPECT_FALSE(fs::exists("/tmp/evil_absolute"));
        EXPECT_FALSE(fs::exists(m_dir.path() + "/evil"));
        EXPECT_FALSE(update::installUpdate(m_root, m_archive, error));
        EXPECT_EQ(snapshot(m_root), m_before);
    }

    // Cut, wrong checksum, wrong size: the file itself is refused.
    writeArchive(m_archive, goodTree());
    const std::string whole = readFile(m_archive);
    std::ofstream(m_archive, std::ios::binary) << whole.substr(0, whole.size() / 2);
    std::string staged, error;
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, 0, update::fileSha256(m_archive), staged, error));
    writeArchive(m_archive, goodTree());
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, 0, std::string(64, '0'), staged, error));
    writeArchive(m_archive, goodTree());
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, fs::file_size(m_archive) + 1,
                                               update::fileSha256(m_archive), staged, error));
    // No announced hash, or a malformed one: a sound archive is refused all the same.
    for (const std::string& sha : {std::string(), std::string("abc"), std::string(64, 'G')}) {
        writeArchive(m_archive, goodTree());
        EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, fs::file_size(m_archive), sha, staged,
                                                   error));
        EXPECT_FALSE(fs::exists(m_archive));
    }
    EXPECT_EQ(snapshot(m_root), m_before);
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// A damaged gzip stream for which the archive library reports a fatal error without a text.
const std::string kDamagedGzip("\x1f\x8b\x08\x00\x00\x00\x93\x00\x01\xe8\x03\x10", 12);

// The hash and size kept beside an archive, as after a download that matched them.
void keepWithExpectedValues(const std::string& archive, const std::string& content)
{
    std::ofstream(archive, std::ios::binary) << content;
    std::ofstream(update::expectedValuesPath(archive))
        << update::fileSha256(archive) << " " << content.size() << "\n";
}

// An archive that matches its announced hash but cannot be unpacked: refused with a reason,
// and removed with everything kept beside it, whether it was just downloaded or kept.
TEST_F(InstallTest, ADamagedArchiveIsRefusedAndRemoved)
{
    std::ofstream(m_archive, std::ios::binary) << kDamagedGzip;
    std::string staged, error;
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, kDamagedGzip.size(),
                                               update::fileSha256(m_archive), staged, error));
    EXPECT_NE(error.find("archive"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_archive));
    EXPECT_FALSE(fs::exists(update::expectedValuesPath(m_archive)));
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));

    // Kept from an earlier run: the probe at start and the installation at exit.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        keepWithExpectedValues(m_archive, kDamagedGzip);
        std::string version;
        if (use == 0)
            EXPECT_EQ(VersionUtil::getUpdateFileVersion(m_archive, version, m_root), 1);
        else
            EXPECT_FALSE(update::installUpdate(m_root, m_archive, error));
        EXPECT_FALSE(fs::exists(m_archive));
        EXPECT_FALSE(fs::exists(update::expectedValuesPath(m_archive)));
        EXPECT_EQ(snapshot(m_root), m_before);
        EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
    }
}

TEST_F(InstallTest, LimitsOnEntriesAndSize)
{
    std::vector<Member> many = goodTree();
    for (int i = 0; i < 30; ++i)
        many.push_back({"Saffrel/f" + std::to_string(i), AE_IFREG, "x"});
    writeArchive(m_archive, many);
    std::string staged, error;
    update::SArchiveLimits limits;
    limits.maxEntries = 20;
    EXPECT_FALSE(update::stageUpdateArchive(m_archive, update::stagingFolderFor(m_root), staged, error, limits));
    limits = update::SArchiveLimits();
    limits.maxTotalBytes = 10;
    EXPECT_FALSE(update::stageUpdateArchive(m_archive, update::stagingFolderFor(m_root), staged, error, limits));
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// A sparse member claims far more than the archive carries: what it claims is counted.
TEST_F(InstallTest, ASparseMemberCountsItsDeclaredSize)
{
    const int64_t kClaimed = 4LL << 30;
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    archive_write_set_format_pax(a);
    ASSERT_EQ(archive_write_open_filename(a, m_archive.c_str()), ARCHIVE_OK);
    for (const Member& m : goodTree()) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname(e, m.name.c_str());
        archive_entry_set_filetype(e, m.type);
        archive_entry_set_perm(e, m.mode);
        if (m.type == AE_IFLNK)
            archive_entry_set_symlink(e, m.link.c_str());
        archive_entry_set_size(e, m.type == AE_IFREG ? static_cast<la_int64_t>(m.content.size()) : 0);
        archive_write_header(a, e);
        if (m.type == AE_IFREG && !m.content.empty())
            archive_write_data(a, m.content.data(), m.content.size());
        archive_entry_free(e);
    }
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, "Saffrel/bin/huge");
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    archive_entry_set_size(e, kClaimed);
    archive_entry_sparse_add_entry(e, kClaimed - 1, 1);
    ASSERT_EQ(archive_write_header(a, e), ARCHIVE_OK);
    ASSERT_EQ(archive_write_data(a, "x", 1), 1);
    archive_entry_free(e);
    archive_write_close(a);
    archive_write_free(a);
    ASSERT_LT(fs::file_size(m_archive), 4096u);

    std::string staged, error;
    EXPECT_FALSE(update::stageUpdateArchive(m_archive, update::stagingFolderFor(m_root), staged, error));
    EXPECT_EQ(error, "archive too large");
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

TEST_F(InstallTest, TwoRenamePathRollsBackWhenTheSecondRenameFails)
{
    writeArchive(m_archive, goodTree());
    std::string staged, error;
    ASSERT_TRUE(update::verifyAndStageArchive(m_archive, m_root, 0, update::fileSha256(m_archive), staged, error))
        << error;
    update::SInstallHooks hooks;
    hooks.forceTwoRenames = true;
    int calls = 0;
    hooks.rename = [&](const char* from, const char* to) {
        if (++calls == 2) {
            errno = EXDEV;
            return -1;
        }
        return ::rename(from, to);
    };
    EXPECT_FALSE(update::installStagedTree(m_root, staged, error, hooks));
    EXPECT_EQ(calls, 3);   // aside, in (failed), back
    EXPECT_EQ(snapshot(m_root), m_before);

    // Without the failure the two renames install.
    hooks.rename = nullptr;
    ASSERT_TRUE(update::installStagedTree(m_root, staged, error, hooks)) << error;
    EXPECT_EQ(update::readTreeVersion(m_root), "4.1.51.0");
    EXPECT_FALSE(fs::exists(m_root + ".old"));
}

// Without an atomic exchange the old version is moved into a folder the installer makes
// itself: a "<root>.old" of the user's is kept byte for byte whatever happens, and when
// the old version cannot be put back the message says where it is.
TEST_F(InstallTest, TheTwoRenamePathKeepsTheUsersOldFolder)
{
    fs::create_directories(m_root + ".old");
    std::ofstream(m_root + ".old/MY-BACKUP.txt") << "the user's own copy";
    const auto backup = snapshot(m_root + ".old");
    const struct {
        const char* name;
        std::vector<int> failing;   // the rename calls that fail: 1 aside, 2 in, 3 back
        bool installed;
        const char* said;           // in the message
    } rows[] = {
        {"both renames work", {}, true, ""},
        {"the old version cannot move aside", {1}, false, "cannot be moved aside"},
        {"the new version cannot move in", {2}, false, "The previous version is in place."},
        {"nor can the old one move back", {2, 3}, false, "Move it back to"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(m_root);
        writeOwnInstallation(m_root);
        writeArchive(m_archive, goodTree());
        std::string staged, error;
        ASSERT_TRUE(update::verifyAndStageArchive(m_archive, m_root, 0, update::fileSha256(m_archive), staged,
                                                  error))
            << error;
        update::SInstallHooks hooks;
        hooks.forceTwoRenames = true;
        int calls = 0;
        hooks.rename = [&](const char* from, const char* to) {
            if (std::count(row.failing.begin(), row.failing.end(), ++calls)) {
                errno = EXDEV;
                return -1;
            }
            return ::rename(from, to);
        };
        EXPECT_EQ(update::installStagedTree(m_root, staged, error, hooks), row.installed) << error;
        EXPECT_EQ(snapshot(m_root + ".old"), backup);
        EXPECT_NE(error.find(row.said), std::string::npos) << error;
        if (row.installed) {
            EXPECT_EQ(update::readTreeVersion(m_root), "4.1.51.0");
        } else if (fs::exists(m_root)) {
            EXPECT_EQ(snapshot(m_root), m_before);
        } else {
            // The named folder holds the old version whole.
            const size_t at = error.find("it is in ") + 9;
            const std::string kept = error.substr(at, error.find(". Move") - at);
            EXPECT_EQ(snapshot(kept), m_before) << kept;
            fs::rename(kept, m_root);
            fs::remove(fs::path(kept).parent_path());
        }
        update::removeTree(update::stagingFolderFor(m_root));
        std::vector<std::string> beside = besideRoot();
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(beside, std::vector<std::string>({"Saffrel", "Saffrel.old"}));
    }
}

// An archive downloaded and verified earlier, as it lies in the private place: the
// announced hash and size kept beside it.
void keepVerifiedArchive(const std::string& archive, const std::string& root, const std::vector<Member>& tree)
{
    writeArchive(archive, tree);
    std::string staged, error;
    ASSERT_TRUE(update::verifyAndStageArchive(archive, root, fs::file_size(archive), update::fileSha256(archive),
                                              staged, error))
        << error;
    update::removeTree(update::stagingFolderFor(root));
}

// Another installation holds the lock: this one waits, then gives up with a message and
// changes nothing; the lock file, which it did not make, stays.
TEST_F(InstallTest, AnInstallationWaitsForTheOneHoldingTheLock)
{
    keepVerifiedArchive(m_archive, m_root, goodTree("4.1.52.3"));
    const std::string lockPath = update::installLockPathFor(m_root);
    const int held = open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const long wait = update::g_installLockWaitMs;
    update::g_installLockWaitMs = 200;
    std::string error, staged;
    EXPECT_FALSE(update::installUpdate(m_root, m_archive, error));
    EXPECT_NE(error.find("Another Saffrel is installing"), std::string::npos) << error;
    EXPECT_FALSE(update::verifyAndStageKeptArchive(m_archive, m_root, staged, error));
    EXPECT_EQ(snapshot(m_root), m_before);
    EXPECT_TRUE(fs::exists(m_archive));   // sound: kept for a later try

    flock(held, LOCK_UN);
    ASSERT_TRUE(update::installUpdate(m_root, m_archive, error)) << error;
    update::g_installLockWaitMs = wait;
    close(held);
    EXPECT_EQ(update::readTreeVersion(m_root), "4.1.52.3");
    EXPECT_TRUE(fs::exists(lockPath));
}

// Two processes of one user install the same kept archive into one root at once, the
// tree already staged: one installs it, the other finds nothing left; the root ends whole.
TEST_F(InstallTest, TwoProcessesInstallingAtOnce)
{
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(m_root);
        writeOwnInstallation(m_root);
        keepVerifiedArchive(m_archive, m_root, goodTree("4.1.52.3"));
        std::string staged, error;
        ASSERT_TRUE(update::verifyAndStageKeptArchive(m_archive, m_root, staged, error)) << error;
        int start[2], report[2];
        ASSERT_EQ(pipe(start), 0);
        ASSERT_EQ(pipe(report), 0);
        pid_t children[2];
        for (pid_t& child : children) {
            child = fork();
            if (child == 0) {
                char go = 0;
                close(start[1]);
                if (read(start[0], &go, 1) != 1)
                    _exit(2);
                std::string childError;
                const char result = update::installUpdate(m_root, m_archive, childError) ? 'y' : 'n';
                _exit(write(report[1], &result, 1) == 1 ? 0 : 2);
            }
            ASSERT_GT(child, 0);
        }
        close(start[0]);
        close(report[1]);
        ASSERT_EQ(write(start[1], "gg", 2), 2);   // both at once
        close(start[1]);
        std::string results;
        char c = 0;
        while (read(report[0], &c, 1) == 1)
            results += c;
        close(report[0]);
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        std::sort(results.begin(), results.end());
        EXPECT_EQ(results, "ny");   // exactly one success
        EXPECT_EQ(update::readTreeVersion(m_root), "4.1.52.3");
        EXPECT_TRUE(update::holdsOnlyListedEntries(m_root));
        EXPECT_EQ(readFile(m_root + "/bin/saffrel"), kNewProgram);
        EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
    }
}

TEST_F(InstallTest, ProbeOfAnArchiveInThePrivatePlace)
{
    keepVerifiedArchive(m_archive, m_root, goodTree("4.1.52.3"));
    std::string version;
    EXPECT_EQ(VersionUtil::getUpdateFileVersion(m_archive, version, m_root), 0);
    EXPECT_EQ(version, "4.1.52.3");
    // The install then swaps the staged tree in without unpacking again.
    std::string error;
    ASSERT_TRUE(update::installUpdate(m_root, m_archive, error)) << error;
    EXPECT_EQ(update::readTreeVersion(m_root), "4.1.52.3");

    EXPECT_FALSE(fs::exists(update::expectedValuesPath(m_archive)));

    keepVerifiedArchive(m_archive, m_root, goodTree("4.1.52.3"));
    writeArchive(m_archive, {{"Saffrel/../x", AE_IFREG, "x"}});
    EXPECT_EQ(VersionUtil::getUpdateFileVersion(m_archive, version, m_root), 1);
    EXPECT_TRUE(version.empty());
}

// Each use of a kept archive checks it again: one put there without its hash, or changed
// after it was verified, is neither probed nor installed.
TEST_F(InstallTest, AKeptArchiveIsCheckedEachTimeItIsUsed)
{
    struct Row {
        const char* name;
        std::function<void()> spoil;
    };
    const Row rows[] = {
        {"no kept hash", [&] { fs::remove(update::expectedValuesPath(m_archive)); }},
        {"another archive in its place", [&] { writeArchive(m_archive, goodTree("4.1.53.0")); }},
        {"a kept hash that is no hash",
         [&] { std::ofstream(update::expectedValuesPath(m_archive)) << "none 100\n"; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        keepVerifiedArchive(m_archive, m_root, goodTree("4.1.52.3"));
        row.spoil();
        std::string version;
        EXPECT_EQ(VersionUtil::getUpdateFileVersion(m_archive, version, m_root), 1);
        EXPECT_FALSE(fs::exists(m_archive));

        // The staging at exit, when the staged tree is gone, checks it too.
        keepVerifiedArchive(m_archive, m_root, goodTree("4.1.52.3"));
        row.spoil();
        std::string error;
        EXPECT_FALSE(update::installUpdate(m_root, m_archive, error));
        EXPECT_EQ(snapshot(m_root), m_before);
        EXPECT_FALSE(fs::exists(m_archive));
        EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
    }
}

TEST(UpdatePlaces, PrivateArchivePathAndWhoMayUpdate)
{
    const std::string path = update::privateArchivePath(kThisProductId);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path, getAppFolder(kFolderUserData, kThisProductId) + "/update/"
                        + getProductIdentifier(kThisProductId) + ".tar.gz");
    struct stat st {};
    ASSERT_EQ(stat(fs::path(path).parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The shared temporary folder is never where the archive is looked for.
    EXPECT_EQ(path.find(fs::temp_directory_path().string() + "/Saffrel"), std::string::npos);

    EXPECT_EQ(update::installationRootFor("/home/u/apps/Saffrel/bin"), "/home/u/apps/Saffrel");
    EXPECT_EQ(update::installationRootFor("/home/u/build"), "");

    testfiles::TempDir dir;
    const std::string oldHome = std::getenv("HOME");
    setenv("HOME", dir.path().c_str(), 1);
    const std::string root = dir.path() + "/Saffrel";
    writeOwnInstallation(root);
    fs::remove(root + "/share/saffrel/self-update");
    std::string reason;
    EXPECT_FALSE(update::isSelfUpdatable(root, &reason));   // no marker
    std::ofstream(root + "/share/saffrel/self-update");
    EXPECT_TRUE(update::isSelfUpdatable(root, &reason)) << reason;
    fs::remove(root + "/share/saffrel/installed-files");
    EXPECT_FALSE(update::isSelfUpdatable(root, &reason));   // nothing says what is the program's
    writeOwnInstallation(root);
    EXPECT_FALSE(update::isSelfUpdatable("/usr", &reason));   // outside home
    setenv("HOME", oldHome.c_str(), 1);
    EXPECT_FALSE(update::isSelfUpdatable(root, &reason));   // outside this home
}

// A tree that could be moved away but not removed whole only announces new versions.
// Judged by owner and mode bits, so that it holds for root too, as these tests run.
TEST(UpdatePlaces, ATreeThatCannotBeRemovedWholeIsNotUpdated)
{
    testfiles::TempDir dir;
    const std::string oldHome = std::getenv("HOME");
    setenv("HOME", dir.path().c_str(), 1);
    const std::string root = dir.path() + "/Saffrel";
    const struct {
        const char* name;
        std::function<void()> spoil;
        const char* named;
    } rows[] = {
        {"a read-only folder", [&] { fs::permissions(root + "/share/saffrel", fs::perms(0555)); },
         "share/saffrel is read-only"},
        {"a folder that cannot be entered", [&] { fs::permissions(root + "/bin", fs::perms(0600)); },
         "bin is read-only"},
        {"a file of another user", [&] { ASSERT_EQ(lchown((root + "/bin/saffrel").c_str(), 65534, 65534), 0); },
         "bin/saffrel belongs to another user"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeOwnInstallation(root);
        std::string reason;
        EXPECT_TRUE(update::isSelfUpdatable(root, &reason)) << reason;
        row.spoil();
        EXPECT_FALSE(update::isSelfUpdatable(root, &reason));
        EXPECT_NE(reason.find(row.named), std::string::npos) << reason;
        update::removeTree(root);
        EXPECT_FALSE(fs::exists(root));
    }
    setenv("HOME", oldHome.c_str(), 1);
}

// Removing a tree opens up its read-only folders first, but never one reached through a
// link: a staging folder replaced by a link leaves the folder it points to as it was.
TEST(UpdatePlaces, RemovingATreeNeverReachesThroughALink)
{
    testfiles::TempDir dir;
    const std::string outside = dir.path() + "/outside";
    fs::create_directories(outside + "/inner");
    std::ofstream(outside + "/inner/keep") << "kept";
    fs::permissions(outside + "/inner", fs::perms(0555));
    fs::create_directory_symlink(outside, dir.path() + "/link");
    EXPECT_TRUE(update::removeTree(dir.path() + "/link"));
    EXPECT_EQ(fs::status(outside + "/inner").permissions() & fs::perms::all, fs::perms(0555));
    EXPECT_EQ(readFile(outside + "/inner/keep"), "kept");

    fs::create_directories(dir.path() + "/tree/deep");
    fs::create_directory_symlink(outside, dir.path() + "/tree/deep/link");
    fs::permissions(dir.path() + "/tree/deep", fs::perms(0500));
    EXPECT_TRUE(update::removeTree(dir.path() + "/tree"));
    EXPECT_EQ(fs::status(outside + "/inner").permissions() & fs::perms::all, fs::perms(0555));
    EXPECT_EQ(readFile(outside + "/inner/keep"), "kept");
    fs::permissions(outside + "/inner", fs::perms(0755));
}

constexpr uid_t kOrdinaryUser = 65534;   // "nobody"

// Makes folder and everything in it the ordinary user's, when the tests run as root.
void giveToOrdinaryUser(const std::string& folder)
{
    if (getuid() != 0)
        return;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        EXPECT_EQ(lchown(e.path().c_str(), kOrdinaryUser, kOrdinaryUser), 0);
    EXPECT_EQ(lchown(folder.c_str(), kOrdinaryUser, kOrdinaryUser), 0);
}

// Runs body in a child process and returns what it returned, or that and how the child
// ended. prepare runs in the child first.
std::string inChild(const std::function<bool()>& prepare, const std::function<std::string()>& body)
{
    int report[2];
    if (pipe(report) != 0)
        return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        if (!prepare())
            _exit(3);
        const std::string text = body();
        _exit(write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 2);
    }
    close(report[1]);
    std::string text;
    char buf[256];
    for (ssize_t n; (n = read(report[0], buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<size_t>(n));
    close(report[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return text + " (child ended with " + std::to_string(status) + ")";
    return text;
}

// As an ordinary user when the tests run as root, so that mode bits bind as they do for a
// user, with HOME at home.
std::string asOrdinaryUser(const std::string& home, const std::function<std::string()>& body)
{
    return inChild(
        [&] {
            setenv("HOME", home.c_str(), 1);
            return getuid() != 0
                || (setgroups(0, nullptr) == 0 && setgid(kOrdinaryUser) == 0 && setuid(kOrdinaryUser) == 0);
        },
        body);
}

// A staging that fails on this machine's side (here: a file size limit, as a full disk
// would) is no fault of the archive's: the archive stays for a later try and the release is
// not marked as refused.
TEST_F(InstallTest, AStagingFailureOfThisMachineKeepsTheArchive)
{
    std::vector<Member> tree = goodTree();
    tree.push_back({"Saffrel/lib/big.bin", AE_IFREG, std::string(64 << 10, 'z')});
    writeArchive(m_archive, tree);
    const std::string sha = update::fileSha256(m_archive);
    const std::string result = inChild(
        [] {
            const rlimit small{32 << 10, 32 << 10};
            return signal(SIGXFSZ, SIG_IGN) != SIG_ERR && setrlimit(RLIMIT_FSIZE, &small) == 0;
        },
        [&] {
            std::string staged, error;
            return update::verifyAndStageArchive(m_archive, m_root, 0, sha, staged, error) ? "staged" : error;
        });
    EXPECT_NE(result.find("cannot write"), std::string::npos) << result;
    EXPECT_TRUE(fs::exists(m_archive));
    EXPECT_FALSE(update::wasRefusedBefore(m_archive, sha));
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
    std::string staged, error;
    EXPECT_TRUE(update::verifyAndStageArchive(m_archive, m_root, 0, sha, staged, error)) << error;
}

// What an earlier update left in its staging folder (the old tree it could not remove, with
// a read-only folder, or a folder of another user) never blocks the next update.
TEST(UpdatePlaces, AStaleStagingFolderIsClearedForTheNextUpdate)
{
    // Under /tmp: the test's own folders may be closed to other users.
    char base[] = "/tmp/saffrel-stale-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    fs::permissions(base, fs::perms(0755));
    const std::string root = std::string(base) + "/Saffrel";
    const std::string staging = update::stagingFolderFor(root);
    const std::string archive = std::string(base) + "/Saffrel.tar.gz";
    for (const bool othersFolder : {false, true}) {
        SCOPED_TRACE(othersFolder ? "a folder of another user" : "a read-only folder");
        if (othersFolder && getuid() != 0)
            continue;   // needs root to make
        writeOwnInstallation(root);
        writeOwnInstallation(staging + "/Saffrel");
        writeArchive(archive, goodTree("4.1.52.0"));
        const std::string sha = update::fileSha256(archive);
        giveToOrdinaryUser(base);
        fs::permissions(staging + "/Saffrel/share/saffrel", fs::perms(0555));
        if (othersFolder) {
            fs::create_directories(staging + "/Saffrel/lib/root-only");
            std::ofstream(staging + "/Saffrel/lib/root-only/file") << "x";
        }
        const std::string result = asOrdinaryUser(base, [&] {
            std::string staged, error;
            if (!update::verifyAndStageArchive(archive, root, 0, sha, staged, error))
                return error;
            return update::installUpdate(root, archive, error) ? update::readTreeVersion(root) : error;
        });
        EXPECT_EQ(result, "4.1.52.0");
        EXPECT_EQ(update::readTreeVersion(root), "4.1.52.0");
        for (const auto& e : fs::directory_iterator(base)) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name == "Saffrel" || name == ".Quarnex"   // the child's log
                        || (othersFolder && name.rfind(".Saffrel.update.stale-", 0) == 0))
                << name;
        }
        for (const auto& e : fs::directory_iterator(base))
            update::removeTree(e.path().string());
    }
    update::removeTree(base);
}

// The same as an ordinary user at the swap: a folder the user made read-only is not
// replaced, and the message names it; nothing is left beside the installation.
TEST(UpdatePlaces, AReadOnlyFolderIsNamedAndNothingIsReplaced)
{
    char base[] = "/tmp/saffrel-readonly-XXXXXX";
    ASSERT_NE(mkdtemp(base), nullptr);
    fs::permissions(base, fs::perms(0755));
    const std::string root = std::string(base) + "/Saffrel";
    const std::string archive = std::string(base) + "/Saffrel.tar.gz";
    writeOwnInstallation(root);
    writeArchive(archive, goodTree("4.1.52.0"));
    const std::string sha = update::fileSha256(archive);
    giveToOrdinaryUser(base);
    fs::permissions(root + "/share/saffrel", fs::perms(0555));
    const auto before = snapshot(root);
    const std::string result = asOrdinaryUser(base, [&] {
        std::string staged, error;
        if (!update::verifyAndStageArchive(archive, root, 0, sha, staged, error))
            return "staging: " + error;
        return update::installUpdate(root, archive, error) ? std::string("installed") : error;
    });
    EXPECT_NE(result.find("share/saffrel is read-only"), std::string::npos) << result;
    EXPECT_EQ(snapshot(root), before);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(base)) {
        if (e.path().filename() != ".Quarnex")   // the child's log
            names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, std::vector<std::string>({"Saffrel", "Saffrel.tar.gz", "Saffrel.tar.gz.expected"}));
    update::removeTree(base);
}

// A prefix shared with other programs, as ~/.local after "cmake --install --prefix ~/.local"
// and a marker added by hand: it is never replaced, and nothing in it is touched.
TEST(UpdatePlaces, ASharedPrefixIsNeverReplaced)
{
    testfiles::TempDir dir;
    const std::string oldHome = std::getenv("HOME");
    setenv("HOME", dir.path().c_str(), 1);
    const std::string prefix = dir.path() + "/.local";
    writeOwnInstallation(prefix);
    const struct {
        const char* name;
        const char* stranger;
        const char* named;   // what the refusal names
    } rows[] = {{"another program", "bin/other-tool", "bin/other-tool"},
                {"another program's data", "share/other-app/data", "share/other-app"},
                {"a link the program did not make", "lib", "lib"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(prefix);
        writeOwnInstallation(prefix);
        const std::string stranger = prefix + "/" + row.stranger;
        fs::create_directories(fs::path(stranger).parent_path());
        if (std::string(row.name).find("link") != std::string::npos)
            fs::create_directory_symlink("/usr/lib", stranger);
        else
            std::ofstream(stranger) << "not ours";
        const auto before = snapshot(prefix);
        std::string reason;
        EXPECT_FALSE(update::isSelfUpdatable(prefix, &reason));
        EXPECT_NE(reason.find(row.named), std::string::npos) << reason;

        // Even a staged, valid update is not swapped in.
        const std::string archive = dir.file("Saffrel.tar.gz");
        writeArchive(archive, goodTree());
        std::string staged, error;
        ASSERT_TRUE(update::verifyAndStageArchive(archive, prefix, fs::file_size(archive),
                                                  update::fileSha256(archive), staged, error))
            << error;
        EXPECT_FALSE(update::installUpdate(prefix, archive, error));
        EXPECT_EQ(snapshot(prefix), before);
        update::removeTree(update::stagingFolderFor(prefix));
    }
    setenv("HOME", oldHome.c_str(), 1);
}

// The whole download through the transfer layer from the local test site.
class UpdateDownloadTest : public InstallTest {
protected:
    void SetUp() override
    {
        InstallTest::SetUp();
        m_site_root = m_dir.path() + "/site";
        fs::create_directories(m_site_root + "/updates");
        ASSERT_TRUE(m_site.start(m_site_root));
        m_served = m_site_root + "/updates/" + getProductIdentifier(kThisProductId) + ".tar.gz";
        m_path = m_dir.file("private.tar.gz");
        m_ops = defaultInstallerOps(m_site.baseUrl() + "/");
        m_ops.sleep = [](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms / 10); };
    }
    EUpdatePollEnd run(const std::string& sha, std::string& error, const std::atomic<bool>* stop = nullptr)
    {
        m_progress.clear();
        return downloadAndVerifyUpdate(m_ops, kThisProductId, m_path, m_root, sha, "UpdateTest",
                                       [this](int p, uint64_t) { m_progress.push_back(p); }, stop, error);
    }
    std::string m_site_root;
    testsite::CTestSite m_site;
    std::string m_served;
    std::string m_path;
    SInstallerOps m_ops;
    std::vector<int> m_progress;
};

TEST_F(UpdateDownloadTest, DownloadsVerifiesAndStages)
{
    std::vector<Member> tree = goodTree();
    tree.push_back({"Saffrel/lib/big.bin", AE_IFREG, std::string(3 << 20, 'z')});
    writeArchive(m_served, tree);
    m_site.setThrottle(8 << 20);
    std::string error;
    ASSERT_EQ(run(update::fileSha256(m_served), error), EUpdatePollEnd::Finished) << error;
    EXPECT_EQ(update::installerRemoteSize(), fs::file_size(m_served));
    EXPECT_TRUE(update::readTreeVersion(update::stagingFolderFor(m_root) + "/Saffrel") == "4.1.51.0");
    EXPECT_TRUE(fs::exists(m_path));
    ASSERT_TRUE(update::installUpdate(m_root, m_path, error)) << error;
    EXPECT_EQ(update::readTreeVersion(m_root), "4.1.51.0");
}

TEST_F(UpdateDownloadTest, RejectedDownloads)
{
    writeArchive(m_served, goodTree());
    std::string error;
    EXPECT_EQ(run(std::string(64, 'b'), error), EUpdatePollEnd::Failed);   // checksum mismatch
    EXPECT_FALSE(fs::exists(m_path));

    testsite::Fault drop;
    drop.dropAfterBytes = 0;
    m_site.setFault("updates/" + getProductIdentifier(kThisProductId) + ".tar.gz", drop);
    EXPECT_EQ(run("", error), EUpdatePollEnd::Failed);                     // dropped connection
    EXPECT_FALSE(fs::exists(m_path));

    testsite::Fault missing;
    missing.status = 404;
    m_site.setFault("updates/" + getProductIdentifier(kThisProductId) + ".tar.gz", missing);
    EXPECT_EQ(run("", error), EUpdatePollEnd::Failed);
    EXPECT_EQ(snapshot(m_root), m_before);
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

TEST_F(UpdateDownloadTest, AStopEndsTheDownload)
{
    writeArchive(m_served, goodTree());
    std::ofstream(m_served, std::ios::app) << std::string(1 << 20, 'p');   // make it last
    m_site.setThrottle(64 << 10);
    std::atomic<bool> stop{false};
    m_ops.sleep = [&](std::chrono::milliseconds ms) {
        stop = true;
        std::this_thread::sleep_for(ms / 10);
    };
    std::string error;
    EXPECT_EQ(run("", error, &stop), EUpdatePollEnd::Stopped);
    EXPECT_FALSE(fs::exists(m_path));
}

TEST(WhatsNewEntries, Table)
{
    EXPECT_EQ(update::whatsNewEntries("Intro\n-First line\n-Second"), QStringList({"-First line\n", "-Second"}));
    EXPECT_EQ(update::whatsNewEntries("no dash at all"), QStringList());
    EXPECT_EQ(update::whatsNewEntries("-a--b"), QStringList({"-a", "-", "-b"}));
    // The server decides the text: a quarter million dashes make the first 50 entries,
    // and a long entry is cut.
    const QStringList dashes = update::whatsNewEntries(QString(262144, QLatin1Char('-')));
    EXPECT_EQ(dashes.size(), update::kMaxWhatsNewEntries);
    const QStringList longOne = update::whatsNewEntries("-" + QString(100000, QLatin1Char('x')) + "-next");
    ASSERT_EQ(longOne.size(), 2);
    EXPECT_EQ(longOne[0].size(), update::kMaxWhatsNewEntryChars);
    EXPECT_EQ(longOne[1], "-next");
}

// The worker side of a check: text, probe and the decision between panel and "downloaded".
class UpdateCheckJobTest : public UpdateDownloadTest {
protected:
    void serve(const std::string& version, const std::string& sha256 = std::string(64, 'a'))
    {
        const std::string sum = sha256.empty() ? "" : " sha256=\"" + sha256 + "\"";
        const std::string xml =
            "<qel><ver><v>0</v><v>1</v><v>2</v><v" + sum + ">" + version + "</v></ver></qel>";
        gzFile f = gzopen((m_site_root + "/updates/versionx.gz").c_str(), "wb");
        gzwrite(f, xml.data(), static_cast<unsigned>(xml.size()));
        gzclose(f);
        m_site.addText("updates/whats_new/whats_new", "What is new:\n-Faster\n-Smaller");
    }
    update::SUpdateCheckRequest request(bool updatable)
    {
        update::SUpdateCheckRequest r;
        r.programVersion = "4.1.50.628";
        r.toolsBase = m_site.baseUrl() + "/";
        r.installRoot = m_root;
        r.selfUpdatable = updatable;
        r.archivePath = m_path;
        return r;
    }
};

TEST_F(UpdateCheckJobTest, ArchiveAsNewAsTheSiteIsStagedForInstall)
{
    keepVerifiedArchive(m_path, m_root, goodTree("4.1.51.0"));
    serve("4.1.51.0", update::fileSha256(m_path));
    const update::SUpdateCheckResult r = update::runUpdateCheck(request(true));
    ASSERT_TRUE(r.checked);
    EXPECT_TRUE(r.newer);
    EXPECT_EQ(r.whatsNew, "What is new:\n-Faster\n-Smaller");
    EXPECT_TRUE(r.archiveReady);
    EXPECT_EQ(r.archiveVersion, "4.1.51.0");
    std::string error;
    ASSERT_TRUE(update::installUpdate(m_root, m_path, error)) << error;
    EXPECT_EQ(update::readTreeVersion(m_root), "4.1.51.0");
}

TEST_F(UpdateCheckJobTest, OlderArchiveIsDroppedAndSystemInstallsAreNotProbed)
{
    serve("4.1.52.0");
    keepVerifiedArchive(m_path, m_root, goodTree("4.1.51.0"));
    update::SUpdateCheckResult r = update::runUpdateCheck(request(true));
    EXPECT_TRUE(r.newer);
    EXPECT_FALSE(r.archiveReady);
    EXPECT_FALSE(fs::exists(m_path));
    EXPECT_FALSE(fs::exists(update::expectedValuesPath(m_path)));
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));

    // A version announced without its hash is never installed, whatever lies in the
    // private place.
    keepVerifiedArchive(m_path, m_root, goodTree("4.1.52.0"));
    serve("4.1.52.0", "");
    r = update::runUpdateCheck(request(true));
    EXPECT_TRUE(r.newer);
    EXPECT_FALSE(r.archiveReady);
    EXPECT_TRUE(r.sha256.empty());
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
    update::removeArchive(m_path);
    serve("4.1.52.0");

    writeArchive(m_path, goodTree("4.1.52.0"));
    r = update::runUpdateCheck(request(false));
    EXPECT_FALSE(r.archiveReady);
    EXPECT_TRUE(fs::exists(m_path));                     // not looked at
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// A release whose archive matches its hash but cannot be unpacked fails once: the next
// checks only announce it, until the server announces another archive.
TEST_F(UpdateCheckJobTest, AnArchiveRefusedOnceIsNotFetchedAgain)
{
    std::ofstream(m_served, std::ios::binary) << kDamagedGzip;
    serve("4.1.51.0", update::fileSha256(m_served));
    update::SUpdateCheckResult r = update::runUpdateCheck(request(true));
    ASSERT_EQ(r.sha256, update::fileSha256(m_served));
    std::string error;
    EXPECT_EQ(run(r.sha256, error), EUpdatePollEnd::Failed);
    EXPECT_NE(error.find("archive"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_path));

    for (int start = 0; start < 2; ++start) {
        r = update::runUpdateCheck(request(true));
        EXPECT_TRUE(r.newer);
        EXPECT_TRUE(r.sha256.empty());   // only announced
    }

    writeArchive(m_served, goodTree("4.1.51.1"));
    serve("4.1.51.1", update::fileSha256(m_served));
    r = update::runUpdateCheck(request(true));
    EXPECT_EQ(r.sha256, update::fileSha256(m_served));
    ASSERT_EQ(run(r.sha256, error), EUpdatePollEnd::Finished) << error;
}

TEST_F(UpdateCheckJobTest, CurrentVersionFetchesNoText)
{
    serve("4.1.50.628");
    const update::SUpdateCheckResult r = update::runUpdateCheck(request(true));
    EXPECT_TRUE(r.checked);
    EXPECT_FALSE(r.newer);
    EXPECT_EQ(m_site.requestCount("updates/whats_new/whats_new"), 0);
}

} // namespace
