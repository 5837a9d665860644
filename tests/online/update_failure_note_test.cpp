// The failure note the next start reads: whatever lies under its name, reading it neither
// waits, nor follows a link, nor shows more than a few clean lines.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "log_text.h"
#include "temp_dir.h"
#include "update_failure_note.h"
#include "update_fixture.h"

namespace {

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

bool present(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The note taken on another thread: a read that waits (a FIFO opened without O_NONBLOCK
// waits for a writer) is let go by opening the FIFO for writing, and fails the case.
std::string takeWithin(const std::string& archive)
{
    auto taken = std::async(std::launch::async, [archive] { return update::takeInstallFailure(archive); });
    if (taken.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        ADD_FAILURE() << "reading the note waited";
        const int fd = ::open((archive + ".install-error").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    return taken.get();
}

int lineCount(const std::string& text)
{
    return text.empty() ? 0 : static_cast<int>(QString::fromStdString(text).split(QLatin1Char('\n')).size());
}

constexpr const char* kSecret = "root:$6$SECRETHASH:19000:0:99999:7:::";

struct NoteCase {
    const char* name;
    // Puts something under the note's name; the folder holds a secret file too.
    std::function<void(const std::string& note, const std::string& secret)> plant;
    std::function<void(const std::string& shown)> check;
    bool stays;  // what was planted is left under the note's name
};

TEST(FailureNote, WhateverLiesUnderItsNameOnlyAFewCleanLinesOfOurOwnNoteAreShown)
{
    const NoteCase cases[] = {
        {"a plain note, shown as written and removed",
         [](const std::string& note, const std::string&) {
             writeText(note, "cannot replace /opt/apps/Saffrel: Permission denied\n");
         },
         [](const std::string& shown) { EXPECT_EQ(shown, "cannot replace /opt/apps/Saffrel: Permission denied"); },
         false},
        {"a FIFO: nothing to wait for",
         [](const std::string& note, const std::string&) { ASSERT_EQ(::mkfifo(note.c_str(), 0600), 0); },
         [](const std::string& shown) { EXPECT_EQ(shown, ""); }, true},
        {"a link to a secret file",
         [](const std::string& note, const std::string& secret) {
             ASSERT_EQ(::symlink(secret.c_str(), note.c_str()), 0);
         },
         [](const std::string& shown) { EXPECT_EQ(shown, ""); }, true},
        {"a second name of a secret file",
         [](const std::string& note, const std::string& secret) {
             ASSERT_EQ(::link(secret.c_str(), note.c_str()), 0);
         },
         [](const std::string& shown) { EXPECT_EQ(shown, ""); }, true},
        {"a folder",
         [](const std::string& note, const std::string&) { ASSERT_EQ(::mkdir(note.c_str(), 0700), 0); },
         [](const std::string& shown) { EXPECT_EQ(shown, ""); }, true},
        {"ten thousand lines: the first few, the rest in the log",
         [](const std::string& note, const std::string&) {
             std::string text;
             for (int i = 1; i <= 10000; ++i)
                 text += "line " + std::to_string(i) + " of the installer's account\n";
             writeText(note, text);
         },
         [](const std::string& shown) {
             EXPECT_LE(lineCount(shown), update::kShownNoteLines + 1) << shown;
             EXPECT_EQ(shown.rfind("line 1 of", 0), 0u) << shown;
             EXPECT_EQ(shown.find("line 50 of"), std::string::npos);
             EXPECT_NE(testlog::logText().find("line 50 of the installer's account"), std::string::npos);
         },
         false},
        {"one endless line, cut",
         [](const std::string& note, const std::string&) { writeText(note, std::string(100000, 'x')); },
         [](const std::string& shown) {
             EXPECT_EQ(lineCount(shown), 1);
             EXPECT_LE(QString::fromStdString(shown).size(), update::kShownNoteLineChars + 1);
         },
         false},
        {"control characters dropped",
         [](const std::string& note, const std::string&) {
             writeText(note, "cannot\x1b[2J\a write\r\x7f report\xc2\x85\x01\tnow\n\n\n");
         },
         [](const std::string& shown) { EXPECT_EQ(shown, "cannot[2J write report now"); }, false},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        testfiles::TempDir dir;
        const std::string archive = dir.file("Saffrel.tar.gz");
        const std::string note = archive + ".install-error";
        const std::string secret = dir.file("shadow");
        writeText(secret, kSecret);
        ::chmod(secret.c_str(), 0600);
        c.plant(note, secret);
        const std::string shown = takeWithin(archive);
        c.check(shown);
        EXPECT_EQ(shown.find("SECRETHASH"), std::string::npos);
        EXPECT_EQ(present(note), c.stays);
        EXPECT_EQ(updtest::readFile(secret), kSecret);
        // A second start finds nothing new to tell.
        if (!c.stays) {
            EXPECT_EQ(takeWithin(archive), "");
        }
    }
}

// Every character that reorders the text around it is dropped: a file name cannot show as
// another ("exe.txt" as "txt.exe").
TEST(FailureNote, CharactersThatReorderTheTextAreDropped)
{
    const char16_t marks[] = {
        0x202a, 0x202b, 0x202c, 0x202d, 0x202e,  // LRE RLE PDF LRO RLO
        0x2066, 0x2067, 0x2068, 0x2069,          // LRI RLI FSI PDI
        0x200e, 0x200f, 0x061c,                  // LRM RLM ALM
        0x2028, 0x2029,                          // line and paragraph separators
    };
    testfiles::TempDir dir;
    const std::string archive = dir.file("Saffrel.tar.gz");
    for (const char16_t mark : marks) {
        SCOPED_TRACE(static_cast<int>(mark));
        const std::string text = "cannot remove report" + QString(QChar(mark)).toStdString() + "exe.txt";
        writeText(archive + ".install-error", text);
        EXPECT_EQ(takeWithin(archive), "cannot remove reportexe.txt");
    }
    // Letters of right-to-left scripts stay: only the marks go.
    writeText(archive + ".install-error", "לא ניתן להתקין Saffrel");
    EXPECT_EQ(takeWithin(archive), "לא ניתן להתקין Saffrel");
}

} // namespace
