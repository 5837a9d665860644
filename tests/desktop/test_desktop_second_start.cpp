// The real program under a window manager, started a second time with a link: the second
// start ends at once, and the running window comes to the front, from behind another
// window and from the minimised state alike.
#include <gtest/gtest.h>

#include <QWidget>

#include "desktop_session.h"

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

} // namespace
