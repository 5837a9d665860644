// One QApplication for every test of an executable, and a bounded wait that keeps the
// event loop running. Include once per test executable's headers.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QtCore/qtestsupport_core.h>

#include "qt_core_env.h"

namespace qttest {

class QtAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "saffrel_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) {
            m_app = new QApplication(argc, argv);
            reservePostedEvents();
        }
    }
    void TearDown() override
    {
        delete m_app;
        m_app = nullptr;
    }

private:
    QApplication* m_app = nullptr;
};

inline const bool kEnvironmentAdded =
    (::testing::AddGlobalTestEnvironment(new QtAppEnvironment), true);

// Runs the event loop until pred holds or ms have passed; returns pred's last answer.
inline bool waitFor(const std::function<bool()>& pred, int ms = 30000)
{
    return QTest::qWaitFor(pred, ms);
}

} // namespace qttest
