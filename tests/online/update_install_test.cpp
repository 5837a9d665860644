// Update archives: what is refused, where the archive lives, who may update, and a whole
// download and check from the local test site.
#include "online/update_install.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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
#include "update_fixture.h"

namespace fs = std::filesystem;
using namespace updtest;

namespace {

// The whole path for a sound archive. It is verified and staged beside the root without touching
// the root, then installed. The test then checks that modes are narrowed, that inner links are
// kept, that the file list is written, and that the old tree, the staging folder and the archive
// are all gone.
TEST_F(InstallTest, AGoodArchiveIsInstalledAndTheOldTreeGoes)
{
    std::vector<Member> tree = goodTree();
    // A folder open to everyone and a file with set-id bits both arrive with wide modes, and the
    // install must bring each of them down to 0755.
    tree.push_back({"Saffrel/wide/", AE_IFDIR, "", "", 0777});
    tree.push_back({"Saffrel/wide/setid", AE_IFREG, "x", "", 06777});
    // Links through links that stay inside are kept.
    tree.push_back({"Saffrel/lib/libx.so.1.0", AE_IFLNK, "", "libx.so.1", 0777});
    // wide/lib climbs one level to reach lib, and wide/x then passes through wide/lib and lib/..
    // back into lib. Every step stays inside the top folder, so these links are kept, unlike the
    // chains refused in the next test.
    tree.push_back({"Saffrel/wide/lib", AE_IFLNK, "", "../lib", 0777});
    tree.push_back({"Saffrel/wide/x", AE_IFLNK, "", "lib/../lib/libx.so.1.0", 0777});
    writeArchive(m_archive, tree);
    // The hash comes from the file as written and the real size is passed beside it, so both file
    // checks pass and only the member rules decide.
    const std::string sha = update::fileSha256(m_archive);
    std::string staged, error;
    // On success, staged holds the path of the unpacked tree, and readTreeVersion reads the
    // version from there.
    ASSERT_TRUE(update::verifyAndStageArchive(m_archive, m_root, fs::file_size(m_archive), sha, staged, error))
        << error;
    EXPECT_EQ(update::readTreeVersion(staged), "4.1.51.0");
    EXPECT_EQ(snapshot(m_root), m_before);   // nothing changes before the install

    // installUpdate is given the archive path, not the staged folder, and the tree staged just
    // above is what ends up at the root.
    ASSERT_TRUE(update::installUpdate(m_root, m_archive, error)) << error;
    EXPECT_EQ(readFile(m_root + "/bin/saffrel"), kNewProgram);
    // Masking with fs::perms::all leaves out the set-id and sticky bits, so only the nine rwx bits
    // are compared here.
    EXPECT_EQ(fs::status(m_root + "/bin/saffrel").permissions() & fs::perms::all, fs::perms(0755));
    // read_symlink returns the link's target text as written, without following it.
    EXPECT_EQ(fs::read_symlink(m_root + "/lib/libx.so.1"), "libx.so");
    // No set-id bits, and nobody else may write into the program.
    struct stat st {};
    // stat is used here rather than fs::status, so that the set-id bits kept by the 07777 mask are
    // compared as well.
    ASSERT_EQ(stat((m_root + "/wide/setid").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    ASSERT_EQ(stat((m_root + "/wide").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_EQ(update::readTreeVersion(m_root), "4.1.51.0");
    // besideRoot lists what lies in the root's parent folder, and only the root itself may remain
    // there.
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));   // old tree and staging gone
    EXPECT_FALSE(fs::exists(m_archive));
    // The new tree lists what it holds, so the next update may replace it again.
    EXPECT_EQ(readFile(m_root + "/share/saffrel/installed-files"),
              "bin/saffrel\nlib/libx.so\nlib/libx.so.1\nlib/libx.so.1.0\n"
              "share/saffrel/installed-files\nshare/saffrel/self-update\nshare/saffrel/version\n"
              "wide\nwide/lib\nwide/setid\nwide/x\n");
    // Reading wide/x follows every link in its chain down to a regular file, which shows the chain
    // resolves inside the new tree.
    EXPECT_EQ(readFile(m_root + "/wide/x"), "library");
    // Cross-checks that the root holds nothing beyond the list read just above.
    EXPECT_TRUE(update::holdsOnlyListedEntries(m_root));

    // "Restart Now?" starts the installed program.
    ASSERT_TRUE(update::startInstalledProgram(m_root));
    // Polls for the file "started", which the launched program is expected to create. It waits up
    // to 500 rounds of 10 ms, about five seconds, before the check below fails.
    for (int i = 0; i < 500 && !fs::exists(m_root + "/started"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(fs::exists(m_root + "/started"));
}

// One refused case: a label for SCOPED_TRACE and the full member list written into the archive.
struct RejectRow {
    const char* name;
    std::vector<Member> members;
};

// Each malformed archive must fail at verify-and-stage with a message. It must also be deleted,
// leave no staging folder and write nothing outside. Then installUpdate must fail as well, since
// nothing is left to install.
TEST_F(InstallTest, RejectedArchivesLeaveTheOldTreeUntouched)
{
    // with() appends the bad members to a sound tree, so each row fails only because of what it
    // adds.
    auto with = [](std::vector<Member> extra) {
        std::vector<Member> all = goodTree();
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    // Rows built without with() bring a whole list of their own: one lacks the marker, and another
    // makes the top folder itself a link.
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
    // The same archive path is rewritten for each row, and each refusal deletes it, so no row sees
    // the previous row's archive.
    for (const RejectRow& row : rows) {
        SCOPED_TRACE(row.name);
        writeArchive(m_archive, row.members);
        std::string staged, error;
        // A size of 0 is passed here. The swap tests stage sound archives with 0, so 0 alone does
        // not refuse, and only the members decide.
        EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, 0, update::fileSha256(m_archive), staged,
                                                   error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(m_archive));                       // a refused archive is removed
        EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));   // staging gone
        EXPECT_EQ(snapshot(m_root), m_before);
        // Neither file that a traversal member or an absolute member could create may exist after
        // the refusal.
        EXPECT_FALSE(fs::exists("/tmp/evil_absolute"));
        EXPECT_FALSE(fs::exists(m_dir.path() + "/evil"));
        // installUpdate runs with the archive already deleted and no staged tree left.
        EXPECT_FALSE(update::installUpdate(m_root, m_archive, error));
        EXPECT_EQ(snapshot(m_root), m_before);
    }

    // Cut, wrong checksum, wrong size: the file itself is refused.
    writeArchive(m_archive, goodTree());
    // The archive is rewritten as its first half, a cut gzip stream. The hash is taken from the
    // cut file, so only the cut itself can refuse it.
    const std::string whole = readFile(m_archive);
    std::ofstream(m_archive, std::ios::binary) << whole.substr(0, whole.size() / 2);
    std::string staged, error;
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, 0, update::fileSha256(m_archive), staged, error));
    writeArchive(m_archive, goodTree());
    // A well-formed hash string that differs from the file's own hash.
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, 0, std::string(64, '0'), staged, error));
    writeArchive(m_archive, goodTree());
    // The announced size is one byte more than the file holds, and that mismatch alone refuses the
    // file.
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, fs::file_size(m_archive) + 1,
                                               update::fileSha256(m_archive), staged, error));
    // No announced hash, or a malformed one: a sound archive is refused all the same.
    for (const std::string& sha : {std::string(), std::string("abc"), std::string(64, 'G')}) {
        // A fresh archive is written for each hash, because the previous refusal deleted it. "abc"
        // is malformed by its length, and 64 'G's by their characters, since G is not a hex digit.
        writeArchive(m_archive, goodTree());
        EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, fs::file_size(m_archive), sha, staged,
                                                   error));
        EXPECT_FALSE(fs::exists(m_archive));
    }
    // After every refusal above, the root and its parent are still as they began.
    EXPECT_EQ(snapshot(m_root), m_before);
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// A damaged gzip stream for which the archive library reports a fatal error without a text.
const std::string kDamagedGzip("\x1f\x8b\x08\x00\x00\x00\x93\x00\x01\xe8\x03\x10", 12);

