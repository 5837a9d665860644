// Where the second-start socket lies and whom a start talks to: only a private folder of
// the user, one instance for a home reached through a link, nothing sent to a socket of
// another user, and the holder's answer that tells a taken message from a closing holder.
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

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

// A listening local socket at path; -1 when it cannot be made.
int listenAt(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || listen(fd, 4) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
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

// A listener of another user, run in a child that has become that user: what it received,
// once told to stop.
class ForeignListener {
public:
    // Listens at folder/name, folder being made for and owned by the other user.
    ForeignListener(const std::string& folder, const std::string& name, uid_t user, gid_t group)
        : m_path(folder + "/" + name)
    {
        int ready[2], stop[2], result[2];
        if (pipe2(ready, O_CLOEXEC) != 0 || pipe2(stop, O_CLOEXEC) != 0 || pipe2(result, O_CLOEXEC) != 0)
            return;
        m_child = fork();
        if (m_child == 0) {
            close(ready[0]);
            close(stop[1]);
            close(result[0]);
            char ok = 0;
            if (setgid(group) == 0 && setuid(user) == 0) {
                const int fd = listenAt(m_path);
                ok = fd >= 0 ? 1 : 0;
                (void)!write(ready[1], &ok, 1);
                // Everything any connection sends, until told to stop.
                pollfd watch[2] = {{fd, POLLIN, 0}, {stop[0], POLLIN, 0}};
                while (ok && poll(watch, 2, 60000) > 0 && !(watch[1].revents)) {
                    const int peer = accept(fd, nullptr, nullptr);
                    char buffer[4096];
                    pollfd in = {peer, POLLIN, 0};
                    while (peer >= 0 && poll(&in, 1, 3000) > 0) {
                        const ssize_t n = read(peer, buffer, sizeof(buffer));
                        if (n <= 0)
                            break;
                        (void)!write(result[1], buffer, static_cast<size_t>(n));
                    }
                    if (peer >= 0)
                        close(peer);
                }
            } else {
                (void)!write(ready[1], &ok, 1);
            }
            _exit(0);
        }
        close(ready[1]);
        close(stop[0]);
        close(result[1]);
        m_stop = stop[1];
        m_result = result[0];
        char ok = 0;
        m_listening = read(ready[0], &ok, 1) == 1 && ok == 1;
        close(ready[0]);
    }
    ~ForeignListener() { received(); }

    bool listening() const { return m_listening; }
    const std::string& path() const { return m_path; }

    // Stops the listener and returns what it received.
    std::string received()
    {
        if (m_child > 0) {
            close(m_stop);
            waitpid(m_child, nullptr, 0);
            m_child = 0;
            char buffer[4096];
            ssize_t n;
            while ((n = read(m_result, buffer, sizeof(buffer))) > 0)
                m_received.append(buffer, static_cast<size_t>(n));
            close(m_result);
        }
        return m_received;
    }

private:
    std::string m_path;
    pid_t m_child = -1;
    int m_stop = -1;
    int m_result = -1;
    bool m_listening = false;
    std::string m_received;
};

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
        ForeignListener listener(theirs.path, "socket", user, group);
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
    const int fd = listenAt(path);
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
