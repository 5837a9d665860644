// The real program under a window manager, started a second time with a link: the second
// start ends at once, and the running window comes to the front, from behind another
// window and from the minimised state alike. Run as a user of its own beside another
// user's listener, without a runtime folder and with a deep home: its socket is nowhere
// another user could reach, the other user receives nothing, and a home given through a
// link finds the same instance.
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QStandardPaths>
#include <QWidget>

#include "desktop_session.h"
#include "foreign_listener.h"

using namespace desktop;

namespace {

const ::testing::Environment* const kSession =
    ::testing::AddGlobalTestEnvironment(new Session);

// A window of the test's own that takes the front.
QString frontWindowOfOurOwn(QWidget& other)
{
    other.setWindowTitle(QStringLiteral("Another program"));
    other.resize(900, 700);
    other.show();
    QString id;
    waitFor(
        [&] {
            id = QString::number(other.winId());
            return other.isVisible() && X::describe(id).valid();
        },
        kWindowMs);
    X::activate(id);
    return id;
}

TEST(DesktopSecondStart, BringsTheRunningWindowToTheFrontAndEndsAtOnce)
{
    SAFFREL_NEED_DESKTOP();
    Program program;
    QProcess* first = program.start();
    const Window main = program.waitForMainWindow(first);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";

    QWidget other;
    const QString otherId = frontWindowOfOurOwn(other);
    const struct {
        const char* how;
        bool minimise;
    } cases[] = {{"behind another window", false}, {"minimised", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        X::activate(otherId);
        ASSERT_TRUE(waitFor([&] { return X::activeWindow() == otherId; }, kWindowMs));
        if (c.minimise) {
            X::run(SAFFREL_XDOTOOL, {"windowminimize", "--sync", main.id});
            // The window manager may unmap the window a moment after xdotool returns.
            ASSERT_TRUE(waitFor([&] { return !X::shownWindowsOf(first->processId()).contains(main.id); },
                                kWindowMs));
        }

        QProcess* second = program.start({"http://127.0.0.1:9/watch?v=1"});
        ASSERT_TRUE(second->waitForFinished(kStartMs)) << "the second start did not end";
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_TRUE(waitFor([&] { return X::activeWindow() == main.id; }, kWindowMs))
            << "the front window is " << X::activeWindow().toStdString();
        EXPECT_TRUE(X::shownWindowsOf(first->processId()).contains(main.id));
        EXPECT_EQ(first->state(), QProcess::Running);
    }
}

// How long a close may take before it counts as hanging.
constexpr int kCloseMs = 30000;

// The state letter of the process ('T' when stopped); 0 once it has gone.
char processState(qint64 pid)
{
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    const auto end = stat.rfind(')');
    return end == std::string::npos || end + 2 >= stat.size() ? 0 : stat[end + 2];
}

// Waits until a file named name is written into folder (closed after writing, or renamed
// into place).
bool waitForWrite(int watch, const std::string& name, int ms)
{
    QElapsedTimer clock;
    clock.start();
    alignas(inotify_event) char buffer[4096];
    while (clock.elapsed() < ms) {
        pollfd p{watch, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t n = ::read(watch, buffer, sizeof(buffer));
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && name == event->name)
                return true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

// A start while the running window is closing, its process not ended yet, is not handed to
// it: it opens a window of its own. The process is held (stopped) in its teardown, as a slow
// close would keep it, from the moment it writes its unfinished links there.
TEST(DesktopSecondStart, AStartWhileTheRunningOneIsClosingOpensItsOwnWindow)
{
    SAFFREL_NEED_DESKTOP();
    Program program;
    QProcess* first = program.start();
    const Window main = program.waitForMainWindow(first);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, (program.home() + "/.Quarnex").c_str(), IN_CLOSE_WRITE | IN_MOVED_TO), 0);

    X::activate(main.id);
    // The key alone, without the pause after it: the close takes only a moment.
    const pid_t pid = static_cast<pid_t>(first->processId());
    ASSERT_GT(pid, 0);
    X::run(SAFFREL_XDOTOOL, {"key", "--clearmodifiers", "alt+F4"});
    const bool tearingDown = waitForWrite(watch, "saffrel_userlist.txt", kCloseMs);
    ::kill(pid, SIGSTOP);
    ::close(watch);
    ASSERT_TRUE(tearingDown) << "the close wrote no unfinished links";
    ASSERT_TRUE(waitFor([&] { return processState(pid) == 'T'; }, kWindowMs))
        << "the program ended before it could be held in its close";

    QProcess* second = program.start({"http://127.0.0.1:9/watch?v=1"});
    const Window own = program.waitForMainWindow(second);
    ::kill(pid, SIGCONT);
    EXPECT_TRUE(own.valid()) << "the start was handed to the closing program and showed no window";
    EXPECT_EQ(second->state(), QProcess::Running);
    EXPECT_TRUE(first->waitForFinished(kCloseMs)) << "the first did not end once let go";
}

// The paths of the local sockets the process has bound (a client's has none).
std::vector<std::string> boundSocketsOf(qint64 pid)
{
    std::set<std::string> inodes;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        std::error_code linkError;
        const std::string target = std::filesystem::read_symlink(e.path(), linkError).string();
        if (target.rfind("socket:[", 0) == 0)
            inodes.insert(target.substr(8, target.size() - 9));
    }
    std::vector<std::string> paths;
    std::istringstream table(readFile("/proc/net/unix"));
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string num, refs, protocol, flags, type, state, inode, path;
        fields >> num >> refs >> protocol >> flags >> type >> state >> inode >> path;
        if (inodes.count(inode) && !path.empty() && path[0] != '@')
            paths.push_back(path);
    }
    return paths;
}