// The hash and size kept beside an archive, as after a download that matched them.
void keepWithExpectedValues(const std::string& archive, const std::string& content)
{
    // The content is written raw, and then "<hash> <size>" of that file goes into the file at
    // expectedValuesPath. A kept archive is checked against that pair.
    std::ofstream(archive, std::ios::binary) << content;
    std::ofstream(update::expectedValuesPath(archive))
        << update::fileSha256(archive) << " " << content.size() << "\n";
}

// An archive that matches its announced hash but cannot be unpacked: refused with a reason,
// and removed with everything kept beside it, whether it was just downloaded or kept.
TEST_F(InstallTest, ADamagedArchiveIsRefusedAndRemoved)
{
    // The damaged stream is given its true size and hash, so it passes the file checks and fails
    // only when it is unpacked.
    std::ofstream(m_archive, std::ios::binary) << kDamagedGzip;
    std::string staged, error;
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, kDamagedGzip.size(),
                                               update::fileSha256(m_archive), staged, error));
    EXPECT_NE(error.find("archive"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_archive));
    // The expected-values file next to the archive is removed together with it.
    EXPECT_FALSE(fs::exists(update::expectedValuesPath(m_archive)));
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));

    // Kept from an earlier run: the probe at start and the installation at exit.
    for (int use = 0; use < 2; ++use) {
        // Use 0 is the probe at start and use 1 the install at exit. Each pass rebuilds the kept
        // pair, because the previous pass removed it.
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

// An archive whose tree lacks the program's own folder is the archive's fault: it is
// refused and removed like any broken archive, not kept to be tried again at every start.
TEST_F(InstallTest, AnArchiveWithoutTheProgramsFolderIsRefusedAndRemoved)
{
    // Unlike goodTree, this tree holds only the top folder and the program binary.
    writeArchive(m_archive, {{"Saffrel/", AE_IFDIR, "", "", 0755},
                             {"Saffrel/bin/saffrel", AE_IFREG, kNewProgram, "", 0755}});
    std::string staged, error;
    EXPECT_FALSE(update::verifyAndStageArchive(m_archive, m_root, fs::file_size(m_archive),
                                               update::fileSha256(m_archive), staged, error));
    // The reason must contain "lacks", and the archive and its expected values are then removed as
    // for any broken archive.
    EXPECT_NE(error.find("lacks"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_archive));
    EXPECT_FALSE(fs::exists(update::expectedValuesPath(m_archive)));
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// Each limit is tested alone, on goodTree plus 30 one-byte files. A cap of 20 entries or of 10
// bytes is below what this tree holds, since the 30 extra files alone are 30 entries and 30 bytes.
TEST_F(InstallTest, LimitsOnEntriesAndSize)
{
    std::vector<Member> many = goodTree();
    for (int i = 0; i < 30; ++i)
        many.push_back({"Saffrel/f" + std::to_string(i), AE_IFREG, "x"});
    writeArchive(m_archive, many);
    std::string staged, error;
    update::SArchiveLimits limits;
    limits.maxEntries = 20;
    // stageUpdateArchive takes no hash or size, so only the limit passed in can refuse here.
    EXPECT_FALSE(update::stageUpdateArchive(m_archive, update::stagingFolderFor(m_root), staged, error, limits));
    // The limits are reset to their defaults, so the entry cap no longer applies while the byte
    // cap is tested.
    limits = update::SArchiveLimits();
    limits.maxTotalBytes = 10;
    EXPECT_FALSE(update::stageUpdateArchive(m_archive, update::stagingFolderFor(m_root), staged, error, limits));
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// A sparse member claims far more than the archive carries: what it claims is counted.
TEST_F(InstallTest, ASparseMemberCountsItsDeclaredSize)
{
    // 4 GiB, shifted as a long long so that the value does not overflow int.
    const int64_t kClaimed = 4LL << 30;
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    // The pax format can record a sparse map, so the member can declare 4 GiB while the archive
    // stores only one data byte.
    archive_write_set_format_pax(a);
    ASSERT_EQ(archive_write_open_filename(a, m_archive.c_str()), ARCHIVE_OK);
    writeMembers(a, goodTree());
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, "Saffrel/bin/huge");
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_perm(e, 0644);
    archive_entry_set_size(e, kClaimed);
    // One sparse run of a single byte at the last offset, so the member carries 1 byte of data but
    // declares kClaimed bytes.
    archive_entry_sparse_add_entry(e, kClaimed - 1, 1);
    ASSERT_EQ(archive_write_header(a, e), ARCHIVE_OK);
    ASSERT_EQ(archive_write_data(a, "x", 1), 1);
    archive_entry_free(e);
    archive_write_close(a);
    archive_write_free(a);
    // The file on disk stays under 4 KiB, so only the declared size can exceed the limit.
    ASSERT_LT(fs::file_size(m_archive), 4096u);

    std::string staged, error;
    // Called with the default limits: the declared size alone must trip them, with exactly this
    // reason.
    EXPECT_FALSE(update::stageUpdateArchive(m_archive, update::stagingFolderFor(m_root), staged, error));
    EXPECT_EQ(error, "archive too large");
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// An archive verified and kept earlier is probed at start. The probe returns 0 and the tree's
// version, and the install then uses what was staged.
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

    // The expected-values file goes away together with the installed archive.
    EXPECT_FALSE(fs::exists(update::expectedValuesPath(m_archive)));

    // A verified archive is kept and then overwritten with a traversal member, while the kept
    // values stay as they were. The probe must answer 1 and leave version empty.
    keepVerifiedArchive(m_archive, m_root, goodTree("4.1.52.3"));
    writeArchive(m_archive, {{"Saffrel/../x", AE_IFREG, "x"}});
    EXPECT_EQ(VersionUtil::getUpdateFileVersion(m_archive, version, m_root), 1);
    EXPECT_TRUE(version.empty());
}

// Each use of a kept archive checks it again: one put there without its hash, or changed
// after it was verified, is neither probed nor installed.
TEST_F(InstallTest, AKeptArchiveIsCheckedEachTimeItIsUsed)
{
    // One way to spoil a kept archive after it was verified.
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
    // Each row runs twice, first through the probe at start and then through installUpdate at
    // exit. Both must refuse and delete the archive.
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
        // The root is untouched, even though a verified copy of the same tree had been kept a
        // moment before.
        EXPECT_EQ(snapshot(m_root), m_before);
        EXPECT_FALSE(fs::exists(m_archive));
        EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
    }
}

// Where the kept archive lives, which folder counts as an installation root, and which roots may
// update themselves.
TEST(UpdatePlaces, PrivateArchivePathAndWhoMayUpdate)
{
    const std::string path = update::privateArchivePath(kThisProductId);
    ASSERT_FALSE(path.empty());
    // The path is the user data folder, then "/update/", then the product identifier, then
    // ".tar.gz".
    EXPECT_EQ(path, getAppFolder(kFolderUserData, kThisProductId) + "/update/"
                        + getProductIdentifier(kThisProductId) + ".tar.gz");
    struct stat st {};
    ASSERT_EQ(stat(fs::path(path).parent_path().c_str(), &st), 0);
    // The update folder must be private to the user: mode 0700, with every group and other bit
    // clear.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The shared temporary folder is never where the archive is looked for.
    EXPECT_EQ(path.find(fs::temp_directory_path().string() + "/Saffrel"), std::string::npos);

    // The parent of an installation's bin folder is its root, and a folder outside any
    // installation gives an empty root.
    EXPECT_EQ(update::installationRootFor("/home/u/apps/Saffrel/bin"), "/home/u/apps/Saffrel");
    EXPECT_EQ(update::installationRootFor("/home/u/build"), "");

    testfiles::TempDir dir;
    // HOME points at the temporary folder, so the root under it counts as inside home. It is
    // restored before the last check.
    const std::string oldHome = std::getenv("HOME");
    setenv("HOME", dir.path().c_str(), 1);
    const std::string root = dir.path() + "/Saffrel";
    // The checks below need, in turn, the marker, the file list and a root inside HOME.
    writeOwnInstallation(root);
    fs::remove(root + "/share/saffrel/self-update");
    std::string reason;
    EXPECT_FALSE(update::isSelfUpdatable(root, &reason));   // no marker
    // Creating an empty file is enough to serve as the marker.
    std::ofstream(root + "/share/saffrel/self-update");
    EXPECT_TRUE(update::isSelfUpdatable(root, &reason)) << reason;
    fs::remove(root + "/share/saffrel/installed-files");
    EXPECT_FALSE(update::isSelfUpdatable(root, &reason));   // nothing says what is the program's
    // The installation is rebuilt so the file list is back before the checks that rest on HOME.
    writeOwnInstallation(root);
    EXPECT_FALSE(update::isSelfUpdatable("/usr", &reason));   // outside home
    setenv("HOME", oldHome.c_str(), 1);
    // With HOME restored, the same root is no longer inside home.
    EXPECT_FALSE(update::isSelfUpdatable(root, &reason));   // outside this home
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
    // named is the text the refusal must contain: the foreign file, the top folder of a foreign
    // tree, or the link.
    const struct {
        const char* name;
        const char* stranger;
        const char* named;   // what the refusal names
    } rows[] = {{"another program", "bin/other-tool", "bin/other-tool"},
                {"another program's data", "share/other-app/data", "share/other-app"},
                {"a link the program did not make", "lib", "lib"}};
    // Each row rebuilds the prefix from scratch and adds one entry the program did not make.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(prefix);
        writeOwnInstallation(prefix);
        const std::string stranger = prefix + "/" + row.stranger;
        fs::create_directories(fs::path(stranger).parent_path());
        // Rows whose name contains "link" get a folder link to /usr/lib, and the others get a
        // small file.
        if (std::string(row.name).find("link") != std::string::npos)
            fs::create_directory_symlink("/usr/lib", stranger);
        else
            std::ofstream(stranger) << "not ours";
        // The snapshot is taken with the stranger in place, so the checks below cover the stranger
        // too.
        const auto before = snapshot(prefix);
        std::string reason;
        EXPECT_FALSE(update::isSelfUpdatable(prefix, &reason));
        EXPECT_NE(reason.find(row.named), std::string::npos) << reason;

        // Even a staged, valid update is not swapped in.
        const std::string archive = dir.file("Saffrel.tar.gz");
        writeArchive(archive, goodTree());
        std::string staged, error;
        // Staging is still allowed, because it writes beside the prefix. The refusal comes at the
        // swap.
        ASSERT_TRUE(update::verifyAndStageArchive(archive, prefix, fs::file_size(archive),
                                                  update::fileSha256(archive), staged, error))
            << error;
        EXPECT_FALSE(update::installUpdate(prefix, archive, error));
        EXPECT_EQ(snapshot(prefix), before);
        // The staging folder is cleared, so the next row stages afresh.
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
        // The test site serves files from m_dir/site. m_served is where the archive lies on the
        // site, and m_path is where the download lands.
        m_site_root = m_dir.path() + "/site";
        fs::create_directories(m_site_root + "/updates");
        ASSERT_TRUE(m_site.start(m_site_root));
        m_served = m_site_root + "/updates/" + getProductIdentifier(kThisProductId) + ".tar.gz";
        m_path = m_dir.file("private.tar.gz");
        m_ops = defaultInstallerOps(m_site.baseUrl() + "/");
        // The waits in the download are cut to a tenth, so they stay short in tests.
        m_ops.sleep = [](std::chrono::milliseconds ms) { std::this_thread::sleep_for(ms / 10); };
    }
    // Clears the progress record and runs the whole download and check with these ops, the given
    // hash and stop flag. Each progress value is appended to m_progress.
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
    // The site is throttled to 8 << 20, that is 8 MiB.
    m_site.setThrottle(8 << 20);
    std::string error;
    // Finished leaves the staged tree under stagingFolderFor(m_root)/Saffrel and the archive at
    // m_path, ready for installUpdate.
    ASSERT_EQ(run(update::fileSha256(m_served), error), EUpdatePollEnd::Finished) << error;
    // The remote size the transfer saw equals the served file's size.
    EXPECT_EQ(update::installerRemoteSize(), fs::file_size(m_served));
    EXPECT_TRUE(update::readTreeVersion(update::stagingFolderFor(m_root) + "/Saffrel") == "4.1.51.0");
    EXPECT_TRUE(fs::exists(m_path));
    ASSERT_TRUE(update::installUpdate(m_root, m_path, error)) << error;
    EXPECT_EQ(update::readTreeVersion(m_root), "4.1.51.0");
}

