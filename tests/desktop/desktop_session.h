// The real program on a real X server with a window manager, seen from outside: an Xvfb
// server on a display number of its own, openbox on it, the built program started with a
// fresh home, and the window geometry, focus and input through the X tools (xdotool,
// xprop, xwininfo), as a person at that desktop would see and use it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtCore/qtestsupport_core.h>

#include "speed_test_hours.h"

namespace desktop {

// Bounds only a hang exceeds on a busy machine.
constexpr int kStartMs = 30000;
constexpr int kWindowMs = 30000;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Waits for the condition while the event loop runs (the test's own clipboard and windows
// stay served), up to ms milliseconds.
inline bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return condition();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

// An X server and a window manager for the whole test program, on a display number the
// server picks itself, so that test programs can run side by side.
class Session : public ::testing::Environment {
public:
    static Session*& instance()
    {
        static Session* session = nullptr;
        return session;
    }

    void SetUp() override
    {
        instance() = this;
        if (!QFileInfo(QStringLiteral(SAFFREL_XVFB)).isExecutable()) {
            m_missing = "Xvfb is not installed (" SAFFREL_XVFB "); the desktop tests need it";
        } else {
            startServer();
            if (m_failure.empty())
                startWindowManager();
        }
        static int argc = 1;
        static char name[] = "saffrel_desktop_test";
        static char* argv[] = {name, nullptr};
        // The test's own windows and clipboard live on the same server as the program's.
        if (m_failure.empty() && m_missing.empty()) {
            qputenv("DISPLAY", m_display.c_str());
            qputenv("QT_QPA_PLATFORM", "xcb");
            // Nothing here draws with OpenGL. Mesa's software driver, loaded for it and unloaded
            // at exit, leaves an allocation the leak checker can no longer trace to anyone.
            qputenv("QT_XCB_GL_INTEGRATION", "none");
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        m_app = new QApplication(argc, argv);
    }

    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
        stop(m_wm);
        stop(m_server);
        instance() = nullptr;
    }

    // Why the desktop cannot be used: empty when it runs.
    const std::string& missing() const { return m_missing; }
    const std::string& failure() const { return m_failure; }
    const std::string& display() const { return m_display; }

private:
    static void stop(pid_t& pid)
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = 0;
                return;
            }
            ::usleep(50000);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = 0;
    }

    // Starts a program with the given environment additions; the descriptor keep stays open
    // in it (every other one of ours is closed on exec).
    static pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       int keep = -1)
    {
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            for (const std::string& e : env)
                ::putenv(const_cast<char*>(e.c_str()));
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0) {
                ::dup2(devNull, 0);
                ::dup2(devNull, 1);
                ::dup2(devNull, 2);
            }
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != keep)
                    ::close(fd);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return pid;
    }

    void startServer()
    {
        int fds[2];
        if (::pipe(fds) != 0) {
            m_failure = "no pipe for the display number";
            return;
        }
        m_server = spawn({SAFFREL_XVFB, "-displayfd", std::to_string(fds[1]), "-screen", "0",
                          std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24",
                          "-nolisten", "tcp", "-noreset"},
                         {}, fds[1]);
        ::close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kStartMs && number.find('\n') == std::string::npos) {
            if (::poll(&p, 1, 200) > 0) {
                char buffer[32];
                const ssize_t n = ::read(fds[0], buffer, sizeof(buffer));
                if (n <= 0)
                    break;
                number.append(buffer, static_cast<size_t>(n));
            }
        }
        ::close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
            number.pop_back();
        if (number.empty()) {
            m_failure = "Xvfb gave no display number";
            return;
        }
        m_display = ":" + number;
    }

    void startWindowManager()
    {
        m_wmHome = std::make_unique<QTemporaryDir>();
        m_wm = spawn({SAFFREL_OPENBOX}, {"DISPLAY=" + m_display,
                                         "HOME=" + m_wmHome->path().toStdString(),
                                         "XDG_CONFIG_HOME=" + m_wmHome->path().toStdString()});
        // The window manager is up once it names its check window on the root window.
        const bool up = waitFor(
            [&] {
                QProcess xprop;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert("DISPLAY", QString::fromStdString(m_display));
                xprop.setProcessEnvironment(env);
                xprop.start(QStringLiteral(SAFFREL_XPROP),
                            {"-root", "_NET_SUPPORTING_WM_CHECK"});
                xprop.waitForFinished(30000);
                return xprop.readAllStandardOutput().contains("window id");
            },
            kStartMs);
        if (!up)
            m_failure = "openbox did not come up on " + m_display;
    }

    pid_t m_server = 0;
    pid_t m_wm = 0;
    std::string m_display;
    std::string m_missing;
    std::string m_failure;
    std::unique_ptr<QTemporaryDir> m_wmHome;
    QApplication* m_app = nullptr;
};

// A window as the X server and the window manager have it: the client area and the
// decoration around it.
struct Window {
    QString id;
    QString title;
    QRect client;
    QRect outer; // the client with the window manager's frame
    bool popup = false; // a menu or tool tip, which the window manager leaves alone

    bool valid() const { return !id.isEmpty(); }
};

