// The swap of a staged tree into the installation: the path without an atomic exchange,
// the lock between two installations, and trees the user cannot have replaced whole.
#include "online/update_install.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "killed_install.h"
#include "online/update_archive.h"
#include "temp_dir.h"
#include "update_fixture.h"

namespace fs = std::filesystem;
using namespace updtest;

namespace {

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
            // The next start puts it back and removes the folder it was kept in.
            EXPECT_EQ(update::finishInterruptedSwap(m_root), m_root);
            EXPECT_EQ(snapshot(m_root), m_before);
        }
        update::removeTree(update::stagingFolderFor(m_root));
        std::vector<std::string> beside = besideRoot();
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(beside, std::vector<std::string>({"Saffrel", "Saffrel.old"}));
    }
}

// An installation without an atomic exchange, stopped by its rename hook right before its
// second move (the old version moved aside, the root missing) or right after it, and
// killed there. The next installation, or the next start (of the new version at the root,
// or of the old one from the folder it was moved into), finishes or undoes that swap:
// the root is whole again and the folder, the record and the lock file the killed
// installation made are gone.
TEST_F(InstallTest, ASwapKilledAtItsRenamesIsFinishedOrUndoneLater)
{
    enum Next { kInstall, kStartAtRoot, kStartAside };
    const struct {
        const char* name;
        bool afterBoth;   // stopped after the second move, else before it
        Next next;
        const char* version;   // at the root in the end
    } rows[] = {
        {"between the moves, then an installation", false, kInstall, "4.1.52.3"},
        {"between the moves, then the old version started from where it lies", false, kStartAside, "4.1.50.628"},
        {"after the moves, then a start of the new version", true, kStartAtRoot, "4.1.52.3"},
        {"after the moves, then an installation", true, kInstall, "4.1.52.3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        update::removeTree(m_dir.path() + "/apps");
        writeOwnInstallation(m_root);
        keepVerifiedArchive(m_archive, m_root, goodTree("4.1.52.3"));
        std::string staged, error;
        ASSERT_TRUE(update::verifyAndStageKeptArchive(m_archive, m_root, staged, error)) << error;
        ASSERT_TRUE(killedinstall::killAtSecondMove(m_root, m_archive, row.afterBoth, error)) << error;
        EXPECT_EQ(fs::exists(m_root), row.afterBoth);

        switch (row.next) {
        case kInstall:
            EXPECT_TRUE(update::installUpdate(m_root, m_archive, error)) << error;
            break;
        case kStartAtRoot:
            EXPECT_EQ(update::finishInterruptedSwap(m_root), m_root);
            break;
        case kStartAside: {
            std::string asideCopy;
            for (const auto& e : fs::directory_iterator(m_dir.path() + "/apps")) {
                if (e.path().filename().string().rfind("Saffrel.previous-", 0) == 0)
                    asideCopy = e.path().string() + "/Saffrel";
            }
            ASSERT_TRUE(fs::exists(asideCopy + "/bin/saffrel"));
            EXPECT_EQ(update::finishInterruptedSwap(asideCopy), m_root);
            break;
        }
        }
        EXPECT_EQ(update::readTreeVersion(m_root), row.version);
        if (row.next == kStartAside) {
            EXPECT_EQ(snapshot(m_root), m_before);   // put back whole
        }
        // Left: the root and, until the next staging, what was staged for it.
        for (const std::string& name : besideRoot()) {
            EXPECT_TRUE(name == "Saffrel" || name == ".Saffrel.update") << name;
        }
    }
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

} // namespace
