// Where an update goes and how it is put in place: the installation root, whether this
// user may update it, the private archive path, verification of a downloaded archive into
// a staging folder beside the root, and the swap that keeps the old tree on any failure.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace update {

// The folder above the executable's bin/ folder; empty when exeDir is not named "bin".
std::string installationRootFor(const std::string& executableDir);

// True when root lies under the user's home, belongs to the user, is writable with its
// parent, carries the self-update marker, holds nothing but the entries its list of
// installed files names and can be replaced whole. reason says why not.
bool isSelfUpdatable(const std::string& root, std::string* reason = nullptr);

// True when everything under root (links not followed) is the user's and every folder
// in it carries the owner's read, write and search bits, so that the tree can be moved
// away and removed whole; reason names the first entry that cannot.
bool canBeReplacedWhole(const std::string& root, std::string* reason = nullptr);

// The archive's private place: the product's configuration folder + "/update/" +
// identifier + ".tar.gz". The "update" folder is made with mode 0700; empty when it is
// a link or not the user's.
std::string privateArchivePath(int productId);

// The staging folder beside root (same file system): "<parent>/.<name>.update".
std::string stagingFolderFor(const std::string& root);

// True for 64 lower-case hex digits, as the update description announces a SHA-256.
bool isWellFormedSha256(const std::string& text);

// The lock file of installations into root, beside it: "<parent>/.<name>.update.lock".
// It is made when missing and removed by the installation that made it, or, when that one
// was killed in its swap, by the one that finishes the swap.
std::string installLockPathFor(const std::string& root);
extern long g_installLockWaitMs;   // how long an installation waits for another: 30 s
// True when what lies at root's lock file can never serve as the lock (a link, a folder, a
// FIFO, a file of another user or one this user may not open): waiting or fetching the
// update again changes nothing until someone removes it. error says what is wrong.
bool installLockUnusable(const std::string& root, std::string* error = nullptr);

// Where the announced SHA-256 and the verified size of an archive are kept: beside it.
std::string expectedValuesPath(const std::string& archive);
// Removes the archive and the expected values kept beside it.
void removeArchive(const std::string& archive);

// True when an archive with this announced SHA-256 matched it and still could not be
// unpacked: the release is then only announced, not fetched again at every start.
bool wasRefusedBefore(const std::string& archive, const std::string& sha256);

// True the first time a lasting failure (installLockUnusable) of the release with this
// SHA-256 is to be told (empty: the hash kept beside the archive); it is recorded beside
// the archive, so later starts stay quiet about it until another release comes.
bool firstTellingOfRelease(const std::string& archive, const std::string& sha256);

// Removes the staging folder of root and the archive with its kept values.
void dropStagedUpdate(const std::string& root, const std::string& archive);

// Checks a downloaded archive: exactly expectedSize bytes (when not 0), the announced
// SHA-256 (required: an archive without one is refused), and a clean unpack into a fresh
// staging folder beside root, which records the archive's hash beside the tree. The hash
// and size are kept beside the archive for every later use. On failure the archive, its
// kept values and the staging folder are removed and error says why; an archive that
// matched its hash and could not be unpacked is remembered (wasRefusedBefore). The
// installation lock of root is held throughout; when it cannot be taken, a sound archive
// is kept with its values for a later start.
bool verifyAndStageArchive(const std::string& archive, const std::string& root, uint64_t expectedSize,
                           const std::string& sha256, std::string& stagedTree, std::string& error);

// The same for an archive found again in the private place: checked against the values
// kept beside it, and refused (removed) when they are missing.
bool verifyAndStageKeptArchive(const std::string& archive, const std::string& root, std::string& stagedTree,
                               std::string& error);

// Test seams of the swap: force the two-rename path, and replace rename itself.
struct SInstallHooks {
    bool forceTwoRenames = false;
    std::function<int(const char* from, const char* to)> rename;
};

// Puts the staged tree at root, under the installation lock. Uses an atomic exchange
// where the file system offers it, else moves root into a folder made under a new name
// beside it ("<root>.previous-XXXXXX") and the staged tree to root, moving it back on any
// failure. Only then is the old tree removed; nothing else beside root is touched. A root
// holding anything its list of installed files does not name, or that cannot be replaced
// whole, is refused and left untouched. error is a sentence for the user; when the old
// version could not be put back it names where it is. A swap of an earlier installation
// that was killed is finished or undone first (finishInterruptedSwap).
bool installStagedTree(const std::string& root, const std::string& stagedTree, std::string& error,
                       const SInstallHooks& hooks = SInstallHooks());

// The install step, under the installation lock: the staged tree of this archive (staged
// again from the archive, checked against its kept values, when missing or unpacked from
// another archive) is swapped in; then the old tree, the staging folder and the archive
// are removed. An archive no newer than the version in place is removed without a swap,
// and that counts as success. A second installation into the same root waits for the first
// and then finds nothing left to install.
bool installUpdate(const std::string& root, const std::string& archive, std::string& error,
                   const SInstallHooks& hooks = SInstallHooks());

// An installation killed while it swapped leaves a record beside the root: this finishes
// or undoes that swap under the lock, putting the old version back when the root is
// missing and removing the folder and the lock file that installation made. root may be
// the old version's own folder inside "<root>.previous-XXXXXX", as when that copy is
// started. Returns the root the program now lies in. Without a record nothing is done and
// no lock taken.
std::string finishInterruptedSwap(const std::string& root);

} // namespace update

class VersionUtil {
public:
    // Stages an archive found in the private place beside root and reads its version.
    // 0 on success, 1 when the archive is refused (it is then removed).
    static int getUpdateFileVersion(const std::string& archive, std::string& version, const std::string& root);
};