// The X tools on the session's display.
class X {
public:
    static QString run(const char* tool, const QStringList& args, int* exitCode = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(Session::instance()->display()));
        p.setProcessEnvironment(env);
        p.start(QString::fromLatin1(tool), args);
        if (!p.waitForFinished(kWindowMs)) {
            p.kill();
            p.waitForFinished(30000);
        }
        if (exitCode)
            *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static QStringList shownWindowsOf(qint64 pid)
    {
        return run(SAFFREL_XDOTOOL, {"search", "--onlyvisible", "--pid", QString::number(pid)})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static Window describe(const QString& id)
    {
        Window w;
        const QString info = run(SAFFREL_XWININFO, {"-id", id});
        auto number = [&](const char* label) {
            const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s*(-?\\d+)"));
            const QRegularExpressionMatch m = re.match(info);
            return m.hasMatch() ? m.captured(1).toInt() : 0;
        };
        if (!info.contains(QLatin1String("Absolute upper-left X")))
            return w;
        w.id = id;
        w.client = QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                         number("Width"), number("Height"));
        const QRegularExpressionMatch name =
            QRegularExpression(QStringLiteral("xwininfo: Window id: \\S+ \"(.*)\"")).match(info);
        w.title = name.hasMatch() ? name.captured(1) : QString();
        w.popup = info.contains(QLatin1String("Override Redirect State: yes"));
        const QString extents = run(SAFFREL_XPROP, {"-id", id, "_NET_FRAME_EXTENTS"});
        const QRegularExpressionMatch e =
            QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
        w.outer = w.client;
        if (e.hasMatch())
            w.outer = w.client.adjusted(-e.captured(1).toInt(), -e.captured(3).toInt(),
                                        e.captured(2).toInt(), e.captured(4).toInt());
        return w;
    }

    static QString property(const QString& id, const char* name)
    {
        return run(SAFFREL_XPROP, {"-id", id, QString::fromLatin1(name)});
    }

    static QString activeWindow()
    {
        return run(SAFFREL_XDOTOOL, {"getactivewindow"}).trimmed();
    }

    static void activate(const QString& id)
    {
        run(SAFFREL_XDOTOOL, {"windowactivate", "--sync", id});
    }

    // Keys pressed on whatever window has the focus, as on a keyboard.
    static void keys(const QStringList& names)
    {
        for (const QString& key : names) {
            run(SAFFREL_XDOTOOL, {"key", "--clearmodifiers", key});
            QTest::qWait(250);
        }
    }

    static void move(const QString& id, int x, int y)
    {
        run(SAFFREL_XDOTOOL, {"windowmove", "--sync", id, QString::number(x), QString::number(y)});
        QTest::qWait(300);
    }

    static void click(int x, int y, int repeat = 1)
    {
        run(SAFFREL_XDOTOOL, {"mousemove", "--sync", QString::number(x), QString::number(y)});
        run(SAFFREL_XDOTOOL, {"click", "--repeat", QString::number(repeat), "1"});
        QTest::qWait(300);
    }

    // Drags a window by its title bar as a person does with the mouse: pressed on the bar,
    // moved there in steps, released; the window manager moves it.
    static void dragTitleBar(const Window& w, const QPoint& by)
    {
        const QPoint from(w.outer.x() + w.outer.width() / 3, (w.outer.top() + w.client.top()) / 2);
        auto pointer = [](const QPoint& at) {
            run(SAFFREL_XDOTOOL, {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y())});
            QTest::qWait(60);
        };
        pointer(from);
        run(SAFFREL_XDOTOOL, {"mousedown", "1"});
        QTest::qWait(150);
        const int steps = 10;
        for (int i = 1; i <= steps; ++i)
            pointer(from + by * i / steps);
        run(SAFFREL_XDOTOOL, {"mouseup", "1"});
        QTest::qWait(300);
    }

    // The part of the screen windows may take (all of it: openbox alone has no panel).
    static QRect workArea()
    {
        const QString text = run(SAFFREL_XPROP, {"-root", "_NET_WORKAREA"});
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(text);
        if (!m.hasMatch())
            return QRect(0, 0, kScreenWidth, kScreenHeight);
        return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     m.captured(4).toInt());
    }
};

// The first pixel of a link (the blue of the rows' format links) in the area, scanning
// from the top; a null point when there is none. Read from the X server's screen.
inline QPoint findLinkIn(const QRect& area)
{
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                             .toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() < 60 && c.green() > 60 && c.green() < 120 && c.blue() > 170)
                return area.topLeft() + QPoint(x, y);
        }
    }
    return QPoint();
}

// The centres of the page buttons of the options window: the columns of its header where
// an icon is drawn (dark or coloured over the light grey of the header), grouped.
inline std::vector<QPoint> pageButtons(const Window& options)
{
    const QImage image = QGuiApplication::primaryScreen()
                             ->grabWindow(0, options.client.x(), options.client.y(),
                                          options.client.width(), 60)
                             .toImage();
    const int row = 22;
    std::vector<QPoint> centres;
    int start = -1;
    int gap = 0;
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, row);
        const bool ink = std::min({c.red(), c.green(), c.blue()}) < 150;
        if (ink) {
            if (start < 0)
                start = x;
            gap = 0;
        } else if (start >= 0 && ++gap > 12) {
            centres.push_back(options.client.topLeft() + QPoint((start + x - gap) / 2, row));
            start = -1;
        }
    }
    return centres;
}

