// The second-start channel: one lock per user and data folder, messages over the local
// socket with the sender's process id, and the window commands of a message.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include <gtest/gtest.h>

#include <QHostInfo>
#include <QLocalSocket>
#include <QLockFile>

#include "mainwindow/interprocess_app.h"
#include "mainwindow/single_instance.h"
#include "mainwindow_test_env.h"

using namespace mwtest;

namespace {

struct Received {
    unsigned long pid = 0;
    std::string text;
};

class Receiver : public IMessageFromOtherProcess {
public:
    void message(unsigned long pid, const std::string& text) override { got.push_back({pid, text}); }
    std::vector<Received> got;
};

class Window : public CInterprocessCommunicationApp {
public:
    using CInterprocessCommunicationApp::CInterprocessCommunicationApp;
    using CInterprocessCommunicationApp::releaseSingleInstance;
    void message(unsigned long pid, const std::string& text) override
    {
        received.push_back(text);
        CInterprocessCommunicationApp::message(pid, text);
    }
    void processMessage(const QString& text) override { processed << text; }
    std::vector<std::string> received;
    QStringList processed;
};

class Channel : public ::testing::Test {
protected:
    TestHome m_home;
};

// A later start's hand-over, from a thread of its own while this one serves the holder.
CSingleInstance::EHandOver sendAside(const CSingleInstance& later, const QByteArray& text)
{
    auto sent = std::async(std::launch::async, [&] { return later.sendToRunning(text); });
    waitFor([&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 30000);
    return sent.get();
}

TEST_F(Channel, OnlyOneInstanceHoldsTheLock)
{
    Receiver first, second;
    CSingleInstance a(&first), b(&second);
    EXPECT_TRUE(a.claim());
    EXPECT_FALSE(b.claim());
    EXPECT_TRUE(a.lockPath().startsWith(QString::fromStdString(m_home.dataFolder())));
}

// One start with a runtime folder and one without (a desktop session and a remote shell of
// the same user): still one instance, and the later one reaches the holder.
TEST_F(Channel, OneInstanceWhetherTheRuntimeFolderIsSetOrNot)
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    for (const bool holderHasRuntime : {true, false}) {
        SCOPED_TRACE(holderHasRuntime);
        auto setRuntime = [&](bool set) {
            if (set)
                qputenv("XDG_RUNTIME_DIR", runtime);
            else
                qunsetenv("XDG_RUNTIME_DIR");
        };
        Receiver first, second;
        setRuntime(holderHasRuntime);
        CSingleInstance holder(&first);
        ASSERT_TRUE(holder.claim());
        setRuntime(!holderHasRuntime);
        CSingleInstance later(&second);
        const bool claimed = later.claim();
        const CSingleInstance::EHandOver sent = sendAside(later, "https://example.test/v");
        setRuntime(true);
        EXPECT_FALSE(claimed);
        EXPECT_EQ(sent, CSingleInstance::EHandOver::Taken);
        ASSERT_TRUE(waitFor([&] { return !first.got.empty(); }, 30000));
        EXPECT_EQ(first.got[0].text, "https://example.test/v");
    }
}

TEST_F(Channel, AMessageArrivesWithTheSendersProcessId)
{
    Receiver receiver;
    CSingleInstance holder(&receiver);
    ASSERT_TRUE(holder.claim());
    Receiver unused;
    CSingleInstance later(&unused);
    ASSERT_EQ(sendAside(later, "https://example.test/v a b"), CSingleInstance::EHandOver::Taken);
    ASSERT_TRUE(waitFor([&] { return !receiver.got.empty(); }, 30000));
    EXPECT_EQ(receiver.got[0].text, "https://example.test/v a b");
    EXPECT_EQ(receiver.got[0].pid, static_cast<unsigned long>(getpid()));
}

TEST_F(Channel, OversizedAndUnfinishedMessagesAreDropped)
{
    Receiver receiver;
    CSingleInstance holder(&receiver);
    ASSERT_TRUE(holder.claim());

    QLocalSocket big;
    big.connectToServer(holder.serverPath());
    ASSERT_TRUE(big.waitForConnected(30000));
    big.write(QByteArray(CSingleInstance::kMaxMessageBytes + 100, 'x'));
    ASSERT_TRUE(waitFor([&] { return big.state() == QLocalSocket::UnconnectedState; }, 30000));

    // Connected, sends part of a message and never hangs up.
    QLocalSocket slow;
    slow.connectToServer(holder.serverPath());
    ASSERT_TRUE(slow.waitForConnected(30000));
    slow.write("partial");
    slow.flush();
    EXPECT_TRUE(waitFor([&] { return slow.state() == QLocalSocket::UnconnectedState; },
                        CSingleInstance::kMessageTimeoutMs + 2000));
    EXPECT_TRUE(receiver.got.empty());
}

TEST_F(Channel, ADeadHoldersLockIsTakenOver)
{
    Receiver receiver;
    CSingleInstance probe(&receiver);
    // A lock left by a process that has ended (its pid is free again).
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    writeFile(probe.lockPath().toStdString(),
              std::to_string(child) + "\nsaffrel\n" + QHostInfo::localHostName().toStdString() + "\n");
    EXPECT_TRUE(probe.claim());
}

TEST_F(Channel, ALaterStartHandsOverItsWordsAndSetsTheFlag)
{
    Window first({}, nullptr);
    ASSERT_FALSE(first.isOtherInstanceRunning());
    Window second({"--det", "https://example.test/x"}, nullptr);
    EXPECT_TRUE(second.isOtherInstanceRunning());
    ASSERT_TRUE(waitFor([&] { return !first.processed.isEmpty(); }, 30000));
    EXPECT_EQ(first.processed, QStringList{"--det https://example.test/x"});
    // A start with words brings the window to the front as well.
    EXPECT_EQ(first.received.at(0), "/show --det https://example.test/x");

    Window third({}, nullptr);
    EXPECT_TRUE(third.isOtherInstanceRunning());
    ASSERT_TRUE(waitFor([&] { return first.processed.size() == 2; }, 30000));
    // The window commands act on the window and are not handed on as words.
    EXPECT_EQ(first.processed.at(1), QString());
}

// Once the window has begun to close, a later start no longer hands its words to it (the
// process may take a while to end) but becomes the instance itself.
TEST_F(Channel, AStartAfterTheCloseBeganBecomesTheInstance)
{
    Window first({}, nullptr);
    ASSERT_FALSE(first.isOtherInstanceRunning());
    first.releaseSingleInstance();
    Window second({"https://example.test/x"}, nullptr);
    EXPECT_FALSE(second.isOtherInstanceRunning());
    QCoreApplication::processEvents();
    EXPECT_TRUE(first.received.empty());
}

struct CommandCase {
    const char* text;
    bool minimizedBefore;
    bool minimizedAfter;
    bool processed;
    const char* words; // what is handed on after the window commands
};

class Commands : public Channel, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, ActOnTheWindow)
{
    Window window({}, nullptr);
    window.show();
    if (GetParam().minimizedBefore)
        window.showMinimized();
    window.message(42, GetParam().text);
    // A command the window ignores is given a moment to show itself wrongly.
    const bool processed = waitFor([&] { return !window.processed.isEmpty(); },
                                   GetParam().processed ? 30000 : 300);
    ASSERT_TRUE(processed || !GetParam().processed);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.isMinimized(), GetParam().minimizedAfter) << GetParam().text;
    EXPECT_EQ(window.processed, GetParam().processed ? QStringList{GetParam().words} : QStringList{})
        << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Commands,
    ::testing::Values(CommandCase{"/show", true, false, true, ""},
                      CommandCase{"/show", false, false, true, ""},
                      CommandCase{"/show /minimized", false, true, false, ""},
                      CommandCase{"/show /minimized", true, true, false, ""},
                      CommandCase{"/SHOW", true, true, true, "/SHOW"},
                      CommandCase{"/minimized", false, false, true, ""},
                      CommandCase{"/show https://example.test/v", true, false, true,
                                  "https://example.test/v"},
                      CommandCase{"https://example.test/v", false, false, true,
                                  "https://example.test/v"}));

} // namespace
