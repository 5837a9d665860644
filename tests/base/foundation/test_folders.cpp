/*
 * Tests the folder and file helpers against the real HOME and temporary folder: path joining,
 * per-user app folders and their permissions, resource and executable locations, exclusive
 * temporary files, moving files, gzip output and tar archiving of hostile names. Small local
 * helpers check existence and permission bits. The gzip and tar results are checked with the
 * external gzip and tar programs through runProgram, so these tests need both on PATH.
 */
#include "foundation/folders.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "test_files.h"

#include "foundation/process.h"

namespace {

using testfiles::readFile;
using testfiles::tempFolder;
using testfiles::writeFile;

// Assumes HOME is set; the expected app folders are built from it.
std::string home()
{
    return getenv("HOME");
}




bool exists(const std::string& path)
{
    // F_OK tests existence only and follows symbolic links.
    return access(path.c_str(), F_OK) == 0;
}

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    // If stat fails, st stays zeroed and the result is 0, so a permission expectation fails
    // instead of reading garbage.
    stat(path.c_str(), &st);
    // The 0777 mask keeps only the permission bits and drops the file type and the setuid, setgid
    // and sticky bits.
    return st.st_mode & 0777;
}

} // namespace

TEST(Folders, JoinPath)
{
    // Exactly one slash joins the parts: "x/" and "/y" collapse to "x/y", and an empty first part
    // yields "y" without a leading slash.
    EXPECT_EQ("x/y", joinPath("x", "y"));
    EXPECT_EQ("x/y", joinPath("x/", "/y"));
    EXPECT_EQ("y", joinPath("", "/y"));
    EXPECT_EQ("x/y", joinPath("x", "/y"));
}

TEST(Folders, AppFoldersFollowHomeAndAreCreatedPrivate)
{
    const std::string maker = home() + "/.Quarnex";
    // Product -1 gives the maker folder itself, and product 3 gives its subfolder, which must be
    // created with mode 0700. The logs folder is created as well, and folder kind 1 is answered
    // with ".".
    EXPECT_EQ(maker, getAppFolder(kFolderUserData, -1));
    EXPECT_EQ(maker + "/Saffrel", getAppFolder(kFolderUserData, 3));
    EXPECT_EQ(0700u, modeOf(maker + "/Saffrel"));
    EXPECT_EQ(maker + "/logs", getAppFolder(kFolderLogs, -1));
    EXPECT_TRUE(exists(maker + "/logs"));
    EXPECT_EQ(".", getAppFolder(1, -1));
}

TEST(Folders, ResourcesBesideTheExecutable)
{
    EXPECT_EQ(getenv("SAFFREL_SHARE_DIR"), getAppFolder(kFolderResources, -1));
    EXPECT_FALSE(getExecutableDir().empty());
    EXPECT_TRUE(exists(getExecutableDir()));
}

TEST(Folders, DefaultOutputFolderIsUnderHome)
{
    const std::string folder = defaultOutputFolder();
    // rfind with position 0 is a starts-with test. The second check rules out HOME itself.
    EXPECT_EQ(0u, folder.rfind(home() + "/", 0)) << folder;
    EXPECT_NE(home(), folder);
}

TEST(Folders, TempFilesAreCreatedExclusively)
{
    const QString a = makeTempFilePath(".jpg");
    const QString b = makeTempFilePath(".jpg");
    ASSERT_FALSE(a.isEmpty());
    // Two calls must give distinct names, and the file must already exist with mode 0600, not just
    // be named.
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.endsWith(".jpg"));
    EXPECT_TRUE(exists(a.toStdString()));
    EXPECT_EQ(0600u, modeOf(a.toStdString()));
}