// The built program with a home of its own: the settings a first start would write, the
// speed-test guard, the output folder and its own log.
class Program {
public:
    explicit Program(const std::string& language = "en", const std::string& settings = "")
    {
        m_home = std::make_unique<QTemporaryDir>();
        const std::string home = m_home->path().toStdString();
        QDir().mkpath(QString::fromStdString(home + "/.Quarnex"));
        QDir().mkpath(QString::fromStdString(out()));
        QDir().mkpath(QString::fromStdString(home + "/run"));
        QFile::setPermissions(QString::fromStdString(home + "/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The idle speed test would reach outside video sites: it counts as done this hour.
        writeFile(home + "/.Quarnex/Saffrel.cfg",
                  "OutputFolder=" + out() + "\n" + testhome::speedTestHours() + settings);
        writeFile(home + "/.Quarnex/common.cfg", "Language=" + language
                                                     + "\nLocation=DE\nClientGuid="
                                                       "0f0e0d0c-1111-2222-3333-444455556666\n");
    }
    ~Program() { stopAll(); }

    // Kills every program started that still runs.
    void stopAll()
    {
        for (QProcess* p : m_started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(30000);
            }
            delete p;
        }
        m_started.clear();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::string home() const { return m_home->path().toStdString(); }
    std::string out() const { return home() + "/out"; }
    std::string userList() const { return home() + "/.Quarnex/saffrel_userlist.txt"; }

    // Starts the program (again, for a second start) with these words; program: another
    // copy of it, such as one installed under the home.
    QProcess* start(const QStringList& words = {}, const QString& program = QStringLiteral(SAFFREL_PROGRAM))
    {
        return startWith(program, words, environment());
    }

    // Starts program (a copy of the built one, or one that starts it) with its arguments in
    // the given environment.
    QProcess* startWith(const QString& program, const QStringList& args, const QProcessEnvironment& env)
    {
        auto* p = new QProcess;
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(program, args);
        EXPECT_TRUE(p->waitForStarted(kStartMs));
        m_started.push_back(p);
        return p;
    }

    // The environment the program runs in: the home of its own and the session's display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", QString::fromStdString(home()));
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(home() + "/.config"));
        env.insert("XDG_DATA_HOME", QString::fromStdString(home() + "/.local/share"));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(home() + "/run"));
        env.insert("DISPLAY", QString::fromStdString(Session::instance()->display()));
        env.insert("QT_QPA_PLATFORM", "xcb");
        // The program runs as a user's would, OpenGL integration and all.
        env.remove("QT_XCB_GL_INTEGRATION");
        env.insert("SAFFREL_LOG_LEVEL", "6");
        env.insert("SAFFREL_LOG_DIR", QString::fromStdString(home() + "/logs"));
        // No desktop session: nothing may open a browser or a file manager.
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("BROWSER", "/bin/false");
        return env;
    }

    // The program's first shown window, once it is mapped.
    Window waitForMainWindow(QProcess* p)
    {
        Window main;
        waitFor(
            [&] {
                for (const QString& id : X::shownWindowsOf(p->processId())) {
                    const Window w = X::describe(id);
                    if (w.title.startsWith(QLatin1String("Saffrel"))) {
                        main = w;
                        return true;
                    }
                }
                return false;
            },
            kStartMs);
        return main;
    }

    // A shown window of the program other than the ones given, once there is one.
    Window waitForNewWindow(QProcess* p, const QStringList& known)
    {
        Window found;
        waitFor(
            [&] {
                for (const QString& id : X::shownWindowsOf(p->processId())) {
                    if (known.contains(id))
                        continue;
                    const Window w = X::describe(id);
                    if (w.valid() && !w.popup && w.client.width() > 50) {
                        found = w;
                        return true;
                    }
                }
                return false;
            },
            kWindowMs);
        return found;
    }

    // Waits until only the given windows of the program are shown (menus and tool tips
    // aside).
    bool waitForOnly(QProcess* p, const QStringList& ids)
    {
        return waitFor(
            [&] {
                QStringList shown;
                for (const QString& id : X::shownWindowsOf(p->processId()))
                    if (!X::describe(id).popup)
                        shown << id;
                shown.sort();
                QStringList wanted = ids;
                wanted.sort();
                return shown == wanted;
            },
            kWindowMs);
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::vector<QProcess*> m_started;
};

// Skips a test where the desktop is missing, and fails it where it could not start.
#define SAFFREL_NEED_DESKTOP()                                                                 \
    do {                                                                                       \
        if (!desktop::Session::instance()->missing().empty())                                  \
            GTEST_SKIP() << desktop::Session::instance()->missing();                           \
        ASSERT_EQ(desktop::Session::instance()->failure(), "");                                \
    } while (0)

} // namespace desktop