// Three failing downloads in a row. None leaves a file at m_path, and the root stays as before.
TEST_F(UpdateDownloadTest, RejectedDownloads)
{
    writeArchive(m_served, goodTree());
    std::string error;
    // A hash of 64 'b' characters is well formed but is not the served file's hash.
    EXPECT_EQ(run(std::string(64, 'b'), error), EUpdatePollEnd::Failed);   // checksum mismatch
    EXPECT_FALSE(fs::exists(m_path));

    testsite::Fault drop;
    drop.dropAfterBytes = 0;
    m_site.setFault("updates/" + getProductIdentifier(kThisProductId) + ".tar.gz", drop);
    EXPECT_EQ(run("", error), EUpdatePollEnd::Failed);                     // dropped connection
    EXPECT_FALSE(fs::exists(m_path));

    testsite::Fault missing;
    // A 404 status on the archive's path.
    missing.status = 404;
    m_site.setFault("updates/" + getProductIdentifier(kThisProductId) + ".tar.gz", missing);
    EXPECT_EQ(run("", error), EUpdatePollEnd::Failed);
    EXPECT_EQ(snapshot(m_root), m_before);
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// The first wait the download makes raises the stop flag, so it must end Stopped and leave no
// file.
TEST_F(UpdateDownloadTest, AStopEndsTheDownload)
{
    writeArchive(m_served, goodTree());
    // 1 MiB of padding after the gzip data makes the transfer long enough to reach a wait.
    std::ofstream(m_served, std::ios::app) << std::string(1 << 20, 'p');   // make it last
    m_site.setThrottle(64 << 10);
    std::atomic<bool> stop{false};
    // Replaces the sleep set in SetUp: it raises stop first, then waits a tenth.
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
    // Text before the first dash is dropped. Each entry starts with its dash and keeps its line
    // break.
    EXPECT_EQ(update::whatsNewEntries("Intro\n-First line\n-Second"), QStringList({"-First line\n", "-Second"}));
    EXPECT_EQ(update::whatsNewEntries("no dash at all"), QStringList());
    // Two dashes in a row give an entry that is the dash alone: "-a", "-" and "-b".
    EXPECT_EQ(update::whatsNewEntries("-a--b"), QStringList({"-a", "-", "-b"}));
    // The server decides the text: a quarter million dashes make the first 50 entries,
    // and a long entry is cut.
    const QStringList dashes = update::whatsNewEntries(QString(262144, QLatin1Char('-')));
    EXPECT_EQ(dashes.size(), update::kMaxWhatsNewEntries);
    // An entry of one dash and 100000 x's is cut to kMaxWhatsNewEntryChars, and the next entry
    // still follows whole.
    const QStringList longOne = update::whatsNewEntries("-" + QString(100000, QLatin1Char('x')) + "-next");
    ASSERT_EQ(longOne.size(), 2);
    EXPECT_EQ(longOne[0].size(), update::kMaxWhatsNewEntryChars);
    EXPECT_EQ(longOne[1], "-next");
}

// The worker side of a check: text, probe and the decision between panel and "downloaded".
class UpdateCheckJobTest : public UpdateDownloadTest {
protected:
    // Writes the gzip version feed and the what's-new text. Only the last <v> carries the version,
    // with a sha256 attribute unless sha256 is empty. The default of 64 'a' characters is well
    // formed but matches no archive here.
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

// The kept archive has the site's version and its announced hash, so the check marks it ready and
// it installs.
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
    // The version is announced without a hash, so the result carries no hash and the kept archive
    // is not made ready.
    serve("4.1.52.0", "");
    r = update::runUpdateCheck(request(true));
    EXPECT_TRUE(r.newer);
    EXPECT_FALSE(r.archiveReady);
    EXPECT_TRUE(r.sha256.empty());
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
    // The kept archive is removed, and the feed is served again with a hash for the next part.
    update::removeArchive(m_path);
    serve("4.1.52.0");

    writeArchive(m_path, goodTree("4.1.52.0"));
    // Not self-updatable: the archive at m_path is not probed and stays as written.
    r = update::runUpdateCheck(request(false));
    EXPECT_FALSE(r.archiveReady);
    EXPECT_TRUE(fs::exists(m_path));                     // not looked at
    EXPECT_EQ(besideRoot(), std::vector<std::string>({"Saffrel"}));
}

// A release whose archive matches its hash but cannot be unpacked fails once: the next
// checks only announce it, until the server announces another archive.
TEST_F(UpdateCheckJobTest, AnArchiveRefusedOnceIsNotFetchedAgain)
{
    // The damaged stream is served with its true hash announced, so the check hands the hash out
    // and the download fails only at unpacking.
    std::ofstream(m_served, std::ios::binary) << kDamagedGzip;
    serve("4.1.51.0", update::fileSha256(m_served));
    update::SUpdateCheckResult r = update::runUpdateCheck(request(true));
    ASSERT_EQ(r.sha256, update::fileSha256(m_served));
    std::string error;
    EXPECT_EQ(run(r.sha256, error), EUpdatePollEnd::Failed);
    EXPECT_NE(error.find("archive"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_path));

    // Two later checks, as at two starts, still announce the release but give no hash, so nothing
    // is fetched again.
    for (int start = 0; start < 2; ++start) {
        r = update::runUpdateCheck(request(true));
        EXPECT_TRUE(r.newer);
        EXPECT_TRUE(r.sha256.empty());   // only announced
    }

    // A different archive with a new hash counts as another release and is offered again.
    writeArchive(m_served, goodTree("4.1.51.1"));
    serve("4.1.51.1", update::fileSha256(m_served));
    r = update::runUpdateCheck(request(true));
    EXPECT_EQ(r.sha256, update::fileSha256(m_served));
    ASSERT_EQ(run(r.sha256, error), EUpdatePollEnd::Finished) << error;
}

TEST_F(UpdateCheckJobTest, CurrentVersionFetchesNoText)
{
    // The feed announces the running version exactly, so the check finds nothing newer and never
    // requests the what's-new text.
    serve("4.1.50.628");
    const update::SUpdateCheckResult r = update::runUpdateCheck(request(true));
    EXPECT_TRUE(r.checked);
    EXPECT_FALSE(r.newer);
    EXPECT_EQ(m_site.requestCount("updates/whats_new/whats_new"), 0);
}

} // namespace
