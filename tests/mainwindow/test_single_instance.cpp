// Where the second-start socket lies and whom a start talks to: only a private folder of
// the user, one instance for a home reached through a link, nothing sent to a socket of
// another user, and the holder's answer that tells a taken message from a closing holder.
#include <pwd.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include "foreign_listener.h"
#include "mainwindow/interprocess_app.h"
#include "mainwindow/single_instance.h"
#include "mainwindow_test_env.h"

using namespace mwtest;
using EHandOver = CSingleInstance::EHandOver;

namespace {

class Receiver : public IMessageFromOtherProcess {
public:
    void message(unsigned long, const std::string& text) override { got.push_back(text); }
    std::vector<std::string> got;
};

class SingleInstance : public ::testing::Test {
protected:
    // The holder's socket file beside the lock, as a later start reads it.
    std::string whereFile() const
    {
        return m_home.dataFolder() + "/saffrel-" + CSingleInstance::instanceKey().toStdString() + ".socket";
    }

    TestHome m_home;
};

// A later start's hand-over, from a thread of its own while this one serves the holder.
EHandOver sendAside(const CSingleInstance& later, const QByteArray& text)
{
    auto sent = std::async(std::launch::async, [&] { return later.sendToRunning(text); });
    waitFor([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000);
    return sent.get();
}

bool isPrivateFolderOfOurs(const std::string& folder)
{
    struct stat st {};
    return lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid()
           && (st.st_mode & 077) == 0;
}

// A new folder under /tmp (short enough for a socket inside, and one every user may
// reach once it is given to them), removed with what is in it.
struct TmpFolder {
    TmpFolder(const char* name) : path(std::string("/tmp/") + name + "-XXXXXX")
    {
        if (!mkdtemp(path.data()))
            path.clear();
    }
    ~TmpFolder()
    {
        std::error_code ec;
        if (!path.empty())
            std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

struct FolderCase {
    const char* what;
    bool runtime;       // $XDG_RUNTIME_DIR set
    size_t homeExtra;   // characters added to the home's path
};

class SocketFolder : public SingleInstance, public ::testing::WithParamInterface<FolderCase> {};

// Wherever the socket goes, it lies in a folder only the user may enter, never under a
// name in a shared folder, a later start reaches it, and the holder removes the folder it
// made when it lets go.
TEST_P(SocketFolder, IsPrivateAndFoundByALaterStart)
{
    const FolderCase& c = GetParam();
    std::string home = m_home.home();
    if (c.homeExtra > 0) {
        home += "/" + std::string(c.homeExtra, 'h');
        ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
        setenv("HOME", home.c_str(), 1);
    }
    const TmpFolder runtime("saffrel-test-run");
    ASSERT_FALSE(runtime.path.empty());
    if (c.runtime)
        setenv("XDG_RUNTIME_DIR", runtime.path.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    Receiver receiver, unused;
    auto holder = std::make_unique<CSingleInstance>(&receiver);
    ASSERT_TRUE(holder->claim());
    const std::string socket = holder->serverPath().toStdString();
    ASSERT_FALSE(socket.empty());
    const std::string folder = QFileInfo(holder->serverPath()).path().toStdString();
    EXPECT_TRUE(isPrivateFolderOfOurs(folder)) << socket;
    EXPECT_NE(folder, QDir::tempPath().toStdString()) << socket;
    EXPECT_NE(folder, "/tmp") << socket;
    if (c.runtime) {
        EXPECT_EQ(folder, runtime.path);
    }

    CSingleInstance later(&unused);
    EXPECT_FALSE(later.claim());
    EXPECT_EQ(later.holderServerPath().toStdString(), socket);
    ASSERT_EQ(sendAside(later, "https://example.test/v"), EHandOver::Taken);
    ASSERT_TRUE(waitFor([&] { return !receiver.got.empty(); }, 30000));
    EXPECT_EQ(receiver.got.at(0), "https://example.test/v");

    holder.reset();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(socket)));
    EXPECT_EQ(QFileInfo::exists(QString::fromStdString(folder)), c.runtime) << folder;
}

INSTANTIATE_TEST_SUITE_P(Table, SocketFolder,
                         ::testing::Values(FolderCase{"runtime folder", true, 0},
                                           FolderCase{"no runtime folder", false, 0},
                                           FolderCase{"no runtime folder, long home", false, 90},
                                           FolderCase{"runtime folder, long home", true, 90}),
                         [](const auto& info) { return std::to_string(info.index); });

// One home given through a link and by its own path: one instance.
TEST_F(SingleInstance, AHomeThroughALinkIsTheSameInstance)
{
    const std::string link = m_home.file("link-to-home");
    ASSERT_EQ(symlink(m_home.home().c_str(), link.c_str()), 0);
    Receiver receiver, unused;
    CSingleInstance holder(&receiver);
    ASSERT_TRUE(holder.claim());
    setenv("HOME", link.c_str(), 1);
    CSingleInstance later(&unused);
    EXPECT_FALSE(later.claim());
    EXPECT_EQ(sendAside(later, "/show"), EHandOver::Taken);
    ASSERT_TRUE(waitFor([&] { return !receiver.got.empty(); }, 30000));
    EXPECT_EQ(receiver.got.at(0), "/show");
}

// The holder's path beside the lock leads to another user's socket: in that user's own
// folder, or moved into a private folder of ours and given to us. Nothing is sent.
TEST_F(SingleInstance, NothingIsSentToASocketOfAnotherUser)
{
    if (getuid() != 0)
        GTEST_SKIP() << "becoming another user needs root";
    const passwd* nobody = getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const uid_t user = nobody->pw_uid;
    const gid_t group = nobody->pw_gid;
    for (const bool movedToUs : {false, true}) {
        SCOPED_TRACE(movedToUs ? "moved into a private folder of ours" : "in its own folder");
        const TmpFolder theirs("saffrel-test-theirs"), ours("saffrel-test-ours");
        ASSERT_FALSE(theirs.path.empty());
        ASSERT_FALSE(ours.path.empty());
        ASSERT_EQ(chown(theirs.path.c_str(), user, group), 0);
        testsupport::ForeignListener listener(theirs.path + "/socket", user, group);
        ASSERT_TRUE(listener.listening());
        std::string socket = listener.path();
        if (movedToUs) {
            ASSERT_EQ(rename(socket.c_str(), (ours.path + "/socket").c_str()), 0);
            socket = ours.path + "/socket";
            ASSERT_EQ(lchown(socket.c_str(), getuid(), getgid()), 0);
        }
        writeFile(whereFile(), socket);
        Receiver unused;
        CSingleInstance later(&unused);
        EXPECT_EQ(later.sendToRunning("/show https://example.test/secret"), EHandOver::NotReached);
        EXPECT_EQ(listener.received(), "");
    }
}

struct AnswerCase {
    const char* what;
    std::string reply; // written back once the message has arrived; empty: hang up
    EHandOver expected;
};

class Answer : public SingleInstance, public ::testing::WithParamInterface<AnswerCase> {};

// A holder of our own that answers (or not) once the whole message has arrived.
TEST_P(Answer, TellsATakenMessageFromAClosingHolder)
{
    const TmpFolder folder("saffrel-test-holder");
    ASSERT_FALSE(folder.path.empty());
    const std::string path = folder.path + "/socket";
    const int fd = testsupport::listenAt(path);
    ASSERT_GE(fd, 0);
    writeFile(whereFile(), path);
    std::string message;
    std::thread holder([&] {
        const int peer = accept(fd, nullptr, nullptr);
        char c = 1;
        while (peer >= 0 && c != '\0' && read(peer, &c, 1) == 1)
            message += c;
        if (!GetParam().reply.empty())
            (void)!write(peer, GetParam().reply.data(), GetParam().reply.size());
        close(peer);
    });
    Receiver unused;
    CSingleInstance later(&unused);
    EXPECT_EQ(later.sendToRunning("/show https://example.test/v"), GetParam().expected);
    // Ends a wait for a connection that never came.
    shutdown(fd, SHUT_RDWR);
    holder.join();
    close(fd);
    EXPECT_EQ(message, std::string("/show https://example.test/v") + '\0');
}

INSTANTIATE_TEST_SUITE_P(Table, Answer,
                         ::testing::Values(AnswerCase{"taken", "\x06", EHandOver::Taken},
                                           AnswerCase{"hung up", "", EHandOver::Refused},
                                           AnswerCase{"another byte", "?", EHandOver::Refused}),
                         [](const auto& info) { return std::to_string(info.index); });

// A start that connected just before the holder let go gets no answer and no message is
// taken; the next claim succeeds.
TEST_F(SingleInstance, AConnectionPendingWhenTheHolderLetsGoIsRefused)
{
    Receiver receiver, unused;
    CSingleInstance holder(&receiver);
    ASSERT_TRUE(holder.claim());
    QLocalSocket early;
    early.connectToServer(holder.serverPath());
    ASSERT_TRUE(early.waitForConnected(30000));
    early.write(QByteArray("/show https://example.test/v") + '\0');
    ASSERT_TRUE(early.waitForBytesWritten(30000));
    holder.release();
    ASSERT_TRUE(waitFor([&] { return early.state() == QLocalSocket::UnconnectedState; }, 30000));
    EXPECT_EQ(early.readAll(), QByteArray());
    QCoreApplication::processEvents();
    EXPECT_TRUE(receiver.got.empty());
    CSingleInstance next(&unused);
    EXPECT_TRUE(next.claim());
}

} // namespace
