// The partial-file journal: a download killed part-way leaves its pre-allocated partial
// file, and the next start removes it while it is still that file; a file of somebody else
// under such a name is never touched. Entries go with their downloads, the journal stays
// small, and processes writing it at once lose no entry.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "file_sink.h"
#include "net/partial_journal.h"
#include "net/transfer.h"
#include "site_fixture.h"

extern char** environ;

namespace {

constexpr int64_t kVideoBytes = 8 << 20;

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

int lineCount(const std::string& path)
{
    std::ifstream in(path);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        ++n;
    return n;
}

class PartialJournal : public SiteFixture {
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        m_settings = testsite::makeTempFolder("net-settings");
        ASSERT_FALSE(m_settings.empty());
    }
    void TearDown() override
    {
        for (const pid_t pid : m_children) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        SiteFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(m_settings, ignored);
    }
    pid_t spawn(const std::vector<std::string>& words)
    {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(PARTIAL_DOWNLOAD_CHILD));
        for (const std::string& w : words)
            argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        EXPECT_EQ(::posix_spawn(&pid, PARTIAL_DOWNLOAD_CHILD, nullptr, nullptr, argv.data(), environ), 0);
        if (pid > 0)
            m_children.push_back(pid);
        return pid;
    }
    // The child's exit code, or -1 when it did not end normally.
    int reap(pid_t pid)
    {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, 0);
        m_children.erase(std::remove(m_children.begin(), m_children.end(), pid), m_children.end());
        return r == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string journal() const { return m_settings + "/" + net::kPartialJournalName; }

    std::string m_settings;
    std::vector<pid_t> m_children;
};

struct AfterTheCrash {
    const char* name;
    bool usersFileFirst;  // a file of the user has the first partial name before the download
    std::function<void(const std::string& partial)> change;
    bool partialGoes;
};

TEST_F(PartialJournal, TheStartAfterAKillRemovesThePartialFileOnlyWhileItIsStillTheOneMade)
{
    const std::string link = serve("video.mp4", kVideoBytes);
    testsite::Fault fault;
    fault.holdAfterBytes = 256 << 10;
    m_site.setFault("video.mp4", fault);
    const AfterTheCrash cases[] = {
        {"left as the killed download left it", false, [](const std::string&) {}, true},
        {"replaced by another file since",
         false,
         [](const std::string& partial) {
             // Made before the old one goes, so that it cannot get the old inode.
             writeText(partial + ".new", "another file");
             ASSERT_EQ(std::rename((partial + ".new").c_str(), partial.c_str()), 0);
         },
         false},
        {"the user's file had the first partial name", true, [](const std::string&) {}, true},
    };
    int round = 0;
    for (const AfterTheCrash& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = out("video-" + std::to_string(++round) + ".mp4");
        const std::string usersFile = net::partialFilePath(target);
        if (c.usersFileFirst)
            writeText(usersFile, "the user's own partial download");
        const std::string partial = c.usersFileFirst ? target + ".1.part" : net::partialFilePath(target);

        const pid_t child = spawn({"download", m_settings, link, target});
        ASSERT_GT(child, 0);
        // Killed once the server has sent part of the body and the file is reserved whole.
        ASSERT_TRUE(waitFor([&] { return m_site.heldMidBody() >= 1 && fileSize(partial) == kVideoBytes; }));
        // While its download runs, a start leaves the file alone.
        EXPECT_EQ(net::startPartialJournal(m_settings), 0);
        EXPECT_TRUE(fileExists(partial));

        ASSERT_EQ(::kill(child, SIGKILL), 0);
        EXPECT_EQ(reap(child), -1);
        m_site.releaseHeld();
        EXPECT_TRUE(fileExists(partial));
        c.change(partial);

        EXPECT_EQ(net::startPartialJournal(m_settings), c.partialGoes ? 1 : 0);
        EXPECT_EQ(fileExists(partial), !c.partialGoes);
        if (!c.partialGoes) {
            EXPECT_EQ(readAll(partial), "another file");
        }
        if (c.usersFileFirst) {
            EXPECT_EQ(readAll(usersFile), "the user's own partial download");
        }
        EXPECT_FALSE(fileExists(target));
        EXPECT_FALSE(fileExists(journal()));  // nothing is left to record
    }
}

TEST_F(PartialJournal, EntriesGoWithTheirDownloadsAndTheJournalStaysSmall)
{
    net::startPartialJournal(m_settings);
    const std::string link = serve("file.bin", 1 << 20);
    EXPECT_EQ(net::downloadToFile(link, out("done.bin")), 0);
    EXPECT_TRUE(fileExists(out("done.bin")));
    EXPECT_FALSE(fileExists(journal()));

    testsite::Fault drop;
    drop.dropAfterBytes = 4096;
    m_site.setFault("file.bin", drop);
    net::FileDownloadOptions options;
    options.maxRetries = 0;
    EXPECT_NE(net::downloadToFile(link, out("failed.bin"), options), 0);
    EXPECT_FALSE(fileExists(net::partialFilePath(out("failed.bin"))));
    EXPECT_FALSE(fileExists(journal()));

    // More partial files at once than the journal keeps: the oldest entries go.
    const std::string many = out("many");
    std::filesystem::create_directory(many);
    std::vector<std::unique_ptr<net::detail::CFileSink>> sinks;
    for (int i = 0; i < 300; ++i) {
        sinks.push_back(std::make_unique<net::detail::CFileSink>(many + "/" + std::to_string(i)));
        ASSERT_EQ(sinks.back()->open(false), 0);
    }
    EXPECT_GT(lineCount(journal()), 100);
    EXPECT_LE(lineCount(journal()), 256);
    for (auto& sink : sinks)
        sink->discard();
    EXPECT_FALSE(fileExists(journal()));
    EXPECT_TRUE(std::filesystem::is_empty(many)) << "partial files left";
}

// Several processes record and drop entries at once, each leaving some as a crash would:
// the start after them finds every one.
TEST_F(PartialJournal, ProcessesWritingAtOnceLoseNoEntry)
{
    constexpr int kProcesses = 6;
    std::vector<pid_t> children;
    for (int i = 0; i < kProcesses; ++i)
        children.push_back(spawn({"churn", m_settings, m_out, "60", "5"}));
    for (const pid_t child : children)
        EXPECT_EQ(reap(child), 0);
    net::startPartialJournal(m_settings);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(m_out))
        left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << left.size() << " partial files left, first " << left.front();
    EXPECT_FALSE(fileExists(journal()));
}

} // namespace
