// A QCoreApplication for tests of non-widget Qt objects, and a bounded wait that keeps the
// event loop running so queued signals arrive.
#pragma once

#include <functional>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace qttest {

// Qt guards this thread's list of posted events with a futex-based mutex that
// ThreadSanitizer cannot see. A worker whose queued signal grows the list (copying its
// block) while this thread compacts it would look like a race inside Qt. Growing the list
// once, before any worker posts, leaves its block large enough that a test's queued
// signals never reallocate it; the list keeps its capacity when it is emptied.
inline void reservePostedEvents()
{
    constexpr int kReserved = 16384;
    QObject sink;
    for (int i = 0; i < kReserved; ++i)
        QCoreApplication::postEvent(&sink, new QEvent(QEvent::User));
    QCoreApplication::sendPostedEvents();
}

inline void ensureCoreApp()
{
    static int argc = 1;
    static char name[] = "saffrel_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        new QCoreApplication(argc, argv);
        reservePostedEvents();
    }
}

// Runs the event loop until pred holds or timeoutMs have passed; returns whether it held.
inline bool waitUntil(const std::function<bool()>& pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace qttest