// Whether the nearest folder above path that still exists is one only the user may enter
// (a socket bound in a temporary folder and then moved keeps its first name).
bool inPrivateFolderOf(const std::string& path, uid_t user)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    struct stat st {};
    while (::lstat(folder.c_str(), &st) != 0 && folder.has_relative_path())
        folder = folder.parent_path();
    return S_ISDIR(st.st_mode) && st.st_uid == user && (st.st_mode & 077) == 0;
}

void giveTo(const std::string& folder, uid_t user)
{
    ::lchown(folder.c_str(), user, user);
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        ::lchown(e.path().c_str(), user, user);
}

// The name a socket got in /tmp when the home was too deep for it: worked out from the user
// id and the path alone, so that anyone could bind it first.
std::string guessableSocketName(uid_t user, const std::string& home)
{
    const QString data = QDir::cleanPath(QString::fromStdString(home + "/.Quarnex"));
    const QByteArray key = QCryptographicHash::hash(QByteArray::number(user) + '\n' + data.toUtf8(),
                                                    QCryptographicHash::Sha256)
                               .toHex()
                               .left(16);
    const QByteArray inner = (data + "/saffrel-" + QString::fromLatin1(key) + ".sock").toUtf8();
    return "/tmp/saffrel-" + QCryptographicHash::hash(inner, QCryptographicHash::Sha256).toHex().left(16).toStdString()
           + ".sock";
}

TEST(DesktopSecondStart, NothingReachesAnotherUserAndALinkedHomeFindsTheInstance)
{
    SAFFREL_NEED_DESKTOP();
    if (::getuid() != 0)
        GTEST_SKIP() << "running the program and a listener as other users needs root";
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    ASSERT_FALSE(setpriv.isEmpty()) << "setpriv (util-linux) is missing";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const uid_t other = nobody->pw_uid;
    uid_t user = 4242;
    while (::getpwuid(user))
        ++user;

    Program program;
    // A home too deep for a socket's path, holding the settings the program starts with.
    const std::string home = program.home() + "/" + std::string(90, 'h');
    std::filesystem::create_directories(home);
    std::filesystem::rename(program.home() + "/.Quarnex", home + "/.Quarnex");
    const std::string link = program.home() + "/home-link";
    std::filesystem::create_directory_symlink(home, link);
    giveTo(program.home(), user);

    const std::string guessable = guessableSocketName(user, home);
    ::unlink(guessable.c_str());
    testsupport::ForeignListener listener(guessable, other, nobody->pw_gid);
    ASSERT_TRUE(listener.listening()) << guessable;

    auto startAs = [&](const std::string& givenHome, const QStringList& words) {
        QProcessEnvironment env = program.environment();
        env.insert("HOME", QString::fromStdString(givenHome));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(givenHome + "/.config"));
        env.insert("XDG_DATA_HOME", QString::fromStdString(givenHome + "/.local/share"));
        env.remove("XDG_RUNTIME_DIR");
        const QString id = QString::number(user);
        return program.startWith(setpriv,
                                 QStringList{"--reuid", id, "--regid", id, "--clear-groups", "--",
                                             QStringLiteral(SAFFREL_PROGRAM)}
                                     + words,
                                 env);
    };
    QProcess* first = startAs(home, {});
    const Window main = program.waitForMainWindow(first);
    ASSERT_TRUE(main.valid()) << "the main window never mapped";

    // Every socket it listens on lies in a folder only its user may enter.
    const std::vector<std::string> sockets = boundSocketsOf(first->processId());
    EXPECT_FALSE(sockets.empty()) << "the program listens nowhere";
    for (const std::string& socket : sockets) {
        EXPECT_TRUE(inPrivateFolderOf(socket, user)) << socket;
        EXPECT_NE(socket, guessable);
    }

    // Started again with a link, by the home's own path and through the link: the running
    // window comes back from the minimised state, and the later start ends. The other
    // user's listener received nothing.
    auto startAgain = [&](const std::string& givenHome) {
        SCOPED_TRACE(givenHome);
        X::run(SAFFREL_XDOTOOL, {"windowminimize", "--sync", main.id});
        ASSERT_TRUE(waitFor([&] { return !X::shownWindowsOf(first->processId()).contains(main.id); }, kWindowMs));
        QProcess* second = startAs(givenHome, {"http://127.0.0.1:9/watch?v=1"});
        ASSERT_TRUE(second->waitForFinished(kStartMs)) << "the second start did not end";
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_TRUE(waitFor([&] { return X::shownWindowsOf(first->processId()).contains(main.id); }, kWindowMs))
            << "the running window did not come back";
        EXPECT_EQ(first->state(), QProcess::Running);
    };
    startAgain(home);
    EXPECT_EQ(listener.received(), "");
    startAgain(link);

    ::unlink(guessable.c_str());
    // The program is killed at the end: its private folder (named beside the lock) goes too.
    program.stopAll();
    for (const auto& e : std::filesystem::directory_iterator(home + "/.Quarnex")) {
        const std::filesystem::path folder = std::filesystem::path(readFile(e.path().string())).parent_path();
        if (e.path().extension() == ".socket" && folder.filename().string().rfind("saffrel-", 0) == 0)
            std::filesystem::remove_all(folder);
    }
}

} // namespace