TEST(Folders, AMissingTempFolderFallsBackToTheSystemOne)
{
    const char* saved = getenv("TMPDIR");
    const std::string before = saved ? saved : "";
    setenv("TMPDIR", "/nonexistent/saffrel-temp", 1);
    const QString path = makeTempFilePath(".jpg");
    // TMPDIR is restored before any assertion, so a failing ASSERT cannot leave the bogus folder
    // set for later tests.
    if (saved)
        setenv("TMPDIR", before.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(path.startsWith("/tmp/")) << path.toStdString();
    EXPECT_TRUE(exists(path.toStdString()));
    std::remove(path.toLocal8Bit().constData());
}

TEST(Folders, FileNameFromPath)
{
    // Both "/" and "\" count as separators. A path with no separator yields an empty name, not the
    // path.
    EXPECT_EQ("c.txt", getFileNameFromPath("a/b\\c.txt"));
    EXPECT_EQ("", getFileNameFromPath("c.txt"));
}

TEST(Folders, CopyFileMovesAndNeverLosesTheSource)
{
    const std::string dir = tempFolder();
    const std::string src = dir + "/move-src.bin", dst = dir + "/move-dst.bin";
    writeFile(src, "payload");
    // Removes a destination left by an earlier run, so exists(dst) below reflects only this run.
    unlink(dst.c_str());

    EXPECT_FALSE(copyFile(dir + "/missing", dst));
    EXPECT_FALSE(exists(dst));

    // Copying onto itself must fail without truncating the source.
    EXPECT_FALSE(copyFile(src, src));
    EXPECT_EQ("payload", readFile(src));

    EXPECT_FALSE(copyFile(src, dir + "/no/such/dir/x"));
    EXPECT_EQ("payload", readFile(src));

    // Success is a move: the destination holds the data and the source is gone.
    EXPECT_TRUE(copyFile(src, dst));
    EXPECT_FALSE(exists(src));
    EXPECT_EQ("payload", readFile(dst));
}

TEST(Folders, CopyFileAcrossFileSystems)
{
    // /dev/shm is another file system than the test's temporary folder on most machines.
    const std::string src = tempFolder() + "/cross-src.bin";
    const std::string dst = "/dev/shm/saffrel-cross-" + std::to_string(getpid());
    // rename cannot cross file systems, so this case needs a real copy followed by removal of the
    // source.
    writeFile(src, std::string(300000, 'z'));
    ASSERT_TRUE(copyFile(src, dst));
    EXPECT_FALSE(exists(src));
    EXPECT_EQ(std::string(300000, 'z'), readFile(dst));
    unlink(dst.c_str());
}

TEST(Folders, GzipFileRoundTripsAndReportsErrors)
{
    const std::string dir = tempFolder();
    const std::string empty = dir + "/empty.txt", gz = dir + "/empty.gz";
    writeFile(empty, "");
    ASSERT_TRUE(gzipFile(empty, gz));
    // Even empty input must produce a valid gzip stream, which gzip -t accepts with exit code 0.
    EXPECT_EQ(0, runProgram({"gzip", "-t", gz}).exitCode);

    const std::string text(100000, 'q');
    writeFile(dir + "/big.txt", text);
    ASSERT_TRUE(gzipFile(dir + "/big.txt", dir + "/big.gz"));
    EXPECT_EQ(text, runProgram({"gzip", "-dc", dir + "/big.gz"}).output);

    EXPECT_FALSE(gzipFile(dir + "/missing", dir + "/x.gz"));
    EXPECT_FALSE(gzipFile(dir + "/big.txt", dir + "/no/such/folder/x.gz"));
    EXPECT_FALSE(gzipFile(dir, dir + "/folder.gz"));  // a folder cannot be read as a file
    // A failed compression must leave no partial output behind.
    EXPECT_FALSE(exists(dir + "/folder.gz"));
}

TEST(Folders, TarFolderNeverRunsWhatAPathHolds)
{
    // If either path reached a shell, the touch commands would create the pwned files; both the
    // temporary folder and the working folder are checked.
    const std::string dir = tempFolder() + "/we\"ird $(touch pwned) `touch pwned2` 'q'";
    mkdir(dir.c_str(), 0700);
    writeFile(dir + "/log.txt", "line\n");
    const std::string archive = tempFolder() + "/a $(touch pwned3).tar";
    ASSERT_TRUE(tarFolder(dir, archive));
    EXPECT_TRUE(exists(archive));
    for (const char* name : {"pwned", "pwned2", "pwned3"}) {
        EXPECT_FALSE(exists(tempFolder() + "/" + name));
        EXPECT_FALSE(exists(name));
    }
    const ProcessResult listing = runProgram({"tar", "-tf", archive});
    // The listing proves the folder's content actually went into the archive.
    EXPECT_NE(std::string::npos, listing.output.find("log.txt"));
}
