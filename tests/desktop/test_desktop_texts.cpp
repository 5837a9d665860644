// Every text whole on a real X server: the window tests that look for cut texts in every
// language (the main window with its rows, the options on every page and after a language
// switch, about, the hint, the shutdown countdown, the playlist window and both update
// dialogs) run again on this session's Xvfb server under openbox, with the xcb platform and
// the fonts the desktop has, instead of the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "desktop_session.h"

using namespace desktop;

namespace {

const ::testing::Environment* const kSession =
    ::testing::AddGlobalTestEnvironment(new Session);

// A whole run of all 23 languages takes minutes on a busy machine; only a hang takes this.
constexpr int kRunMs = 900000;

struct Check {
    const char* program;
    const char* filter;
};

const Check kChecks[] = {
    {SAFFREL_MAIN_LANGUAGE_TEST, "*NoTextOfTheMainWindowIsCutOff*"},
    {SAFFREL_OPTIONS_TEXTS_TEST, "*NoTextIsCutOff*:*FitsAndStaysCentred*"},
    {SAFFREL_LANGUAGE_DIALOGS_TEST, "*NoTextIsCutOff*"},
    {SAFFREL_PLAYLIST_LANGUAGES_TEST, "*NoTextIsCutOff*"},
    {SAFFREL_UPDATE_DIALOGS_TEST, "*NoTextIsCutOff*"},
};

TEST(DesktopTexts, NoTextIsCutOffOnTheRealDesktop)
{
    SAFFREL_NEED_DESKTOP();
    for (const Check& check : kChecks) {
        SCOPED_TRACE(check.program);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        QDir().mkpath(home.filePath(QStringLiteral("tmp")));
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", QString::fromStdString(Session::instance()->display()));
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("HOME", home.path());
        env.insert("TMPDIR", home.filePath(QStringLiteral("tmp")));
        env.insert("XDG_RUNTIME_DIR", home.path());
        env.insert("SAFFREL_SHARE_DIR", SAFFREL_TEST_SHARE_DIR);
        env.insert("SAFFREL_TEST_DATA", SAFFREL_TEST_DATA_DIR);
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("BROWSER", "/bin/false");
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QString::fromLatin1(check.program),
                  {QStringLiteral("--gtest_filter=") + QLatin1String(check.filter),
                   QStringLiteral("--gtest_brief=1")});
        ASSERT_TRUE(run.waitForStarted(kStartMs));
        const bool finished = waitFor([&] { return run.state() == QProcess::NotRunning; }, kRunMs);
        if (!finished) {
            run.kill();
            run.waitForFinished(30000);
        }
        const QString output = QString::fromUtf8(run.readAll());
        EXPECT_TRUE(finished) << "hung";
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
        // A filter that matched nothing would pass without looking at a window.
        EXPECT_TRUE(output.contains(QLatin1String("PASSED"))) << output.toStdString();
        EXPECT_FALSE(output.contains(QLatin1String("0 tests"))) << output.toStdString();
    }
}

} // namespace
