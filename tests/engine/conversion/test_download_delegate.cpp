// The download delegate re-emits each callback as its signal, queued to receivers on
// another thread, and answers casts to its interface.
#include "engine/download_delegate.h"

#include <thread>

#include <QThread>
#include <vector>

#include <gtest/gtest.h>

#include "conversion_test_support.h"

TEST(DownloadDelegate, CallbacksBecomeQueuedSignals)
{
    convtest::ensureApp();
    CDownloadDelegate delegate;
    QObject receiver;
    struct Got {
        int kind;
        qulonglong task, child;
        double progress;
        int code;
        bool onMainThread;
    };
    std::vector<Got> got;
    // Each recorded delivery notes whether it ran on the application's thread, the one the
    // receiver belongs to here.
    auto here = [] { return QThread::currentThread() == QCoreApplication::instance()->thread(); };
    QObject::connect(&delegate, &CDownloadDelegate::progress, &receiver,
                     [&](qulonglong t, qulonglong c, double p) { got.push_back({0, t, c, p, 0, here()}); });
    QObject::connect(&delegate, &CDownloadDelegate::error, &receiver,
                     [&](qulonglong t, qulonglong c, int e) { got.push_back({1, t, c, 0, e, here()}); });
    QObject::connect(&delegate, &CDownloadDelegate::finished, &receiver,
                     [&](qulonglong t, qulonglong c) { got.push_back({2, t, c, 0, 0, here()}); });

    // qobject_cast must find the interface at the same address a static_cast gives. qt_metacast
    // must answer both the class name and the interface name.
    INotifyDownloadDelegate* callbacks = qobject_cast<INotifyDownloadDelegate*>(&delegate);
    ASSERT_EQ(callbacks, static_cast<INotifyDownloadDelegate*>(&delegate));
    EXPECT_EQ(delegate.qt_metacast("CDownloadDelegate"), static_cast<void*>(&delegate));
    EXPECT_EQ(delegate.qt_metacast("INotifyDownloadDelegate"), static_cast<void*>(callbacks));

    // 2^40 does not fit in 32 bits, so the checks below show task and child ids pass through as
    // full 64-bit values.
    const qulonglong big = 1ull << 40;
    // The callbacks are fired from a plain std::thread. Crossing threads makes the connections
    // queue the signals instead of calling the lambdas directly.
    std::thread worker([&] {
        callbacks->onProgress(big, 2, 0.25);
        callbacks->onError(3, big, -7);
        callbacks->onFinished(5, 6);
    });
    worker.join();
    // The worker has already joined, yet nothing has arrived. Queued signals wait until the
    // receiver's thread processes events, which happens inside the wait below.
    EXPECT_TRUE(got.empty()) << "nothing arrives before the receiver's thread runs its loop";
    ASSERT_TRUE(convtest::waitUntil([&] { return got.size() == 3; }, 30000));
    EXPECT_EQ(got[0].kind, 0);
    EXPECT_EQ(got[0].task, big);
    EXPECT_EQ(got[0].child, 2u);
    EXPECT_DOUBLE_EQ(got[0].progress, 0.25);
    EXPECT_EQ(got[1].kind, 1);
    EXPECT_EQ(got[1].child, big);
    EXPECT_EQ(got[1].code, -7);
    EXPECT_EQ(got[2].kind, 2);
    EXPECT_EQ(got[2].task, 5u);
    for (const Got& g : got)
        EXPECT_TRUE(g.onMainThread);

    // On the receiver's own thread the signal is delivered at once.
    callbacks->onFinished(8, 9);
    // This is checked with no wait after the call, so a same-thread callback must have been
    // delivered synchronously.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[3].child, 9u);
}
