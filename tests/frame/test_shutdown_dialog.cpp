// The shutdown countdown: texts per action, the ticks, the end and the cancel.
#include "frame/shutdown_dialog.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include "frame/dummy_frame_decorator.h"
#include "gui_test_env.h"

namespace {

using frametest::waitFor;

QString message(QWidget* dialog)
{
    return dialog->findChild<QLabel*>("lblMessageText")->text();
}

// Actions 2 to 5 each have their own title and sentence. Any other value falls back to the
// Shutdown title and "Unknown action!".
TEST(ShutdownDialog, TitleAndMessageByAction)
{
    const struct {
        int action;
        const char* title;
        const char* text;
    } cases[] = {
        {2, "Hibernation", "The system will enter a hibernation in 60 seconds."},
        {3, "Standby", "The system will enter a standby in 60 seconds."},
        {4, "Shutdown", "The system will shut down in 60 seconds."},
        {5, "Reboot", "The system will reboot in 60 seconds."},
        {0, "Shutdown", "Unknown action!"},
        {1, "Shutdown", "Unknown action!"},
        {6, "Shutdown", "Unknown action!"},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh plain frame. The dialog is created as a new object and handed
        // that frame.
        CDummyFrameDecorator frame(nullptr);
        auto* dialog = new CShutdownDialog(&frame, nullptr);
        dialog->setAction(c.action, 60);
        EXPECT_EQ(dialog->windowTitle(), c.title) << c.action;
        EXPECT_EQ(frame.title(), c.title) << c.action; // set before the attach
        EXPECT_EQ(message(dialog), c.text) << c.action;
        EXPECT_EQ(frame.form(), dialog);
        EXPECT_EQ(dialog->qt_metacast("CDecorableForm"),
                  static_cast<void*>(static_cast<CDecorableForm*>(dialog)));
    }
}

TEST(ShutdownDialog, CountsDownOncePerSecondAndClosesTheFrameAtTheEnd)
{
    CDummyFrameDecorator frame(nullptr);
    QPointer<CShutdownDialog> dialog = new CShutdownDialog(&frame, nullptr);
    // The spy uses the string-based SIGNAL form and counts countdownEnded emissions over the whole
    // run.
    QSignalSpy ended(dialog.data(), SIGNAL(countdownEnded()));
    dialog->setAction(CShutdownDialog::Shutdown, 2);
    QElapsedTimer clock;
    clock.start();
    dialog->startCountdown();
    // startCountdown ticks once at once, so a 2-second countdown already reads 1 seconds.
    EXPECT_EQ(message(dialog), "The system will shut down in 1 seconds.");
    EXPECT_TRUE(frame.isVisible());
    // The timeout is generous; the real checks are the elapsed-time bounds. The 900 ms floor
    // leaves timer slack below one full second per tick.
    ASSERT_TRUE(waitFor([&] { return dialog && message(dialog).contains(" 0 "); }, 30000));
    EXPECT_GE(clock.elapsed(), 900);
    EXPECT_EQ(ended.count(), 0);
    // The end signal comes on the tick after the message reaches 0, so roughly two seconds have
    // passed since start.
    ASSERT_TRUE(waitFor([&] { return ended.count() > 0; }, 30000));
    EXPECT_GE(clock.elapsed(), 1900);
    // The frame goes with the form, and the form is deleted.
    EXPECT_FALSE(frame.isVisible());
    // The dialog is deleted later, not inside the signal, so the QPointer is polled until it
    // clears.
    EXPECT_TRUE(waitFor([&] { return dialog.isNull(); }, 30000));
    EXPECT_EQ(ended.count(), 1);
}

TEST(ShutdownDialog, ZeroSecondsEndsAtOnceAndNeverShowsTheFrame)
{
    CDummyFrameDecorator frame(nullptr);
    QPointer<CShutdownDialog> dialog = new CShutdownDialog(&frame, nullptr);
    int ended = 0;
    bool frameVisibleAtEnd = true;
    // The lambda records the frame's visibility at the moment the signal arrives, not afterwards.
    QObject::connect(dialog.data(), &CShutdownDialog::countdownEnded, [&] {
        ++ended;
        frameVisibleAtEnd = frame.isVisible();
    });
    dialog->setAction(CShutdownDialog::Reboot, 0);
    dialog->startCountdown();
    // With zero seconds, the end is signalled synchronously inside startCountdown, and the frame
    // is never shown.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(frameVisibleAtEnd);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(waitFor([&] { return dialog.isNull(); }, 30000));
}

TEST(ShutdownDialog, CancelStopsTheCountdown)
{
    CDummyFrameDecorator frame(nullptr);
    QPointer<CShutdownDialog> dialog = new CShutdownDialog(&frame, nullptr);
    int ended = 0;
    QObject::connect(dialog.data(), &CShutdownDialog::countdownEnded, [&] { ++ended; });
    dialog->setAction(CShutdownDialog::Shutdown, 1);
    dialog->startCountdown();
    // Cancel hides the frame right away and leads to the dialog being deleted.
    dialog->findChild<QPushButton*>("btnCancel")->click();
    EXPECT_FALSE(frame.isVisible());
    // The pending tick dies with its receiver, so nothing can arrive after this.
    EXPECT_TRUE(waitFor([&] { return dialog.isNull(); }, 30000));
    EXPECT_EQ(ended, 0);
}

// The owner makes the plain frame once and hands it to every later countdown.
TEST(ShutdownDialog, ALaterCountdownReusesTheFrame)
{
    CDummyFrameDecorator frame(nullptr);
    QPointer<CShutdownDialog> first = new CShutdownDialog(&frame, nullptr);
    // With zero seconds, the first countdown ends at once and its dialog deletes itself.
    first->setAction(CShutdownDialog::Standby, 0);
    first->startCountdown();
    ASSERT_TRUE(waitFor([&] { return first.isNull(); }, 30000));
    EXPECT_FALSE(frame.isVisible());

    QPointer<CShutdownDialog> second = new CShutdownDialog(&frame, nullptr);
    second->setAction(CShutdownDialog::Shutdown, 60);
    second->startCountdown();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(frame.form(), second.data());
    EXPECT_EQ(frame.title(), "Shutdown");
    // 60 seconds reads 59 right after startCountdown, because of the immediate first tick.
    EXPECT_EQ(message(second), "The system will shut down in 59 seconds.");
    // findChildren searches recursively, so exactly one dialog under the frame means the first one
    // no longer hangs there.
    EXPECT_EQ(frame.findChildren<CShutdownDialog*>().size(), 1);
    second->findChild<QPushButton*>("btnCancel")->click();
    EXPECT_FALSE(frame.isVisible());
    EXPECT_TRUE(waitFor([&] { return second.isNull(); }, 30000));
}

TEST(ShutdownDialog, EndingWhileTheReceiverDeletesTheDialogIsSafe)
{
    CDummyFrameDecorator frame(nullptr);
    auto* dialog = new CShutdownDialog(&frame, nullptr);
    // The receiver deletes the dialog from inside countdownEnded, while startCountdown is still on
    // the stack.
    QObject::connect(dialog, &CShutdownDialog::countdownEnded, [dialog] { delete dialog; });
    dialog->setAction(CShutdownDialog::Shutdown, 0);
    dialog->startCountdown();
    // The frame does not keep a pointer to the deleted form.
    EXPECT_EQ(frame.form(), nullptr);
    EXPECT_FALSE(frame.isVisible());
}

} // namespace
